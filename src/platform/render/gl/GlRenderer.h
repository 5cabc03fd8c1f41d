#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/RenderTargets.h"
#include "platform/render/gl/TrianglePainter.h"

/// Draws the running engine's cameras with OpenGL ES 3. A context must be current for as long as it lives.
class GlRenderer {
public:
    /// Draws a picture of the size of `Screen`.
    FrameStats Draw();
    /// The last picture drawn.
    const PictureTarget& Picture() const { return picture; }

private:
    static constexpr int Samples = 4;

    void DrawCamera(const Camera& camera);
    void DrawShadowMap(const Mat4& worldToClip);
    void DrawBatches(std::span<const Batch> batches, MeshPainter::Pass pass);
    void DrawSky();
    void Count(int trianglesDrawn);

    PictureTarget multisampled{Samples};
    PictureTarget picture{0};
    ShadowMap shadowMap;
    GlBuffer viewUniforms;
    TextureUploads textures;
    MeshPainter meshes{textures};
    TrianglePainter triangles{textures};
    Shader sky{"Sky"};
    GlVertexArray noVertices;

    DrawList list;
    BatchPlan plan;
    FrameStats stats;
};
