#pragma once

#include "combat/units/UnitRank.h"

#include <string_view>

/// The game's tuning, one nested table per topic. Other folders add the tables of their own topics.
namespace Vardello::Balance {

inline constexpr float PLAYER_REVIVED_HEALTH_PERCENT = 1;
inline constexpr float PLAYER_REVIVE_IMMUNITY_DURATION = 1.25f;
inline constexpr int PLAYER_STARTING_GOLD = 0;

namespace MainStatsBalance {
/// The same for every stat.
int GetMaxLevel(std::string_view statName);
} // namespace MainStatsBalance

/// Distances are in metres and times in seconds.
namespace CombatBalance {
inline constexpr float CritChancePerPoint = 0.005f;
inline constexpr float MaxCritChance = 0.95f;
inline constexpr float CritDamageBase = 1.5f;
inline constexpr float CritDamagePerPoint = 0.01f;
/// The share of its damage that a hit keeps when it is not precise.
inline constexpr float GrazeDamageMultiplier = 0.3f;
inline constexpr float EvasionCoefficient = 0.07f;
inline constexpr float EvasionExponent = 0.15f;
inline constexpr float MoveSpeedExponent = 0.115f;
inline constexpr float SplashDamageMultiplier = 0.8f;
inline constexpr float BossDamageMultiplier = 2;
inline constexpr float EliteDamageMultiplier = 1.5f;
inline constexpr float PlayerHitRadius = 4;
inline constexpr float StrikeLungeDistance = 0.75f;
inline constexpr float LungeSearchRange = 8;
inline constexpr float EnemyBodyRadius = 0.5f;
inline constexpr float TargetSwitchHysteresis = 0.25f;
inline constexpr float LungeOvershoot = 0.25f;
inline constexpr float EnemyMinAttackRadius = 3;
inline constexpr float EnemySeparationRadius = 1;
inline constexpr float StrikeHitRange = 5.5f;
inline constexpr float ReturnRadius = 10;
inline constexpr float ComboDashMaxRange = 4;
inline constexpr float ComboDashStopDist = 0.2f;
inline constexpr float ComboDashSpeed = 15;
inline constexpr float ComboDashMaxDuration = 0.35f;

/// Scales the damage that the player deals to an enemy of that rank.
float GetTagDamageMultiplier(Units::UnitRank rank);
} // namespace CombatBalance

/// The exponents of the player's power rating.
namespace PowerBalance {
inline constexpr float OffenseExponent = 0.7f;
inline constexpr float HpExponent = 0.3f;
} // namespace PowerBalance

namespace JokerBalance {
/// How many of a joker shard the wallet holds; -1, no cap, for any other currency.
int GetMaxAmount(std::string_view jokerKey);
} // namespace JokerBalance

namespace Energy {
inline constexpr float HoursToFull = 2;
/// In percent.
inline constexpr float DropChance = 100;
inline constexpr int DropMin = 1;
inline constexpr int DropMax = 3;

float GetRegenPerSecond(float energyMax, float multiplier);
/// A random amount from DropMin to DropMax.
int GetDropAmount();
} // namespace Energy

namespace MasteryBalance {
/// A combo's damage is multiplied by 1 plus this.
float GetDamageBonus(std::string_view comboKey, int level);
int GetUsesPerLevel(std::string_view comboKey);
} // namespace MasteryBalance

namespace EnemyRegenBalance {
/// In multiples of the maximum, so that an idle enemy is whole again within a frame.
inline constexpr float DefaultHpRegenPercentPerSecond = 500;
inline constexpr float MinHpRegenPerSecond = 0.25f;

float GetHpRegenPerSecond(std::string_view unitKey, float hpMax);
} // namespace EnemyRegenBalance

} // namespace Vardello::Balance
