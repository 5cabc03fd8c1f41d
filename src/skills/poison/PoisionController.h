#pragma once

#include "platform/scene/Templates.h"
#include "platform/time/DeferredCall.h"
#include "skills/slots/ShotSkill.h"

/// POISONOUS: from the turn, a cloud of size `value` rides the spear and poisons every enemy that enters it.
/// The cloud goes when the spear is back, or with the skill's completion `count` seconds after the turn.
class PoisionController : public ShotSkill {
public:
    PoisionController();

    void Initilialize() override;
    /// Sizes the cloud, puts it on the spear and schedules its end.
    void Init();

    void OnTriggerEnter(Collider& other) override;

    /// The cloud. Its trigger lies here and reports to the controller, because the rope switches off the
    /// colliders of the spear tip's own children.
    Ref<SceneObject> poisonArea;
    float scaleFactor = 0.8f;  ///< Not read: the cloud's size is the record's `value`.
    Template fumes;  ///< What the cloud trails. It is harmless, and thins out after the cloud has gone.

private:
    void OnArmed() override;
    void Activate() override;
    void OnArrowReset();
    void RemoveCloud();

    Ref<SceneObject> trailedFumes;
    DeferredCall poisonRun;  ///< Not used: the completion that ends the cloud is never aborted.
};
