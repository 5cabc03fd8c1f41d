#pragma once

#include <optional>

#include "platform/render/batching/BatchPlan.h"
#include "platform/render/gl/DataTable.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/TextureUploads.h"

/// Draws the batches that are instances of a sub-mesh.
class MeshPainter {
public:
    enum class Pass { ShadowMap, WithShadows, WithoutShadows };

    explicit MeshPainter(TextureUploads& textureUploads);

    void DropUnused() { meshes.DropUnused(); }
    void LoadBones(const DrawList& list);
    void LoadInstances(const BatchPlan& plan);
    /// Returns the number of triangles drawn.
    int Draw(const Batch& batch, Pass pass);

private:
    struct MeshUpload {
        explicit MeshUpload(const Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        std::vector<std::size_t> firstIndices;  ///< Of each sub-mesh, and then the end.
        std::optional<DataTable> shapes;
    };

    /// Places the mesh by `worldToClip`, which in the shadow map's pass is the sun's.
    GLuint UseDepthShader(const MeshState& state);
    GLuint UseShader(const MeshState& state, Pass pass);
    void PointAtInstances(int first) const;

    TextureUploads& textures;
    Shader shader;
    UploadCache<const Mesh, MeshUpload> meshes;
    DataTable bones{TextureUnit::Bones};
    GlBuffer instances;
};
