#pragma once

#include "foundation/enums/NamedEnum.h"

/// Names a source of base damage, a button, a panel or a kind of transaction. Analytics receivers get
/// the names, so they never change.
NAMED_ENUM(EventMessageType, none, chibi_enemy, giant_enemy, money_holder_enemy, skeleton_enemy, bomber_enemy,
           stack_enemy, pieced_enemy, pieced_armored_enemy, wizard_boss_enemy, goblin_boss_enemy,
           mole_boss_enemy, pangolier_boss_enemy, slimy_boss_enemy, heimerdinger_boss_enemy, worm_boss_enemy,
           golem_boss_enemy, spartan_boss_enemy, worm_unit_enemy, spartan_soldier_enemy, goblin_unit_enemy,
           golem_stone, goblin_barrer, dynamite, heimerdinger_bomb, skill_upgrade, skill_purchase,
           experience_level_up, upgrade_count_button, upgrade_count_rw_button, upgrade_income_button,
           upgrade_income_rw_button, upgrade_range_button, upgrade_range_rw_button, upgrade_button,
           dynamic_reward_button, dynamic_reward_panel, chest_panel, chest_panel_get_all_rw_button,
           heart_regen_panel, heart_panel_full_health_rw_button, chapter_end_nothanks_button,
           chapter_end_next_button, chapter_end_retry_button, chapter_end_panel, chest_panel_get_one_button,
           heart_panel_get_health_button, money, kill_enemy, revive_rw_button, revive_panel);
