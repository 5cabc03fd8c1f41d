#include "skills/orb/Orb.h"

#include "skills/slots/SkillContact.h"

void Orb::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::Orb);
}
