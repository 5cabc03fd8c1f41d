#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/types/AnimationType.h"
#include "platform/animation/AnimationSet.h"
#include "platform/render/shapes/Model.h"

class Animator;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;

/// What a character is made of. It stands on y = 0 and faces +Z, with its right side at +X.
struct FigureDesign {
    std::vector<BoneLayout> skeleton;    ///< The first bone carries the rest, and is the one a spear pierces.
    Model skin;                          ///< Material slot 0. Leave it white, or shade it in greys.
    Color skinColor = Color::White();    ///< Until the theme's enemy colour replaces it.
    Model gear;                          ///< Material slot 1: everything with colours of its own.
    Model face;                          ///< Like `gear`, but only while alive.
    Model deadFace;                      ///< In place of `face` on the ragdoll.
    std::vector<AnimationState> states;  ///< The first plays from the start.
    /// The bones that flop, besides the first. About five: each is a physics body.
    std::vector<std::string> ragdollLimbs;
    /// Names a child to hold the renderer, for a body that is hidden while its clips play on.
    std::string skinObject;
};

/// A design made ready to draw. Get it from `SharedFigure`.
struct Figure {
    explicit Figure(const FigureDesign& design);

    std::vector<BoneLayout> skeleton;
    MeshPtr mesh;
    MeshPtr deadMesh;
    Color skinColor;
    std::shared_ptr<const AnimationSet> animations;  ///< Null without states.
    std::vector<std::string> ragdollLimbs;
    std::string skinObject;
};

/// Makes the design's figure once per process, so that all copies share its meshes and clips.
const Figure& SharedFigure(FigureDesign (*design)());

/// The state that this value of "AnimMode" selects. `then` follows a clip that plays once.
AnimationState StateFor(AnimationType type, AnimationClip clip, std::optional<AnimationType> then = {});

/// The bones of one copy of a figure, while its template is being built.
class Rig {
public:
    /// Adds an object for each bone below `parent`. `layout` must outlive the rig.
    Rig(SceneObject& parent, const std::vector<BoneLayout>& layout);

    SceneObject& Object() const { return root; }
    /// Throws `AssetError` for an unknown name.
    SceneObject& Bone(std::string_view name) const;
    /// A new object that the bone carries, for a prop or a marker. `position` is in the model's space.
    SceneObject& Attach(std::string_view bone, std::string name, Vec3 position) const;
    /// Shows on `object` a mesh made for this skeleton, with new skin and gear materials.
    SkinnedMeshRenderer& Skin(SceneObject& object, MeshPtr mesh, Color skinColor = Color::White()) const;

private:
    std::size_t IndexOf(std::string_view name) const;

    SceneObject& root;
    const std::vector<BoneLayout>& skeleton;
    std::vector<SceneObject*> bones;
};

struct FigureParts {
    Rig rig;  ///< Its object also holds the animator.
    SkinnedMeshRenderer& renderer;
    Animator* animator;  ///< Null for a figure without states.
};

/// Adds the child "Model" with the figure's bones, its renderer and its animator.
FigureParts AddFigure(SceneObject& parent, const Figure& figure);
