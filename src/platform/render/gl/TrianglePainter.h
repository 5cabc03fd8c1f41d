#pragma once

#include "platform/render/batching/BatchPlan.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/TextureUploads.h"

/// Draws the batches of loose triangles: particles, lines, images and text.
class TrianglePainter {
public:
    explicit TrianglePainter(TextureUploads& textureUploads);

    void Load(const DrawList& list, const BatchPlan& plan);
    /// Returns the number of triangles drawn.
    int Draw(const Batch& batch);

private:
    TextureUploads& textures;
    Shader shader{"Triangles", {"TEXTURED"}};
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};
