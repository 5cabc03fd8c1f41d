#pragma once

#include <optional>
#include <span>
#include <string>

#include "foundation/levels/LevelType.h"
#include "framework/types/AnimationType.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeType.h"
#include "framework/types/WaveData.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

/// The game's fixed tables, and small functions over its shared records.
namespace VarnEnum {

/// The letter by which analytics knows a kind of wave.
std::string GetLevelSymbol(LevelType levelType);
/// The source that a kind of enemy names when it strikes the base.
EventMessageType GetInteractedType(EnemyType enemyType);
EventMessageType GetUpgradePanelEventType(UpgradeType upgradeType, bool isRWButton);

SkillCallbackType GetCooldownCallback(SkillType skill);
AnimationType GetSkillAnimation(SkillType skillType);
bool IsRecallableSkill(SkillType skill);

bool IsExecutableState();

int WaveEnemyCount(std::span<const WaveEnemies> waveEnemies);
int WaveEnemyCount(std::span<const WaveData> waveEnemies);
int WaveEnemyCount(std::span<const SyncroneWaveData> waveEnemies);
int CalculateWaveExperience(std::span<const SyncroneWaveData> waveEnemies);

/// Draws up to `itemCount` different records of the save, in random order: at least one new skill while a
/// slot is free, and never more new skills than free slots. Fewer when the pool runs dry; none for 0.
std::optional<std::vector<SkillDataPtr>> GetOfferSkills(const ChapterData& saveData, int emptySlotCount,
                                                        int itemCount);

}  // namespace VarnEnum
