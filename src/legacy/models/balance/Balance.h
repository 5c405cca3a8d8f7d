#pragma once

#include "legacy/core/Price.h"
#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/balance/CrowdMember.h"

#include <cstdint>

namespace Content::Scripts::Balance {

using Utils::Price;

/// The tuning of the older models, in code: one table per topic. Nothing of it changes while the game runs. A key
/// selects a row only when it equals the row's key exactly; any other key gets the getter's fallback.
struct Balance {
    struct Currencies {
        /// "coin" only: the largest finite cap. Throws ArgumentOutOfRangeError "invalid key" for any other key.
        static BaseStatList GetCurrenciesBaseStats(std::string_view key);
    };

    struct Items {
        /// The highest level of an item that has just been gained.
        static constexpr std::int32_t NEW_ITEM_MAX_LEVEL = 5;

        static Price GetUpgradePrice(std::int32_t level);
        static std::int32_t GetDefaultMaxLevel();
        /// The health that an item of the level adds to its wearer; every item the same.
        static AppliedParameters GetUnitAppliedParameters(std::string_view itemKey, std::int32_t level);
    };

    struct Combos {
        static Price GetUpgradePrice(std::int32_t level);
        static std::int32_t GetDefaultMaxLevel();
        /// The combo's cooldown; 2 s for a key without a row.
        static BaseStatList GetCombosBaseStats(std::string_view key);
        static float GetManaCostUsage(std::string_view key);
        /// A new random delay in [0.3, 1.5] s before a non-player unit attacks, at every read.
        static float GetAlertDuration();
    };

    struct Constructions {
        /// The energy that one rest in the bed costs.
        static float GetRestCost(std::int32_t level);
        /// The coins that one exchange at the doctor costs.
        static Price GetDoctorPrice(std::int32_t level);
        /// The energy that one exchange at the doctor gives.
        static float GetDoctorReward(std::int32_t level);
        /// The price of the step from the level to the next.
        static Price GetUpgradePrice(std::string_view constructionKey, std::int32_t level);
        static std::int32_t GetInitialLevel(std::string_view constructionKey);
        static std::int32_t GetMaxLevel(std::string_view constructionKey);
    };

    struct Trainings {
        static BaseStatList GetBaseTrainingStats(std::string_view key);
        /// Seconds of one training.
        static float GetDuration(std::string_view trainingKey);
        /// The cap of the training's all-time progress.
        static float GetMaxProgress(std::string_view trainingKey);
        /// Energy per second.
        static float GetPricePerSecond(std::string_view trainingKey, float allProgress);
        /// The experience that a finished training grants.
        static float GetTrainingExpFinalValue(std::string_view key, float allProgress);
        /// Coins per training at an upgrade level.
        static double GetTestTrainingReward(float level, std::string_view key);
        /// The cook's rank at the kitchen upgrade's level: a cook at level 1, up to grand master chef from level 5.
        static std::string GetKitchenRankByLevel(std::int32_t level);
    };

    struct Units {
        static constexpr std::int32_t MAX_PLAYER_HEALTH = 4000;

        /// Twenty tuples, the same stats in the same order for every unit kind.
        static BaseStatList GetSpecificBaseStatsForAllUnits(std::string_view key);
        /// Health and mana.
        static BaseStatList GetUnitBaseStats(std::string_view key);
    };

    struct Energy {
        static BaseStatList GetEnergyBaseStats();
    };

    struct Upgrades {
        static AppliedParameters GetUnitAppliedParameters(std::string_view upgradeKey, std::int32_t level);
        static AppliedParameters GetComboAppliedParameters(std::string_view upgradeKey, std::int32_t level);
        /// Empty for a key without a row.
        static AppliedParameters GetEnergyAppliedParameters(std::string_view upgradeKey, std::int32_t level);
        static AppliedParameters GetTrainingAppliedParameters(std::string_view upgradeKey, std::int32_t level);
        /// The price of raising the upgrade from the level. Throws ArgumentOutOfRangeError for a key without a row
        /// and std::out_of_range for a level outside 0 to 4.
        static Price GetPrice(std::string_view key, std::int32_t level);
        static float GetReqExpToNextLevel(std::string_view key, std::int32_t level);
        static std::int32_t RequiredConstructionLevelToUnlock(std::string_view upgradeKey);
        static std::int32_t GetInitialLevel(std::string_view upgradeKey);
        /// The caps that the upgrade reaches as its construction grows; a new list, empty without a row.
        static std::vector<std::int32_t> GetUpgradeMaxLevels(std::string_view upgradeKey);

    private:
        static float GetLevelDependence(std::int32_t level);
    };

    struct Buffs {
        static BaseStatList GetBuffsBaseStats(std::string_view key);
    };

    struct Player {
        static constexpr float ESCAPE_TIMER_THRESHOLD_DURATION = 1.5f;
    };

    struct QuestSteps {
        static float GetGoal(std::string_view key);
    };

    /// The tuning of the crowd of enemies around the player: who may attack at once, and how close the rest keep.
    struct Crowd {
        /// Members ranked in one frame.
        static constexpr std::int32_t UNITS_PER_FRAME = 20;
        static constexpr float POSITION_RECALCULATE_INTERVAL = 0.25f;
        static constexpr float ALLY_AVOIDANCE_RADIUS = 2.0f;
        static constexpr float TARGET_AVOIDANCE_RADIUS = 1.5f;
        static constexpr float ATTACK_THRESHOLD_DISTANCE_FACTOR = 0.3f;
        static constexpr float RETURN_THRESHOLD_DISTANCE_FACTOR = 0.4f;
        /// The least distance between two attackers.
        static constexpr float MIN_ATTACKER_DISTANCE = 3.0f;
        static constexpr float MIN_ATTACKER_DURATION = 1.5f;
        static constexpr float INNER_RADIUS_BUFFER = 2.0f;
        /// How far outside the target's reach a waiting member keeps, and inside the outer radius.
        static constexpr float RING_MARGIN = 0.5f;
        /// The spread in degrees of a waiting member's new place around its bearing, and how far past the target a
        /// way to it is checked for crossing him.
        static constexpr float BEARING_SPREAD = 45, LOOK_AHEAD = 2;
        /// How far a nearby ally, and a nearby fellow attacker, push a member's planned place away.
        static constexpr float ALLY_PUSH = 0.3f, ATTACKER_PUSH = 0.5f;
        /// The priority below which a member outside the inner ring is no candidate at all.
        static constexpr float NEGLIGIBLE_PRIORITY = 0.01f;
        /// What an attacker's priority must keep to stay one: this share of the crowd's average, kept between the
        /// least and the most, and raised for the near by RETURN_THRESHOLD_DISTANCE_FACTOR.
        static constexpr float RETURN_THRESHOLD_SHARE = 0.5f, MIN_RETURN_THRESHOLD = 0.1f, MAX_RETURN_THRESHOLD = 0.3f;
        /// What a member's priority must reach to join the attackers: this share of the average, kept between the
        /// least and the most, scaled from NEAR_ATTACK_THRESHOLD_SCALE for the nearest and raised for the far by
        /// ATTACK_THRESHOLD_DISTANCE_FACTOR.
        static constexpr float ATTACK_THRESHOLD_SHARE = 0.9f, MIN_ATTACK_THRESHOLD = 0.3f, MAX_ATTACK_THRESHOLD = 0.6f;
        static constexpr float NEAR_ATTACK_THRESHOLD_SCALE = 0.8f;

        /// The ring within which attackers strike: the target's attack distance.
        static float GetInnerRadius(const ICrowdMember& crowdTarget);
        /// The ring within which the crowd gathers; the same for every target.
        static float GetOuterRadius(const ICrowdMember& crowdTarget);
        /// How strongly the member claims a place among the target's attackers, in [0, 1]: 1 while it attacks, 0
        /// while none of its combos may be used on the target, else a blend of closeness, health, weight, rest and
        /// waiting, lowered for the badly hurt and the far. The warm-up bonus goes to the last chosen attackers.
        static float GetCrowdMemberPriority(const ICrowdMember& target, const ICrowdMember& self, bool isWarmUp);

    private:
        static constexpr float DISTANCE = 0.15f;
        static constexpr float HEALTH = 0.5f;
        static constexpr float UNIT_TYPE = 0.1f;
        static constexpr float LAST_ATTACK = 0.05f;
        static constexpr float WARMUP = 0.05f;
        static constexpr float COMBO_AVAILABLE = 0.15f;
    };

    /// The tuning of a fight that every unit shares: how long a unit is out of reach, how long a body lies, what a
    /// blow does to the props around, and how soon an enemy joins in.
    struct Fight {
        /// Seconds that a counter or an interrupt keeps the unit out of reach at most; the strike's end lifts it
        /// sooner.
        static constexpr float ANSWERED_HIT_INVINCIBILITY = 1.5f;
        /// Seconds that a dead enemy lies before it goes back to its pool.
        static constexpr float DISAPPEARING_TIME = 3;
        /// How a body with a ragdoll falls: an enemy is thrown by the blow's velocity times the hit's ragdoll force
        /// times ENEMY_FALL_PUSH and spun by ENEMY_FALL_SPIN; the player by the blow's velocity times a share drawn
        /// between the least and the most. Both are lifted by FALL_UPWARD, at the ragdoll's FALL_STRENGTH.
        static constexpr float ENEMY_FALL_PUSH = 3, ENEMY_FALL_SPIN = 0.15f;
        static constexpr float MIN_PLAYER_FALL_PUSH = 0.7f, MAX_PLAYER_FALL_PUSH = 1.1f;
        static constexpr float FALL_UPWARD = 0.2f, FALL_STRENGTH = 1;
        /// The burst that the player's hit sets off among the props around the unit it lands on: its radius in
        /// metres and the least and most push.
        static constexpr float PROPS_BURST_RADIUS = 5, PROPS_BURST_MIN_POWER = 4, PROPS_BURST_MAX_POWER = 10;
        /// Seconds, drawn anew each time, between an enemy's spotting the player and its joining the fight.
        static constexpr float MIN_AGGRESSION_DELAY = 0.3f, MAX_AGGRESSION_DELAY = 0.5f;
    };

    /// The tuning of a camp's enemies coming back.
    struct Camps {
        /// Seconds between two enemies of a camp that come back together, and the longest wait of the last one.
        static constexpr float SPAWN_STAGGER = 0.2f, LONGEST_SPAWN_STAGGER = 2;
        /// The least distance between a new enemy's spot and a living enemy of the camp, and the share of the spawn
        /// radius inside which none appears.
        static constexpr float ELBOWROOM = 2, INNER_RING_SHARE = 0.25f;
    };

    /// The tuning of the pickups that a dead enemy drops.
    struct Loot {
        /// The least and most distance in metres at which a pickup lands from the body.
        static constexpr float MIN_DROP_DISTANCE = 1.5f, MAX_DROP_DISTANCE = 3;
    };

    struct Shield {
        static constexpr float ACTIVE_SHIELD_TIME = 1.0f;
        /// The defence that a raised shield holds, whatever the shield's own.
        static constexpr float ACTIVE_SHIELD_DEFENCE = 99;

        static BaseStatList GetBaseStats();
    };
};

} // namespace Content::Scripts::Balance
