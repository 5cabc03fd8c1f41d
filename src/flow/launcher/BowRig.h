#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

// Parts for bows and ropes that are rigged from bodies and springs. Each bone carries a `Rigidbody`, and
// each after the first a `SpringJoint`.

/// Keeps its object turned toward a point.
class BowGroup : public GameComponent {
public:
    void OnFixedUpdate() override;

    Ref<Transform> lookTarget;
};

/// A bowstring that holds its shape until it is released.
class BowStringManager : public GameComponent {
public:
    void ReleaseString();

    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    std::vector<Ref<Transform>> bones;
    Ref<Transform> armature;  ///< Not read: `bones` are named one by one.

private:
    bool isReleased = false;
};

/// A stiff rope of the direct children of `armature`.
class RopeManager : public GameComponent {
public:
    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    Ref<Transform> armature;

private:
    std::vector<Ref<Transform>> bones;
};
