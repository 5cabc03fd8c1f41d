/*
 * Registers a template of three planks side by side under one `HealthUnit`, which is given each
 * plank's transform as a part.
 */
#include "content/base/FrontGate.h"

#include "content/figures/Palette.h"
#include "flow/dormant/HealthUnit.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Templates.h"

namespace {

constexpr Vec3 PlankSize{0.3f, 1.1f, 0.14f};

void BuildFrontGate(SceneObject& root) {
    static const MeshPtr mesh = Model{Shapes::RoundedBox(PlankSize, 0.05f).Paint(Palette::Wood)}.ToMesh();
    HealthUnit& unit = root.AddComponent<HealthUnit>();
    for (const float place : {-1.f, 0.f, 1.f}) {
        // Planks are spaced by their own width, at -0.3, 0 and 0.3, so they touch. Raising them by
        // half their height stands them on the ground.
        SceneObject& plank = root.AddChild("Plank", {place * PlankSize.x, PlankSize.y / 2, 0});
        plank.AddComponent<MeshRenderer>(mesh, Material::Create("Plank"));
        unit.unitParts.emplace_back(plank.GetTransform());
    }
}

}  // namespace

void RegisterFrontGate() {
    Templates::Register("FrontGate", BuildFrontGate);
}
