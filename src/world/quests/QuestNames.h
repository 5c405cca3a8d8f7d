#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Quests {

/// The keys of the quests.
struct QuestNames : Consts<QuestNames> {
    VARDELLO_KEY(TEST_HELP_GIRL, "quest_test_help_girl");
    VARDELLO_KEY(PROLOGUE_GLITCH, "act1_glitch_in_store");
    VARDELLO_KEY(RICK_TRAINING, "act1_rick_training");
    VARDELLO_KEY(SAVE_FRIENDS_1, "act1_save_friends");
    VARDELLO_KEY(BRING_TAPE, "act1_bring_tape_to_leo");
    VARDELLO_KEY(LOST_DOG, "act1_lost_dog");
    VARDELLO_KEY(STRANGE_ENERGY, "act1_strange_energy");
    VARDELLO_KEY(GHOST_FIGHTER, "act1_ghost_fighter");
    VARDELLO_KEY(TV_CENTER_GATE, "act1_tvcenter_entry");
    VARDELLO_KEY(BROTHERS_ARGUE, "act1_brothers_argue");
    VARDELLO_KEY(SIGNAL_DROP, "act1_signal_drop");
    VARDELLO_KEY(FOLLOW_VAN, "act2_follow_van");
    VARDELLO_KEY(WAREHOUSE_AMBUSH, "act2_warehouse_ambush");
    VARDELLO_KEY(TRAIN_HARD, "act2_train_hard");
    VARDELLO_KEY(SEWER_ENTRANCE, "act2_sewer_entrance");
    VARDELLO_KEY(COMMANDO_AND_NINJA, "act2_commando_ninja");
    VARDELLO_KEY(MAGNITRON_LAIR, "act2_magnitron_lair");
    VARDELLO_KEY(HOLD_CONSOLE, "act2_hold_console");
    VARDELLO_KEY(HE_SHOOTS, "act2_he_shoots");
    VARDELLO_KEY(TIM_DEATH, "act2_tim_death");
    VARDELLO_KEY(MAGNITRON_ESCAPE, "act2_magnitron_escape");
    VARDELLO_KEY(VOW, "act3_vow");
    VARDELLO_KEY(OLD_LAB_SECURITY, "act3_old_lab_security");
    VARDELLO_KEY(LAB_ECHO, "act3_lab_echo");
    VARDELLO_KEY(MAGNITRON_WEAK_BATTLE, "act3_magnitron_weak");
    VARDELLO_KEY(HE_WILL_BE_POWER, "act3_he_will_be_power");
    VARDELLO_KEY(WEIR_DIARY, "act3_weir_diary");
    VARDELLO_KEY(DIVE_BLOODSPORT, "act3_dive_bloodsport");
    VARDELLO_KEY(POWER_OF_TAPE, "act3_power_of_tape");
    VARDELLO_KEY(HOME_ATTACK, "act3_home_attack");
    VARDELLO_KEY(CITY_CHALLENGE, "act3_city_challenge");
    VARDELLO_KEY(WAY_TO_TOWER, "act4_way_to_tower");
    VARDELLO_KEY(TOWER_GATEKEEPER, "act4_tower_gatekeeper");
    VARDELLO_KEY(DEATH_ELEVATOR, "act4_death_elevator");
    VARDELLO_KEY(DEFLECT_ENERGY, "act4_deflect_energy");
    VARDELLO_KEY(HALL_OF_CHAMPIONS, "act4_hall_of_champions");
    VARDELLO_KEY(CUT_POWER, "act4_cut_power");
    VARDELLO_KEY(MAGNITRON_PHASE1, "act4_magnitron_phase1");
    VARDELLO_KEY(OVERLOAD, "act4_overload");
    VARDELLO_KEY(BREAK_STANDS, "act4_break_stands");
    VARDELLO_KEY(FINAL_BATTLE, "act4_final_battle");
};

/// The keys of the quest steps.
struct QuestStepNames : Consts<QuestStepNames> {
    VARDELLO_KEY(TEST_HOLD_ZONE, "test_quest_step_hold_zone");
    VARDELLO_KEY(TEST_MAP_ZONE, "test_quest_step_map_zone");
    VARDELLO_KEY(TEST_SURVIVAL_ZONE, "test_quest_step_survival_zone");
    VARDELLO_KEY(TALK_RICK_1, "quest_step_talk_rick_1");
    VARDELLO_KEY(KILL_THUGS_1, "quest_step_kill_thugs_1");
    VARDELLO_KEY(TALK_RICK_2, "quest_step_talk_rick_2");
    VARDELLO_KEY(TRAIN_RICK_1, "quest_step_train_rick_1");
    VARDELLO_KEY(TRAIN_AT_STATION_1, "quest_step_train_station_1");
    VARDELLO_KEY(TALK_TIMLEO_1, "quest_step_talk_timleo_1");
    VARDELLO_KEY(KILL_THUGS_2, "quest_step_kill_thugs_2");
    VARDELLO_KEY(TALK_LEO_1, "quest_step_talk_leo_1");
    VARDELLO_KEY(COLLECT_PARTS_1, "quest_step_collect_parts_1");
    VARDELLO_KEY(TALK_TIM_1, "quest_step_talk_tim_1");
    VARDELLO_KEY(TALK_MRSHUDSON_1, "quest_step_talk_mrshudson_1");
    VARDELLO_KEY(KILL_DOGS_1, "quest_step_kill_dogs_1");
    VARDELLO_KEY(INTERACT_BUSTER_1, "quest_step_interact_buster_1");
    VARDELLO_KEY(TALK_LEO_2, "quest_step_talk_leo_2");
    VARDELLO_KEY(INTERACT_MONITOR_1, "quest_step_interact_monitor_1");
    VARDELLO_KEY(KILL_PUNKS_1, "quest_step_kill_punks_1");
    VARDELLO_KEY(TALK_RYAN_1, "quest_step_talk_ryan_1");
    VARDELLO_KEY(KILL_GUARDS_1, "quest_step_kill_guards_1");
    VARDELLO_KEY(TALK_TIM_2, "quest_step_talk_tim_2");
    VARDELLO_KEY(INTERACT_MESSAGE_1, "quest_step_interact_message_1");
    VARDELLO_KEY(KILL_WORKERS_1, "quest_step_kill_workers_1");
    VARDELLO_KEY(KILL_VHS_GHOSTS_1, "quest_step_kill_vhs_ghosts_1");
    VARDELLO_KEY(TALK_RICK_3, "quest_step_talk_rick_3");
    VARDELLO_KEY(TRAIN_PLAYER_1, "quest_step_train_player_1");
    VARDELLO_KEY(KILL_BOUNCER_1, "quest_step_kill_bouncer_1");
    VARDELLO_KEY(KILL_NINJAS_1, "quest_step_kill_ninjas_1");
    VARDELLO_KEY(KILL_COMMANDOS_1, "quest_step_kill_commandos_1");
    VARDELLO_KEY(KILL_BOSS_CYBORG_1, "quest_step_kill_boss_cyborg_1");
    VARDELLO_KEY(DEFEND_CONSOLE_1, "quest_step_defend_console_1");
    VARDELLO_KEY(TALK_MAGNITRON_1, "quest_step_talk_magnitron_1");
    VARDELLO_KEY(KILL_REVENGE_1, "quest_step_kill_revenge_1");
    VARDELLO_KEY(INTERACT_DEVICE_1, "quest_step_interact_device_1");
    VARDELLO_KEY(TALK_FUNERAL_1, "quest_step_talk_funeral_1");
    VARDELLO_KEY(KILL_GUARDS_2, "quest_step_kill_guards_2");
    VARDELLO_KEY(KILL_WAVES_1, "quest_step_kill_waves_1");
    VARDELLO_KEY(KILL_BOSS_DRAGO_1, "quest_step_kill_boss_drago_1");
    VARDELLO_KEY(KILL_MAGNITRON_1, "quest_step_kill_magnitron_1");
    VARDELLO_KEY(TALK_CUTSCENE_1, "quest_step_talk_cutscene_1");
    VARDELLO_KEY(COLLECT_DIARY_1, "quest_step_collect_diary_1");
    VARDELLO_KEY(DIVE_FIGHT_1, "quest_step_dive_fight_1");
    VARDELLO_KEY(TALK_REWARD_1, "quest_step_talk_reward_1");
    VARDELLO_KEY(KILL_BOSS_ASSASSIN_1, "quest_step_kill_boss_assassin_1");
    VARDELLO_KEY(TALK_MAGNITRON_CALL_1, "quest_step_talk_magnitron_call_1");
    VARDELLO_KEY(KILL_ELITE_GHOSTS_1, "quest_step_kill_elite_ghosts_1");
    VARDELLO_KEY(KILL_BOSS_GATEKEEPER_1, "quest_step_kill_boss_gatekeeper_1");
    VARDELLO_KEY(DEFEND_ELEVATOR_1, "quest_step_defend_elevator_1");
    VARDELLO_KEY(DIVE_HUNTER_1, "quest_step_dive_hunter_1");
    VARDELLO_KEY(KILL_BOSS_RUSH_1, "quest_step_kill_boss_rush_1");
    VARDELLO_KEY(DESTROY_GENERATORS_1, "quest_step_destroy_generators_1");
    VARDELLO_KEY(KILL_MAGNITRON_PHASE1, "quest_step_kill_magnitron_phase1");
    VARDELLO_KEY(TALK_OVERLOAD_1, "quest_step_talk_overload_1");
    VARDELLO_KEY(DESTROY_STANDS_1, "quest_step_destroy_stands_1");
    VARDELLO_KEY(KILL_MAGNITRON_FINAL, "quest_step_kill_magnitron_final");
    VARDELLO_KEY(TRACE_SIGNAL_1, "quest_step_trace_signal_1");
    VARDELLO_KEY(SURVIVE_AMBUSH_1, "quest_step_survive_ambush_1");
    VARDELLO_KEY(SURVIVE_OVERLOAD_1, "quest_step_survive_overload_1");
};

/// The keys of the timer activators.
struct QuestStepActivatorNames : Consts<QuestStepActivatorNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(KILL_ENEMIES, "test_kill_enemies");
    VARDELLO_KEY(SURVIVAL_ZONE, "test_survival_zone");
    VARDELLO_KEY(HOLD_ZONE, "test_hold_zone");
};

} // namespace Vardello::Quests
