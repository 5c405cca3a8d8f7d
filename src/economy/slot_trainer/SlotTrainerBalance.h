#pragma once

#include "economy/slot_trainer/SlotNames.h"
#include "economy/slot_trainer/SlotSpinResult.h"
#include "economy/wallet/Cost.h"

#include <functional>

/// The gym's slot machine without its station: odds, rewards and prices. An unknown station key pays nothing.
namespace Vardello::Balance::SlotTrainerBalance {

inline constexpr float PairMultiplier = 1.5f;
inline constexpr float TripleMultiplier = 2;
inline constexpr float JackpotMultiplier = 3;
inline constexpr float JackpotChance = 0.02f;
inline constexpr float PairChance = 0.25f;
inline constexpr float EnergyRestorePerSymbol = 1;
inline constexpr float EnergyJackpotAmount = 50;
inline constexpr int GuaranteedJackpotEvery = 100;
/// The first upgrade costs so many minutes of the station's gold income; each further one that much more.
inline constexpr double UpgradeBaseFarmMin = 3;
inline constexpr float UpgradeGrowthFactor = 1.9f;
inline constexpr int NeverUnlocked = -1;

using Symbols = std::vector<std::string>;

// Stations

int GetEnergyCost(std::string_view stationKey);
int GetMaxLevel(std::string_view stationKey);
int GetStationGoldPerMin(std::string_view stationKey);
/// The experience that one symbol of the stat pays at level 1.
float GetStationStatBase(std::string_view stationKey, std::string_view statSymbol);
/// The station level from which the stat's symbol takes part, or NeverUnlocked.
int GetUnlockLevel(std::string_view stationKey, std::string_view statSymbol);
/// The same for each stat.
int GetHandsUnlockLevel(std::string_view stationKey);
int GetLegsUnlockLevel(std::string_view stationKey);
int GetSpinUnlockLevel(std::string_view stationKey);
int GetJumpUnlockLevel(std::string_view stationKey);
int GetHpUnlockLevel(std::string_view stationKey);
/// Energy counts as unlocked everywhere.
bool IsStatUnlocked(std::string_view stationKey, int level, std::string_view statKey);
float GetLevelMultiplier(int level);
/// What one symbol of each stat pays at the level.
StatDepend GetReward(std::string_view stationKey, int level);
/// The gold price of reaching the level.
Cost GetPrice(std::string_view stationKey, int level);
/// Ties round up; 0 for a value that is not above 0.
int RoundToSignificant(double raw, int significantFigures);

// Rewards

float GetComboMultiplier(SlotTrainer::SlotComboType comboType);
bool IsJackpot(SlotTrainer::SlotComboType comboType);
/// Fills the result's multiplier, reward and energy.
void CalculateRewards(SlotTrainer::SlotSpinResult& result, std::string_view stationKey, int level);

// The draw

/// Where a draw gets its random numbers; an empty function stands for the engine's stream.
struct Dice {
    /// In [0, 1].
    std::function<float()> next01;
    /// In [0, n).
    std::function<int(int)> nextInt;
};

/// 0 for an unknown symbol.
float GetSymbolWeight(std::string_view symbolKey);
/// The symbol on which a roll in [0, 1] falls, by weight; energy for an empty list.
std::string CalculateResultSymbol(const Symbols& availableSymbols, float roll01);
std::string CalculateResultSymbol(const Symbols& availableSymbols, const Dice& dice = {});
/// Any stat symbol, with equal chance; energy when there is none.
std::string PickJackpotStatSymbol(const Symbols& symbols, const Dice& dice = {});
/// Any symbol but the two, with equal chance; a weighted pick among all when none is left.
std::string PickDifferentSymbol(const Symbols& symbols, std::string_view excludeA, std::string_view excludeB,
                                const Dice& dice = {});
/// In [0, count); draws nothing when there is no choice.
int NextIndex(int count, const Dice& dice = {});
/// One unpriced spin: a jackpot, a pair or three different symbols. An empty list spins energy alone.
SlotTrainer::SlotSpinResult CalculateSpinResult(const Symbols& availableSymbols, bool forceJackpot,
                                                const Dice& dice = {});

} // namespace Vardello::Balance::SlotTrainerBalance
