#pragma once

#include "foundation/core/OrderedDictionary.h"
#include "legacy/core/GamePropertyNames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Content::Scripts::Stats {
enum class StatParameters : std::int32_t;
}

namespace Content::Scripts::Utils {

/// The older generation's fixed vocabulary: the keys of its configuration entries, balance tables, saved records and
/// unit states, and the names of its developer properties. Holders only.
namespace CoreConstants {

/// The names of the developer properties, by their kind.
namespace GameProperties {

/// The bool developer properties, all false until set.
namespace Booleans {
inline const DataModels::BoolGamePropertyName DrawUnitDebugStates = "draw_unit_debug_states";
inline const DataModels::BoolGamePropertyName ShowUnitVisibilityGizmo = "Show Unit Visibility Gizmo";
inline const DataModels::BoolGamePropertyName ShowStrikersDebugView = "Show Strikers Debug View On Attack";
inline const DataModels::BoolGamePropertyName AutoPlay = "Toggle Auto Use Combos";
inline const DataModels::BoolGamePropertyName SpeedHack = "Speed Hack";
} // namespace Booleans

/// The clock's developer offsets, in hours and days; 0 until set.
namespace Floats {
inline const DataModels::FloatGamePropertyName HoursOffset = "time_hours_offset";
inline const DataModels::FloatGamePropertyName DaysOffset = "time_days_offset";
} // namespace Floats

} // namespace GameProperties

/// The keys of the combo entries.
namespace Combos {
inline constexpr std::string_view ARM_R = "combo_armR";
inline constexpr std::string_view ARM_L = "combo_armL";
inline constexpr std::string_view LEG_R = "combo_legR";
inline constexpr std::string_view LEG_L = "combo_legL";
inline constexpr std::string_view ARM_R_LEG_L = "combo_armR_legL";
inline constexpr std::string_view ARM_R_ARM_L = "combo_armR_armL";
inline constexpr std::string_view LEG_R_LEG_L = "combo_legR_legL";
inline constexpr std::string_view ARM_R_ARM_L_ARM_R = "combo_armR_armL_armR";
inline constexpr std::string_view GRAB_AND_THROW = "combo_grab_and_throw";
inline constexpr std::string_view COMBO_HAND_L_JAB = "combo_handL_jab";
inline constexpr std::string_view COMBO_HAND_R_UPPERCUT = "combo_handR_uppercut";
inline constexpr std::string_view COMBO_HAND_L_R = "combo_handLR";
inline constexpr std::string_view COMBO_HAND_R_STRONG = "combo_handR_strong";
inline constexpr std::string_view COMBO_LEG_R_KICK = "combo_legR_kick";
inline constexpr std::string_view COMBO_HAND_SPIN = "combo_hand_spin";
inline constexpr std::string_view COMBO_LEG_JUMP_SPIN = "combo_leg_jump_spin";
inline constexpr std::string_view COMBO_LEG_JUMP_SPIN_TURN = "combo_leg_jump_spin_turn";
inline constexpr std::string_view COMBO_LEG_JUMP_KICK = "combo_leg_jump_kick";
inline constexpr std::string_view COMBO_KNEE_JUMP = "combo_knee_jump";
inline constexpr std::string_view COMBO_HAND_JUMP_UPPERCUT = "combo_hand_jump_uppercut";
inline constexpr std::string_view COMBO_LEG_JUMP_DOWN = "combo_leg_jump_down";
inline constexpr std::string_view COMBO_LEG_TURN_KICK = "combo_leg_turn_kick";
inline constexpr std::string_view COMBO_HAND_CHARGE_SPLASH = "combo_hand_charge_splash";
inline constexpr std::string_view COMBO_LONG_FULL = "combo_long_full";
inline constexpr std::string_view COMBO_ARM_R_ARM_L_LEG_R = "combo_armR_armL_legR";
inline constexpr std::string_view COMBO_WHIRLWIND = "combo_wirlwind";
inline constexpr std::string_view COMBO_THROW = "combo_throw";
inline constexpr std::string_view COMBO_HANDR_STRONG_CHARGE_RECTANGLE_NON_TARGET =
    "combo_handR_strong_charge_rectangle_non_target";
inline constexpr std::string_view COMBO_LEG_JUMP_SPIN_SPHERE_NON_TARGET = "combo_leg_jump_spin_sphere_non_target";
inline constexpr std::string_view COMBO_RARM_CHARGE_SPHERE_NON_TARGET = "combo_rArm_charge_sphere_non_target";
inline constexpr std::string_view COMBO_NON_TARGET_CONE = "combo_non_target_cone";
inline constexpr std::string_view FIRST_SPAWNER_ARM_R = "combo_1_spawner_ArmR";
inline constexpr std::string_view SECOND_SPAWNER_ARM_R = "combo_2_spawner_ArmR";
inline constexpr std::string_view SECOND_SPAWNER_LEG_L = "combo_2_spawner_LegL";
inline constexpr std::string_view THIRD_SPAWNER_ARM_L_ARM_R = "combo_8_spawner_ArmL_ArmR";
inline constexpr std::string_view THIRD_SPAWNER_LEG_L = "combo_3_spawner_LegL";
inline constexpr std::string_view FOURTH_SPAWNER_LEG_R = "combo_4_spawner_LegR";
inline constexpr std::string_view FOURTH_SPAWNER_ARM_L = "combo_4_spawner_ArmL";
inline constexpr std::string_view FIFTH_SPAWNER_LEG_R = "combo_5_spawner_LegR";
inline constexpr std::string_view FIFTH_SPAWNER_ARM_R = "combo_5_spawner_ArmR";
inline constexpr std::string_view FIFTH_SPAWNER_ARM_L = "combo_5_spawner_ArmL";
inline constexpr std::string_view SIXTH_SPAWNER_ARM_L = "combo_6_spawner_ArmL";
inline constexpr std::string_view SIXTH_SPAWNER_ARM_R = "combo_6_spawner_ArmR";
inline constexpr std::string_view SIXTH_SPAWNER_ARM_L_EXTRA = "combo_6_spawner_ArmL_extra";
inline constexpr std::string_view SEVENTH_SPAWNER_ARM_L = "combo_7_spawner_ArmL";
inline constexpr std::string_view SEVENTH_SPAWNER_ARM_R = "combo_7_spawner_ArmR";
inline constexpr std::string_view SEVENTH_SPAWNER_LEG_R_LEG_L = "combo_7_spawner_LegR_LegL";
inline constexpr std::string_view EIGHTH_SPAWNER_ARM_R = "combo_8_spawner_ArmR";
inline constexpr std::string_view EIGHTH_SPAWNER_ARM_R_EXTRA = "combo_8_spawner_ArmR_extra";
inline constexpr std::string_view EIGHTH_SPAWNER_ARM_L_ARM_R = "combo_3_spawner_LegR";
inline constexpr std::string_view FIRST_BOSS_SPAWNER_LEG_R = "combo_1_boss_spawner_LegR";
inline constexpr std::string_view FIRST_BOSS_SPAWNER_LEG_L = "combo_1_boss_spawner_LegL";
inline constexpr std::string_view FIRST_BOSS_SPAWNER_LEG_R_EXTRA = "combo_1_boss_spawner_LegR_extra";
inline constexpr std::string_view SECOND_BOSS_SPAWNER_ARM_R_LEG_L = "combo_2_boss_spawner_ArmR_legL";
inline constexpr std::string_view SECOND_BOSS_SPAWNER_LEG_R_LEG_L = "combo_2_boss_spawner_LegR_LegL";
inline constexpr std::string_view SECOND_BOSS_SPAWNER_ARM_R_ARM_L_ARM_R = "combo_2_boss_spawner_ArmR_ArmL_ArmR";
} // namespace Combos

/// The keys of the four combo slots, A to D.
namespace ComboSlots {
inline constexpr std::string_view SLOT_A = "combo_slot_a";
inline constexpr std::string_view SLOT_B = "combo_slot_b";
inline constexpr std::string_view SLOT_C = "combo_slot_c";
inline constexpr std::string_view SLOT_D = "combo_slot_d";
} // namespace ComboSlots

/// The keys of the item entries.
namespace Items {
inline constexpr std::string_view STREET_SNEAKERS = "item_street_sneakers";
inline constexpr std::string_view HUSTLE_SNEAKERS = "item_hustle_sneaker";
inline constexpr std::string_view STRIKER_GLOVES = "item_striker_gloves";
inline constexpr std::string_view BRAWLER_GLOVES = "item_brawler_gloves";
inline constexpr std::string_view STREET_ARMOR = "item_street_armor";
inline constexpr std::string_view REBEL_ARMOR = "item_rebel_armor";
inline constexpr std::string_view HUSTLER_JACKET = "item_hustler_jacket";
inline constexpr std::string_view MIDNIGHT_JACKET = "item_midnight_jacket";
inline constexpr std::string_view STREET_HELMET = "item_street_helmet";
inline constexpr std::string_view RIOT_HELMET = "item_riot_helmet";
} // namespace Items

/// The keys of the item slots.
namespace ItemSlots {
inline constexpr std::string_view HEAD = "item_slot_head";
inline constexpr std::string_view BODY = "item_slot_body";
inline constexpr std::string_view HANDS = "item_slot_hands";
inline constexpr std::string_view LEGS = "item_slot_legs";
} // namespace ItemSlots

/// The keys of the unit entries: the player, the enemy kinds, the camps' squads and bosses, and the dummy.
namespace Units {
inline constexpr std::string_view PLAYER = "player";
inline constexpr std::string_view SCHOOL_GIRL = "school_girl";
inline constexpr std::string_view POLICE_FATMAN = "police_fatman";
inline constexpr std::string_view PRISONER_FATMAN = "prisoner_fatman";
inline constexpr std::string_view PUNKS_FATMAN = "punks_fatman";
inline constexpr std::string_view SYNDICATE_FATMAN = "syndicate_fatman";
inline constexpr std::string_view SQUAD_1 = "1_spawner";
inline constexpr std::string_view SQUAD_2 = "2_spawner";
inline constexpr std::string_view SQUAD_3 = "3_spawner";
inline constexpr std::string_view SQUAD_4 = "4_spawner";
inline constexpr std::string_view SQUAD_5 = "5_spawner";
inline constexpr std::string_view SQUAD_6 = "6_spawner";
inline constexpr std::string_view SQUAD_7 = "7_spawner";
inline constexpr std::string_view SQUAD_8 = "8_spawner";
inline constexpr std::string_view BOSS_1 = "1_boss_spawner";
inline constexpr std::string_view BOSS_2 = "2_boss_spawner";
inline constexpr std::string_view TRAINING = "training";
} // namespace Units

/// The key of the one currency.
namespace Currencies {
inline constexpr std::string_view COIN = "coin";
} // namespace Currencies

/// The key of the player's home.
namespace Construction {
inline constexpr std::string_view HOME = "home";
} // namespace Construction

/// The kitchen business's ranks, lowest first.
namespace KitchenUpgrades {
inline constexpr std::string_view COOK = "cook";
inline constexpr std::string_view SENIOR_COOK = "senior cook";
inline constexpr std::string_view SOUS_CHEF = "sous chef";
inline constexpr std::string_view HEAD_CHEF = "head chef";
inline constexpr std::string_view GRAN_MASTER_CHEF = "grand master chef";
} // namespace KitchenUpgrades

/// The keys of the upgrade entries: the home's and the trainings'.
namespace Upgrades {
inline constexpr std::string_view HOME_BED = "home_bed_upgrade";
inline constexpr std::string_view HOME_STUN = "home_stun_probability";
inline constexpr std::string_view HOME_READING_ROOM = "home_reading_room_upgrade";
inline constexpr std::string_view HOME_EVASION = "home_evasion_probability";
inline constexpr std::string_view HOME_BLOCK = "home_block_probability";
inline constexpr std::string_view HOME_BAR = "home_bar_ugprade";
inline constexpr std::string_view HOME_WEIGHT = "home_weight_ugprade";
inline constexpr std::string_view HOME_PUSH_UPS = "home_push_ups_ugprade";
inline constexpr std::string_view HOME_KITCHEN_BUSINESS = "home_kitchen_business_upgrade";
inline constexpr std::string_view HOME_KITCHEN = "home_kitchen_upgrade";
inline constexpr std::string_view TRAINING_LEFT_ARM = "training_left_arm";
inline constexpr std::string_view TRAINING_RIGHT_ARM = "training_right_arm";
inline constexpr std::string_view TRAINING_LEFT_LEG = "training_left_leg";
inline constexpr std::string_view TRAINING_RIGHT_LEG = "training_right_leg";
inline constexpr std::string_view YAKUZA = "upgrade_yakuza";
inline constexpr std::string_view TRAINING_WEIGHT = "training_weight_upgrade";
inline constexpr std::string_view TRAINING_READING_ROOM = "training_reading_room_upgrade";
inline constexpr std::string_view TRAINING_PUSH_UPS = "training_push_ups_upgrade";
inline constexpr std::string_view TRAINING_BAR = "training_bar_upgrade";
inline constexpr std::string_view TRAINING_BUSINESS_KITCHEN = "training_business_kitchen_upgrade";
} // namespace Upgrades

/// The names of the unit states, as the states and their tests know them.
namespace UnitStates {
inline constexpr std::string_view IDLE = "Idle";
inline constexpr std::string_view STUN = "Stun";
inline constexpr std::string_view COMBAT = "Combat";
inline constexpr std::string_view COMBAT_ENEMY = "Combat Enemy";
inline constexpr std::string_view ATTACK = "Attack";
inline constexpr std::string_view ENEMY_DEATH = "Enemy Death";
inline constexpr std::string_view ENEMY_RETURN_TO_SPAWNER = "Enemy Return To Spawner";
inline constexpr std::string_view PLAYER_DEATH = "Player Death";
inline constexpr std::string_view WAIT_HIT = "Wait Hit";
inline constexpr std::string_view MOVE = "Move";
inline constexpr std::string_view REACTION = "Reaction";
inline constexpr std::string_view PATROL_IDLE = "Patrol Idle";
inline constexpr std::string_view PATROL_MOVE = "Patrol Move";
inline constexpr std::string_view INTERRUPT_TARGET_COMBO = "Interrupt Target Combo";
inline constexpr std::string_view SPAWN = "Spawn";
} // namespace UnitStates

/// The key of a buff that the tests use.
namespace Buffs {
inline constexpr std::string_view TEST_DECREASE_STRENGTH = "test_decrease_strength";
} // namespace Buffs

/// The key of the hit effect that a unit without its own plays.
namespace TimedEffects {
inline constexpr std::string_view DEFAULT_HIT = "effect_default_hit";
} // namespace TimedEffects

/// The key of a quest that the tests use.
namespace Quests {
inline constexpr std::string_view TEST_KILL_ENEMY = "quest_test_kill_punk";
} // namespace Quests

/// The key of the step that returns the phone.
namespace QuestSteps {
inline constexpr std::string_view RETURN_PHONE = "quest_step_return_phone";
} // namespace QuestSteps

/// The key of the step sister, an NPC.
namespace Npcs {
inline constexpr std::string_view STEP_SISTER = "step_sister";
} // namespace Npcs

/// What the player is given in the first session.
namespace FirstPlayerData {
inline constexpr std::string_view FIRST_PLAYER_COMBO = "combo_armR";
inline constexpr std::string_view SLOT = "slot_a";
inline constexpr std::array<std::string_view, 4> PRESET_COMBOS{"combo_hand_charge_splash", "combo_armR_armL_legR",
                                                               "combo_long_full", "combo_leg_jump_spin"};
} // namespace FirstPlayerData

/// The four main stats: what each adds, as a format text of the amount, and the amount for a stat's value.
namespace Stats {
/// A new dictionary at each call, in the order Strength, Agility, Intelligence, Stamina.
Vardello::OrderedDictionary<Scripts::Stats::StatParameters, std::string> Descriptions();
/// The same order; the functions are made once and shared.
Vardello::OrderedDictionary<Scripts::Stats::StatParameters, std::function<double(double)>> InfluenceFormula();
} // namespace Stats

} // namespace CoreConstants

} // namespace Content::Scripts::Utils
