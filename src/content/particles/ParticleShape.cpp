/*
 * Finds a shape's cell in the shared texture from its place in the enum.
 */
#include "content/particles/ParticleShape.h"

#include "content/particles/ParticleAtlas.h"

namespace {

// Has to match the picture's grid and the enum's rows of six.
constexpr int Columns = 6;
constexpr int Rows = 4;

}  // namespace

ParticleSprite SpriteOf(ParticleShape shape) {
    const int index = static_cast<int>(shape);
    const Vec2 cell(1.f / Columns, 1.f / Rows);
    // Rows count from the bottom here: `Coin`, index 10, is in column 4 and row 1 from the top, so
    // its corner is at (4/6, 2/4).
    return {ParticleAtlas(), {Vec2(index % Columns, Rows - 1 - index / Columns) * cell, cell}};
}
