#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Math.h"

/// Names the picture assets/sprites/<name>.svg. An empty name means none.
///
/// The `width` and `height` of the file's root element are the native size in canvas units. With
/// `data-border="X Y"` there, an image keeps that much of its sides, and of its top and bottom, unstretched
/// (nine-slice).
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// Throws `AssetError` when the file is missing or states no size.
    Vec2 NativeSize() const;
};

/// A set of sprites that belong together.
struct SpriteAtlas {
    std::vector<Sprite> sprites;

    int SpriteCount() const { return static_cast<int>(sprites.size()); }
    /// Fills as much of `destination` as there are sprites, and returns that number.
    int GetSprites(std::span<Sprite> destination) const {
        const std::size_t count = std::min(destination.size(), sprites.size());
        std::copy_n(sprites.begin(), count, destination.begin());
        return static_cast<int>(count);
    }
};
