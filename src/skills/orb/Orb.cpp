#include "skills/orb/Orb.h"

#include "framework/types/Interactions.h"
#include "platform/physics/Collider.h"

void Orb::OnTriggerEnter(Collider& other) {
    if (const auto target = other.GetComponent<ISkillInteract>())
        target->OnSkillInteract(SkillType::Orb, nullptr, {});
}
