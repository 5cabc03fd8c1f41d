#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/RenderTargets.h"
#include "platform/render/gl/TrianglePainter.h"
#include "platform/render/gl/ViewUniforms.h"

/// Draws the running engine's cameras with OpenGL ES 3. A context must be current for as long as it lives.
class GlRenderer {
public:
    /// Draws a picture of the size of `Screen`.
    FrameStats Draw();
    /// See `Display::Rehearse`.
    void Rehearse(const TexturePtr& effectTexture);
    /// One kind of material of those `Rehearse` goes through; false once `part` is past the last.
    bool RehearsePart(const TexturePtr& effectTexture, int part);
    /// The last picture drawn.
    const PictureTarget& Picture() const { return picture; }

private:
    static constexpr int Samples = 4;
    /// A software driver rasterises what it was given only when it is flushed. Handing it on every so many
    /// triangles lets its threads shade while this one goes on binning the rest.
    static constexpr int FlushedTriangles = 8000;

    /// Returns the cameras in drawing order.
    const std::vector<Camera*>& BeginPicture();
    /// Whether the list is drawn over the world with loose triangles alone. Those take their edges from their
    /// textures, so they are drawn on the picture itself, after it is resolved: a software driver then
    /// blends one sample for each pixel instead of four.
    static bool IsFlat(const DrawList& list);
    /// Returns the list's view, and sets off drawing its shadow map if it shows the world.
    ViewUniforms PrepareView(const DrawList& list);
    /// Draws `list` into `target`, as its camera sees it.
    void DrawView(const DrawList& list, const ViewUniforms& view, const PictureTarget& target);
    static bool ShowsWorld(const DrawList& list);
    /// Whether any of them tests depth: the interface does not, and so needs no clearing of it.
    static bool ReadsDepth(std::span<const Batch> batches);
    /// Flushes at the end, for the driver to draw it while the next list is collected.
    void DrawShadowMap(const DrawList& list, const ViewUniforms& cameraView);
    void DrawBatches(std::span<const Batch> batches, MeshPainter::Pass pass);
    void DrawSky();
    /// Also flushes, every `FlushedTriangles`.
    void Count(int trianglesDrawn);

    PictureTarget multisampled{Samples};
    PictureTarget picture{0};
    ShadowMap shadowMap;
    GlBuffer viewUniforms;
    GlBuffer sunUniforms;
    TextureUploads textures;
    MeshPainter meshes{textures};
    TrianglePainter triangles{textures};
    Shader sky{"Sky"};
    GlVertexArray noVertices;

    /// Two, so that the next camera's list is collected while this one's is drawn.
    std::array<DrawList, 2> lists;
    BatchPlan plan;
    FrameStats stats;
    int unflushedTriangles = 0;
};
