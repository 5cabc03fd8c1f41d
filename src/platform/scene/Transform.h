#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class SceneObject;

enum class Space { Local, World };

/// Where an object stands, and its place in the hierarchy. It lives and dies with its object, and keeps
/// its last world placement after that.
class Transform {
public:
    explicit Transform(SceneObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return object; }
    std::shared_ptr<LifeCell> Life() const;
    /// Distinct from the object's identifier.
    int Id() const { return id; }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, local.rotation, local.scale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(local.position, rotation, local.scale); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(local.position, local.rotation, scale); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales up to the root; it ignores skew.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// Keeps the rotation when `point` is the transform's own position.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    void Rotate(Vec3 eulerDegrees, Space axes = Space::Local);

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    /// Differs from an earlier reading when the world placement may have changed since.
    std::uint32_t Version() const;
    /// For drawing only: the world matrix with fixed-step motion interpolated to this frame's time.
    const Mat4& DrawMatrix() const;

    /// Null at the root.
    Transform* Parent() const { return parent; }
    Transform& Root();
    void SetParent(const Ref<Transform>& newParent, bool keepWorldPlacement = true);
    /// The live list: copy it before re-parenting or destroying in a loop.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws `IndexError`.
    Transform& Child(int index) const;
    /// A direct child by name, or a descendant by names joined with "/".
    Ref<Transform> Find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsBelow(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class Scene;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    void Link(Transform* newParent, bool keepWorldPlacement);
    void RememberForInterpolation(const Pose& next);
    void Invalidate();
    void Refresh() const;

    SceneObject& object;
    int id;
    Transform* parent = nullptr;
    std::vector<Ref<Transform>> children;
    Pose local;

    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;

    Pose beforeStep;  ///< The local pose before fixed step number `movedInStep`.
    std::int64_t movedInStep = -1;
    std::int64_t placedInStep;  ///< Motion in the step that created or re-parented it is a jump.
    mutable Mat4 drawMatrix;
    mutable std::int64_t drawnInFrame = -1;
};
