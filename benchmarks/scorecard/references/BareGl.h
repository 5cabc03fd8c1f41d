#pragma once

#include "platform/render/gl/RenderTargets.h"

/// The plainest way to draw so many triangles on a target like the game's: the size of `Screen`, 4 samples
/// and a depth buffer. One call draws them from a static buffer, in their vertices' colours, with no light,
/// texture or blending. Half of them cover the screen exactly once; the other half face away and are
/// culled, as the far sides of models are. A `Display` must be open.
class BareGl {
public:
    BareGl();
    ~BareGl();

    void Prepare(int triangles);
    /// Clears, draws, resolves the samples and waits for the picture.
    void Draw();

private:
    PictureTarget multisampled{4};
    PictureTarget picture{0};
    GLuint program = glCreateProgram();
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
};
