/*
 * Looks for the matching interaction interface on the touched collider and forwards the contact to
 * it; a collider without one is ignored, so a caller can pass on whatever it touches.
 */
#include "skills/slots/SkillContact.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

void SkillContact::HitEnemy(const Collider& touched, SkillType skill, const SkillData* record,
                            const EnemyCallback& onAccepted) {
    if (const auto enemy = touched.GetComponent<ISkillInteract>())
        enemy->OnSkillInteract(skill, record, onAccepted);
}

void SkillContact::HitProp(const Collider& touched) {
    if (const auto prop = touched.GetComponent<IStaticObjectInteract>()) prop->OnInteract({});
}
