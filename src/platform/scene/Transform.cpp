/*
 * Stores each object's local pose and its links in the tree, and works out world placement on
 * demand. World setters convert to local values and end in `SetLocalPose`, which marks the
 * transform and its descendants stale; the next reading of matrix, rotation or version recomputes
 * them, ancestors first. A move in a fixed step also saves the pose before it, from which
 * `DrawMatrix` blends. Linking to another parent forgets that motion.
 */
#include "platform/scene/Transform.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

// Avoids infinities from flattened axes: (6, 4, 2) over (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

}  // namespace

Transform::Transform(SceneObject& owner)
    : object(owner), id(Scene::Current().NewId()), placedInStep(Clock::Current().StepCount()) {}

std::shared_ptr<LifeCell> Transform::Life() const {
    return object.Life();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == local.position && rotation == local.rotation && scale == local.scale) return;
    const Pose next{position, rotation, scale};
    // Must come before the assignment, because it reads the old pose from `local`.
    RememberForInterpolation(next);
    local = next;
    Invalidate();
}

// Keeps the start of the blend that `DrawMatrix` makes. Say a step moved x from 0 to 1, and code
// between steps then adds 10: the start becomes 10 and the end 11, so at half share the drawn x
// goes from 0.5 to 10.5.
void Transform::RememberForInterpolation(const Pose& next) {
    const Clock& clock = Clock::Current();
    const std::int64_t step = clock.StepCount();
    if (clock.InFixedStep()) {
        // Only the first move in a step saves the pose; a later one would replace it with a
        // halfway pose.
        if (movedInStep == step || placedInStep == step) return;
        beforeStep = local;
        movedInStep = step;
    } else if (movedInStep == step) {
        // A change between steps shows at once and in full, on top of the step's motion.
        beforeStep.position += next.position - local.position;
        // Unlike position, a changed rotation or scale is set at both ends, which ends its blend
        // for this step.
        if (next.rotation != local.rotation) beforeStep.rotation = next.rotation;
        if (next.scale != local.scale) beforeStep.scale = next.scale;
    }
}

void Transform::Invalidate() {
    // This holds because refreshing a child refreshes its ancestors too, and linking marks the
    // child stale. Both must stay so, or descendants would keep old matrices.
    if (stale) return;  // Then so is everything below.
    stale = true;
    for (const auto& child : children) child->Invalidate();
}

void Transform::Refresh() const {
    worldMatrix = ComposeMatrix(local.position, local.rotation, local.scale);
    worldRotation = local.rotation;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // Read directly, which is right only because `WorldMatrix` on the parent was called just
        // before and refreshed it.
        worldRotation = parent->worldRotation * worldRotation;
    }
    // Counts recalculations, not changes: several moves between two readings raise it by one.
    ++version;
    stale = false;
}

const Mat4& Transform::WorldMatrix() const {
    if (stale) Refresh();
    return worldMatrix;
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

std::uint32_t Transform::Version() const {
    if (stale) Refresh();
    return version;
}

const Mat4& Transform::DrawMatrix() const {
    const Clock& clock = Clock::Current();
    // Computed once per drawn frame, so children share their parent's result, and a move after the
    // first call shows in the next frame.
    if (drawnInFrame == clock.DrawCount()) return drawMatrix;
    drawnInFrame = clock.DrawCount();

    Pose pose = local;
    // Blends only while the latest step is the one that moved it. With x going from 0 to 8, a
    // share of 0.25 draws 2.
    if (movedInStep == clock.StepCount()) {
        const float share = clock.StepShare();
        pose = {Lerp(beforeStep.position, local.position, share),
                Slerp(beforeStep.rotation, local.rotation, share),
                Lerp(beforeStep.scale, local.scale, share)};
    }
    drawMatrix = ComposeMatrix(pose.position, pose.rotation, pose.scale);
    if (parent) drawMatrix = parent->DrawMatrix() * drawMatrix;
    return drawMatrix;
}

Vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * local.scale : local.scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, which holds for unit quaternions only;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    SetRotation(LookRotation(point - Position(), up, Rotation()));
}

void Transform::Rotate(Vec3 eulerDegrees, Space axes) {
    if (axes == Space::World) {
        // The side of the multiplication picks the axes: on the left the turn is about the
        // world's, on the right about the transform's own.
        SetRotation(FromEuler(eulerDegrees) * Rotation());
    } else {
        SetLocalRotation(glm::normalize(local.rotation * FromEuler(eulerDegrees)));
    }
}

// Undoes the ancestors from the root down, then position, rotation and scale here. With position x
// 1, scale 2 and no rotation, world x 5 becomes (5 - 1) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(const Ref<Transform>& newParent, bool keepWorldPlacement) {
    if (object.IsDestroyed() || newParent.Get() == parent) return;
    // Also refuses the transform itself. A loop would make the recursive walks up and down the
    // tree endless.
    if (newParent && newParent->IsBelow(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be its own ancestor", object.name));
    }
    Link(newParent.Get(), keepWorldPlacement);
    object.RefreshActivity();
}

void Transform::Link(Transform* newParent, bool keepWorldPlacement) {
    // Read before the links change, while the old parent still counts.
    const Pose world = keepWorldPlacement ? Pose{Position(), Rotation(), LossyScale()} : Pose();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.emplace_back(this);
    Invalidate();

    // The saved pose was relative to the old parent, so it must not be blended. Marking the step
    // as well keeps the setters below from saving a new one.
    movedInStep = -1;
    placedInStep = Clock::Current().StepCount();
    if (!keepWorldPlacement) return;
    SetPositionAndRotation(world.position, world.rotation);
    SetLocalScale(parent ? DivideOrZero(world.scale, parent->LossyScale()) : world.scale);
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexError(fmt::format("'{}' has no child {}", object.name, index));
    }
    return *children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->object.name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A dead end moves on to the next sibling of the same name, so a second "Arm" is searched
        // when the first has no "Hand".
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts after removal: of three siblings two remain, so 9 is clamped to 2 and puts
    // this one last.
    siblings.emplace(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}
