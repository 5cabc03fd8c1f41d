#pragma once

#include "framework/types/Interactions.h"

class Collider;

/// How a skill acts on what it has touched. Each does nothing to anything else.
namespace SkillContact {

/// `onAccepted` runs before the enemy reacts, and not at all when that skill already acts on it.
void HitEnemy(const Collider& touched, SkillType skill, const SkillData* record = nullptr,
              const EnemyCallback& onAccepted = {});
void HitProp(const Collider& touched);

}  // namespace SkillContact
