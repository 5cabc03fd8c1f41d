/*
 * Draws ranges of one shared triangle buffer. `Load` replaces the vertices and indices, and each
 * `Draw` then picks its range by the batch, so the plan loaded last must be the one the batches
 * come from.
 */
#include "platform/render/gl/TrianglePainter.h"

TrianglePainter::TrianglePainter(TextureUploads& textureUploads) : textures(textureUploads) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointAttribute(0, 3, sizeof(DrawVertex), offsetof(DrawVertex, position));
    PointAttribute(1, 2, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    PointAttribute(2, 4, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void TrianglePainter::Load(const DrawList& list, const BatchPlan& plan) {
    glBindVertexArray(layout);
    FillBuffer(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    // The index buffer's binding is stored in the vertex array, which is why `layout` is bound
    // first.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, plan.Indices(), GL_STREAM_DRAW);
}

int TrianglePainter::Draw(const Batch& batch) {
    const DrawStyle& style = *batch.style;
    if (style.texture) textures.Bind(TextureUnit::Main, style.texture);
    shader.Use({style.texture != nullptr});
    Switch(GL_DEPTH_TEST, style.depthTest);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha, hence `GL_ONE` for the source. At alpha 0.25
    // ordinary blending keeps 75% of what lies behind; additive keeps all of it.
    glBlendFunc(GL_ONE, style.blend == DrawBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                   BufferOffset(batch.first * sizeof(std::uint32_t)));
    return batch.count / 3;
}
