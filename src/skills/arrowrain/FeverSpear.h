#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

/// One spear of the arrow rain. It sticks in the first target that accepts it, and goes with that target;
/// one that misses lies where it fell, and fades.
class FeverSpear : public GameComponent {
public:
    /// `RangeLimits` bounds the local Z it lands at. `callback` runs if it gets that far.
    void Move(float delay, Vec2 RangeLimits, std::function<void()> callback = {});

    void OnTriggerEnter(Collider& other) override;

    float speed = 30;  ///< Units of Z a second.

private:
    void StickIn(Transform& target);
    void FadeAway();

    Ref<Collider> arrowCollider;
};

/// A spear that flies straight ahead and hits nothing.
class FeverSpearOLD : public GameComponent {
public:
    void Move(float delay);

    bool canInteract = true;  ///< Not read: it hits nothing.
};
