/*
 * Turns a figure's design into meshes and clips that all its copies share, and builds the objects
 * of each copy. SharedFigure makes a Figure on first request and keeps it; AddFigure then creates
 * a Rig of bone objects from its skeleton, a renderer bound to those bones and, if there are
 * states, an animator. Mesh, renderer and rig all depend on the same bone order.
 */
#include "content/figures/Figure.h"

#include <unordered_map>

#include <fmt/core.h>

#include "foundation/enums/EnumExt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

MeshPtr MeshWith(const FigureDesign& design, const Model& face) {
    constexpr float ShadowDetail =
        0.3f;  ///< Leaves an ordinary enemy's shadow about a quarter of its triangles.
    // Slot 0 is the skin and slot 1 the gear, in the order of the materials that Rig::Skin
    // creates. The face shares the gear's slot because it has colours of its own.
    MeshData data =
        Model{design.skin.Slot(0), design.gear.Slot(1), face.Slot(1)}.ToMesh(design.skeleton)->Data();
    // The shadow leaves out the face, which lies close to the head, and needs just one slot.
    data.shadow = Model{design.skin, design.gear}.Slot(0).Coarsened(ShadowDetail).ToMesh(design.skeleton);
    return Mesh::Create(std::move(data));
}

}  // namespace

// Without a dead face the ragdoll shares the living mesh, face included. That initializer reads
// `mesh`, so `mesh` must stay declared before `deadMesh`.
Figure::Figure(const FigureDesign& design)
    : skeleton(design.skeleton),
      mesh(MeshWith(design, design.face)),
      deadMesh(design.deadFace.vertices.empty() ? mesh : MeshWith(design, design.deadFace)),
      skinColor(design.skinColor),
      animations(design.states.empty() ? nullptr : AnimationSet::Create(design.states)),
      ragdollLimbs(design.ragdollLimbs),
      skinObject(design.skinObject) {}

const Figure& SharedFigure(FigureDesign (*design)()) {
    // The design function's address is the key, and it is called only on a miss. Map entries do
    // not move when the table grows, so the references handed out, and the skeletons that rigs
    // refer to, stay valid.
    static std::unordered_map<FigureDesign (*)(), const Figure> figures;
    const auto known = figures.find(design);
    return (known != figures.end() ? known : figures.emplace(design, design()).first)->second;
}

// The state's name is the enum value's text, which "animationSpeeds" in an enemy's file must
// match. An empty `then` means that no state follows.
AnimationState StateFor(AnimationType type, AnimationClip clip, std::optional<AnimationType> then) {
    return {.name = Varnook::EnumExt::ToString(type),
            .clip = std::move(clip),
            .mode = static_cast<int>(type),
            .then = then ? Varnook::EnumExt::ToString(*then) : ""};
}

Rig::Rig(SceneObject& parent, const std::vector<BoneLayout>& layout) : root(parent), skeleton(layout) {
    // A parent must come before its children in the layout, since Attach needs its object to exist
    // already.
    for (const BoneLayout& bone : skeleton) {
        bones.push_back(bone.parent.empty() ? &root.AddChild(bone.name, bone.position)
                                            : &Attach(bone.parent, bone.name, bone.position));
    }
}

std::size_t Rig::IndexOf(std::string_view name) const {
    const std::size_t index = std::ranges::find(skeleton, name, &BoneLayout::name) - skeleton.begin();
    // Comparing with the bones made so far, not with the whole skeleton, also rejects a parent
    // that is listed too late.
    if (index >= bones.size()) throw AssetError(fmt::format("The rig has no bone '{}'", name));
    return index;
}

SceneObject& Rig::Bone(std::string_view name) const {
    return *bones[IndexOf(name)];
}

SceneObject& Rig::Attach(std::string_view bone, std::string name, Vec3 position) const {
    const std::size_t index = IndexOf(bone);
    // Both positions are in model space, so the difference is the local offset: a hand at (0.5,
    // 0.6, 0) on an arm at (0.3, 1, 0) gets (0.2, -0.4, 0). This holds while the bones are
    // unrotated and unscaled, as they are when built.
    return bones[index]->AddChild(std::move(name), position - skeleton[index].position);
}

SkinnedMeshRenderer& Rig::Skin(SceneObject& object, MeshPtr mesh, Color skinColor) const {
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>(
        std::move(mesh), std::vector{Material::Create("Skin", skinColor), Material::Create("Gear")});
    for (SceneObject* bone : bones) renderer.bones.emplace_back(bone->GetTransform());
    return renderer;
}

FigureParts AddFigure(SceneObject& parent, const Figure& figure) {
    SceneObject& model = parent.AddChild("Model");
    const Rig rig(model, figure.skeleton);
    // With a child of its own the renderer can be hidden while the animator on "Model" keeps
    // running.
    SceneObject& skin = figure.skinObject.empty() ? model : model.AddChild(figure.skinObject);
    auto& renderer = rig.Skin(skin, figure.mesh, figure.skinColor);
    return {rig, renderer, figure.animations ? &model.AddComponent<Animator>(figure.animations) : nullptr};
}
