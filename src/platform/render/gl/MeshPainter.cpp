/*
 * Uploads meshes and draws batches of their instances. PackedMesh rearranges a mesh into one
 * vertex and one index buffer, which a MeshUpload holds along with its input layout. Bones and
 * instances belong to a whole list or plan and must be loaded before Draw, which picks the
 * shader's options, sets the GL state, points the inputs at the batch's instances and issues one
 * instanced call.
 */
#include "platform/render/gl/MeshPainter.h"

namespace {

/// As the shader's first four inputs read it.
struct PackedVertex {
    Vec4 positionAndBone;
    Vec4 normalAndSurface;
    Vec2 uv;
    Color color;
};

// Inputs 0 to 3 belong to the vertex and 4 to 15 to the instance, which takes up all sixteen that
// GL ES 3.0 guarantees.
constexpr GLuint FirstInstanceInput = 4;
constexpr GLuint InstanceInputs = sizeof(MeshInstance) / sizeof(Vec4);
static_assert(sizeof(MeshInstance) == 12 * sizeof(Vec4), "Mesh.vert reads twelve vectors for each instance");

/// A mesh as the driver gets it. Each sub-mesh has its own vertices, which say which surface they take.
struct PackedMesh {
    explicit PackedMesh(const MeshData& data) {
        for (std::size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh) {
            firstIndices.push_back(indices.size());
            // Begun anew for each sub-mesh: a vertex used by sub-meshes 0 and 1 is stored twice,
            // with surface 0 and 1, while repeats within one sub-mesh share a copy.
            std::vector<std::optional<std::uint32_t>> packedAt(data.vertices.size());
            for (const std::uint32_t vertex : data.subMeshes[subMesh].indices) {
                if (!packedAt[vertex]) packedAt[vertex] = Add(data, vertex, subMesh % 2);
                indices.push_back(*packedAt[vertex]);
            }
        }
        // Sub-meshes of 6 and 3 indices give 0, 6, 9, so a range's end can be read even for the
        // last.
        firstIndices.push_back(indices.size());
    }

    std::uint32_t Add(const MeshData& data, std::uint32_t index, std::size_t surface) {
        const MeshVertex& vertex = data.vertices[index];
        vertices.push_back(
            {{vertex.position, vertex.bone}, {vertex.normal, surface}, vertex.uv, vertex.color});
        // Two vectors for each shape, position then normal, vertex after vertex. With 3 shapes,
        // vertex 2 finds shape 1 at 2 * (2 * 3 + 1) = 14 and 15. Empty offsets are written as
        // zeros to keep this spacing.
        for (const BlendShape& shape : data.blendShapes) {
            for (const auto* offsets : {&shape.positionOffsets, &shape.normalOffsets})
                shapeOffsets.emplace_back(offsets->empty() ? Vec3() : (*offsets)[index], 0);
        }
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    std::vector<PackedVertex> vertices;
    std::vector<Vec4> shapeOffsets;
    std::vector<std::uint32_t> indices;
    std::vector<std::size_t> firstIndices;
};

void SetDepthAndBlending(const MeshState& state, bool depthOnly) {
    Switch(GL_DEPTH_TEST, depthOnly || state.testsDepth);
    glDepthMask(depthOnly || state.writesDepth);
    Switch(GL_BLEND, state.blended && !depthOnly);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, !state.doubleSided);
    // Mirroring turns the winding round, so the front face is swapped, or culling would drop the
    // wrong side.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
}

void MaskColor(bool masked) {
    const GLboolean written = masked ? GL_FALSE : GL_TRUE;
    glColorMask(written, written, written, written);
}

}  // namespace

MeshPainter::MeshUpload::MeshUpload(const Mesh& mesh) {
    const PackedMesh packed(mesh.Data());
    firstIndices = packed.firstIndices;

    // Bound first, because the layout records the index buffer's binding as well as the inputs.
    glBindVertexArray(layout);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, packed.indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, vertices, packed.vertices, GL_STATIC_DRAW);
    PointAttribute(0, 4, sizeof(PackedVertex), offsetof(PackedVertex, positionAndBone));
    PointAttribute(1, 4, sizeof(PackedVertex), offsetof(PackedVertex, normalAndSurface));
    PointAttribute(2, 2, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    PointAttribute(3, 4, sizeof(PackedVertex), offsetof(PackedVertex, color));
    for (GLuint input = 0; input < InstanceInputs; ++input)
        glVertexAttribDivisor(FirstInstanceInput + input, 1);

    if (!packed.shapeOffsets.empty()) shapes.emplace(TextureUnit::Shapes).Fill(packed.shapeOffsets);
}

MeshPainter::MeshPainter(TextureUploads& textureUploads)
    : textures(textureUploads),
      shader("Mesh", {"SKINNED", "SHAPES", "DEPTH_ONLY", "LIT", "SHADOWED", "TEXTURED", "DETAILED", "CUTOUT",
                      "BLENDED", "TWO_SIDED"}) {}

void MeshPainter::LoadBones(const DrawList& list) {
    const auto& matrices = list.Bones();
    if (!matrices.empty()) bones.Fill({matrices.front().data(), matrices.size() * matrices.front().size()});
}

void MeshPainter::LoadInstances(const BatchPlan& plan) {
    FillBuffer(GL_ARRAY_BUFFER, instances, plan.Instances(), GL_STREAM_DRAW);
}

int MeshPainter::Draw(const Batch& batch, Pass pass) {
    const MeshState& state = *batch.mesh;
    const MeshData& data = state.mesh->Data();
    const MeshUpload& upload = meshes.Of(state.mesh);
    // A fading figure's near side, like the sun's view, needs depths alone.
    const bool nearSideOnly = batch.stage == Batch::Stage::FadingDepth;
    const bool depthOnly = pass == Pass::ShadowMap || nearSideOnly;
    const GLuint program = depthOnly ? UseDepthShader(state) : UseShader(state, pass);
    // Each mesh has its own shape table on the same unit, so it is bound for each draw.
    // glUniform1i acts on the program in use, so the shader must be chosen before this.
    if (upload.shapes) {
        upload.shapes->Bind();
        glUniform1i(glGetUniformLocation(program, "shapeCount"), static_cast<GLint>(data.blendShapes.size()));
    }
    SetDepthAndBlending(state, depthOnly);
    // The sun's view has no colours to mask.
    if (nearSideOnly) MaskColor(true);

    glBindVertexArray(upload.layout);
    PointAtInstances(batch.first);
    const std::size_t first = upload.firstIndices[state.subMesh];
    // With firstIndices 0, 6, 9, two sub-meshes from 0 give 9 indices, and 10 instances then count
    // as 30 triangles.
    const auto indexCount =
        static_cast<GLsizei>(upload.firstIndices[state.subMesh + state.subMeshCount] - first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            BufferOffset(first * sizeof(std::uint32_t)), batch.count);
    if (nearSideOnly) MaskColor(false);
    return indexCount / 3 * batch.count;
}

GLuint MeshPainter::UseDepthShader(const MeshState& state) {
    return shader.Use({state.skinned, !state.mesh->Data().blendShapes.empty(), true});
}

GLuint MeshPainter::UseShader(const MeshState& state, Pass pass) {
    const bool hasShapes = !state.mesh->Data().blendShapes.empty();

    const bool detailed = state.detailTexture != nullptr;
    const bool textured = state.mainTexture || detailed;
    if (textured) textures.Bind(TextureUnit::Main, state.mainTexture);
    if (detailed) textures.Bind(TextureUnit::Detail, state.detailTexture);
    const bool shadowed = pass == Pass::WithShadows && state.receivesShadows;
    // The flags follow the order of the names given to `shader` in the constructor; the third is
    // DEPTH_ONLY.
    return shader.Use({state.skinned, hasShapes, false, !state.unlit, shadowed, textured, detailed,
                       state.cutout, state.blended, state.doubleSided && !state.unlit});
}

/// GL ES 3.0 cannot start a draw at a later instance, so the inputs are moved instead.
void MeshPainter::PointAtInstances(int first) const {
    // The pointer calls take the array buffer bound now and write into the bound layout, so both
    // must be in place. Batch start 5 and input 2 give 5 * 192 + 2 * 16 = 992 bytes.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint input = 0; input < InstanceInputs; ++input) {
        PointAttribute(FirstInstanceInput + input, 4, sizeof(MeshInstance),
                       first * sizeof(MeshInstance) + input * sizeof(Vec4));
    }
}
