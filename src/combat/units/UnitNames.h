/*
 * Gives each unit kind the key that UnitDefinition::key holds. UnitData::GetByKey compares these
 * texts whole, so a changed literal must be changed in the unit data as well, or the lookup
 * returns null. Besides the player and the enemies, there are keys for a preview, a crate and the
 * node of a hold-zone step.
 */
#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Units {

/// The keys of the unit kinds.
struct UnitNames : Consts<UnitNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(PREVIEW, "preview");
    VARDELLO_KEY(PLAYER, "player");
    VARDELLO_KEY(ENEMY_GIRL, "enemy_girl");
    VARDELLO_KEY(ENEMY_PUNK, "enemy_punk");
    // A key of its own, not a variant found through its prefix: looking up "enemy_punk" never
    // yields this kind.
    VARDELLO_KEY(ENEMY_PUNK_2, "enemy_punk_2");
    VARDELLO_KEY(ENEMY_PUNK_BLUE, "enemy_punk_blue");
    VARDELLO_KEY(ENEMY_PUNK_ENERGY_ZONE_1, "enemy_punk_energy_zone_1");
    VARDELLO_KEY(ENEMY_PUNK_GOLD_ZONE_1, "enemy_punk_gold_zone_1");
    VARDELLO_KEY(ENEMY_PUNK_COMMON_COMBO_1, "enemy_punk_common_combo_1");
    VARDELLO_KEY(ENEMY_MASK, "enemy_mask");
    VARDELLO_KEY(ENEMY_PRISON, "enemy_prison");
    VARDELLO_KEY(ENEMY_IRON_LOTUS, "enemy_iron_lotus");
    VARDELLO_KEY(ENEMY_IRON_LOTUS_BIG, "enemy_iron_lotus_big");
    VARDELLO_KEY(ENEMY_BOMBER, "enemy_bomber");
    VARDELLO_KEY(ENEMY_GHOST, "enemy_ghost");
    VARDELLO_KEY(ENEMY_NINJA, "enemy_ninja");
    VARDELLO_KEY(ENEMY_GUARD, "enemy_guard");
    VARDELLO_KEY(ENEMY_PIT_FIGHTER, "enemy_pit_fighter");
    VARDELLO_KEY(ENEMY_ELITE_GHOST, "enemy_elite_ghost");
    VARDELLO_KEY(ENEMY_TROOPER, "enemy_trooper");
    VARDELLO_KEY(ENEMY_HUNTER, "enemy_hunter");
    VARDELLO_KEY(BOSS_3);
    VARDELLO_KEY(BOSS_4);
    VARDELLO_KEY(ENEMY_BOMBER_BIG, "enemy_bomber_big");
    VARDELLO_KEY(ENEMY_STRONG_1, "enemy_strong_1");
    VARDELLO_KEY(ENEMY_STRONG_2, "enemy_strong_2");
    VARDELLO_KEY(ENEMY_STRONG_3, "enemy_strong_3");
    VARDELLO_KEY(ENEMY_STRONG_4, "enemy_strong_4");
    VARDELLO_KEY(QUEST_STEP_HOLD_ZONE_NODE, "quest_step_hold_zone_node");
    VARDELLO_KEY(CRATE, "crate");
};

} // namespace Vardello::Units
