/*
 * Draws the symbols of a spin and prices them from constant tables, so a result depends only on
 * the arguments and the random numbers. CalculateSpinResult decides which kind of spin it is, a
 * Draw function picks the symbols, and SlotSpinResult::Create derives the combo from them.
 * CalculateRewards is a second step on that result and takes the station and level, which the draw
 * does not know. Station figures come from RowOf, where a stat base of 0 marks the stat as locked.
 */
#include "economy/slot_trainer/SlotTrainerBalance.h"

#include "engine/core/Random.h"
#include "foundation/Prelude.h"

#include <cmath>

namespace Vardello::Balance::SlotTrainerBalance {

using namespace SlotTrainer;

namespace {

/// A station trains one combat stat and hit points, both from its first level.
struct StationRow {
    std::string_view key;
    int energyPerSpin;
    int goldPerMin;
    std::string_view stat;
    float statBase;
    float hpBase;
};

constexpr StationRow Stations[] = {
    {SlotStationNames::PUNCHING_BAG, 25, 5, SlotSymbolNames::HANDS, 1, 2},
    {SlotStationNames::TREADMILL, 30, 10, SlotSymbolNames::LEGS, 1, 2.5f},
    {SlotStationNames::PULL_UP_BAR, 25, 55, SlotSymbolNames::HANDS, 3, 6},
    {SlotStationNames::BENCH_PRESS, 30, 30, SlotSymbolNames::JUMP, 1, 3},
};
// An unlisted station still costs 25 energy a spin and has its upgrades priced at 5 gold a minute;
// the zero bases lock its stats.
constexpr StationRow UnknownStation{"", 25, 5, "", 0, 0};

// Only the ratio within the list drawn from matters: Hands, HP and energy add up to 1, while Legs,
// HP and energy add up to 1.45 and give Legs about 55%.
constexpr std::pair<std::string_view, float> SymbolWeights[] = {
    {SlotSymbolNames::HANDS, 0.35f}, {SlotSymbolNames::LEGS, 0.8f}, {SlotSymbolNames::SPIN, 0.8f},
    {SlotSymbolNames::JUMP, 0.8f},   {SlotSymbolNames::HP, 0.4f},   {SlotSymbolNames::ENERGY, 0.25f},
};

constexpr int MaxLevel = 10;
constexpr float GainPerLevel = 0.2f;

const StationRow& RowOf(std::string_view stationKey)
{
    const StationRow* row = std::ranges::find(Stations, stationKey, &StationRow::key);
    return row == std::end(Stations) ? UnknownStation : *row;
}

/// What one symbol of the stat pays at the level.
float SymbolReward(std::string_view stationKey, int level, std::string_view stat)
{
    return IsStatUnlocked(stationKey, level, stat) ? GetStationStatBase(stationKey, stat) * GetLevelMultiplier(level)
                                                   : 0;
}

template <class AmountOf>
StatDepend ForEachStat(AmountOf amountOf)
{
    return StatDepend::Create(amountOf(SlotSymbolNames::HANDS), amountOf(SlotSymbolNames::LEGS),
                              amountOf(SlotSymbolNames::SPIN), amountOf(SlotSymbolNames::JUMP),
                              amountOf(SlotSymbolNames::HP));
}

float Roll(const Dice& dice)
{
    return Clamp01(dice.next01 ? dice.next01() : Random().Value());
}

Symbols Without(Symbols symbols, std::string_view a, std::string_view b = {})
{
    std::erase_if(symbols, [&](const std::string& symbol) { return symbol == a || symbol == b; });
    return symbols;
}

std::string PickUniformly(const Symbols& symbols, const Dice& dice)
{
    return symbols[NextIndex(static_cast<int>(symbols.size()), dice)];
}

SlotSpinResult DrawJackpot(const Symbols& symbols, const Dice& dice)
{
    const std::string symbol = PickJackpotStatSymbol(symbols, dice);
    return SlotSpinResult::Create(symbol, symbol, symbol);
}

SlotSpinResult DrawPair(const Symbols& symbols, const Dice& dice)
{
    // The pair's symbol is drawn by weight, the odd one with equal chance. With a single symbol in
    // the list the odd one repeats it, and Create then reports a jackpot.
    const std::string pair = CalculateResultSymbol(symbols, dice);
    const std::string odd = PickDifferentSymbol(symbols, pair, {}, dice);
    std::array reels{pair, pair, pair};
    reels[NextIndex(3, dice)] = odd;
    return SlotSpinResult::Create(reels[0], reels[1], reels[2]);
}

SlotSpinResult DrawDifferent(const Symbols& symbols, const Dice& dice)
{
    const std::string first = CalculateResultSymbol(symbols, dice);
    const std::string second = PickDifferentSymbol(symbols, first, {}, dice);
    // The third pick excludes both earlier ones. With just two different symbols in the list
    // nothing is left, so it repeats one of them and the spin counts as a pair.
    return SlotSpinResult::Create(first, second, PickDifferentSymbol(symbols, first, second, dice));
}

} // namespace

int GetEnergyCost(std::string_view stationKey)
{
    return RowOf(stationKey).energyPerSpin;
}

int GetMaxLevel(std::string_view /*stationKey*/)
{
    return MaxLevel;
}

int GetStationGoldPerMin(std::string_view stationKey)
{
    return RowOf(stationKey).goldPerMin;
}

float GetStationStatBase(std::string_view stationKey, std::string_view statSymbol)
{
    const StationRow& row = RowOf(stationKey);
    if (statSymbol == SlotSymbolNames::HP)
        return row.hpBase;
    return statSymbol == row.stat ? row.statBase : 0;
}

int GetUnlockLevel(std::string_view stationKey, std::string_view statSymbol)
{
    return GetStationStatBase(stationKey, statSymbol) > 0 ? 0 : NeverUnlocked;
}

int GetHandsUnlockLevel(std::string_view stationKey)
{
    return GetUnlockLevel(stationKey, SlotSymbolNames::HANDS);
}

int GetLegsUnlockLevel(std::string_view stationKey)
{
    return GetUnlockLevel(stationKey, SlotSymbolNames::LEGS);
}

int GetSpinUnlockLevel(std::string_view stationKey)
{
    return GetUnlockLevel(stationKey, SlotSymbolNames::SPIN);
}

int GetJumpUnlockLevel(std::string_view stationKey)
{
    return GetUnlockLevel(stationKey, SlotSymbolNames::JUMP);
}

int GetHpUnlockLevel(std::string_view stationKey)
{
    return GetUnlockLevel(stationKey, SlotSymbolNames::HP);
}

bool IsStatUnlocked(std::string_view stationKey, int level, std::string_view statKey)
{
    // Energy has no base in a station's row, so GetUnlockLevel would call it locked.
    const int unlockLevel = statKey == SlotSymbolNames::ENERGY ? 0 : GetUnlockLevel(stationKey, statKey);
    // NeverUnlocked is -1, which a level of 0 or more would pass, hence the separate test.
    return unlockLevel != NeverUnlocked && level >= unlockLevel;
}

float GetLevelMultiplier(int level)
{
    return 1 + GainPerLevel * static_cast<float>(level - 1);
}

StatDepend GetReward(std::string_view stationKey, int level)
{
    return ForEachStat([&](std::string_view stat) { return SymbolReward(stationKey, level, stat); });
}

Cost GetPrice(std::string_view stationKey, int level)
{
    // Levels up to 2 cost the same, the first upgrade. Level 4 has 2 upgrades before it: 3 * 1.9 *
    // 1.9 = 10.83 rounds to 11 minutes, and at 55 gold a minute the 605 becomes 610.
    const int upgradesBefore = std::max(level, 2) - 2;
    const double minutes = std::floor(UpgradeBaseFarmMin * std::pow(double{UpgradeGrowthFactor}, upgradesBefore) + 0.5);
    return Cost::Gold(RoundToSignificant(minutes * GetStationGoldPerMin(stationKey), 2));
}

int RoundToSignificant(double raw, int significantFigures)
{
    if (raw <= 0)
        return 0;
    // The scale is the place value of the last figure kept: 605 with 2 figures gives 10, and 60.5
    // rounds up to 61 tens. The logarithm needs the check above, as it has no value at 0 or below.
    const double scale = std::pow(10.0, std::floor(std::log10(raw)) - (significantFigures - 1));
    return TruncateToInt(scale * std::floor(raw / scale + 0.5));
}

float GetComboMultiplier(SlotComboType comboType)
{
    switch (comboType) {
    case SlotComboType::Pair:
        return PairMultiplier;
    case SlotComboType::Triple:
        return TripleMultiplier;
    case SlotComboType::StatJackpot:
        return JackpotMultiplier;
    default:
        return 1;
    }
}

bool IsJackpot(SlotComboType comboType)
{
    return comboType == SlotComboType::StatJackpot || comboType == SlotComboType::EnergyJackpot;
}

void CalculateRewards(SlotSpinResult& result, std::string_view stationKey, int level)
{
    const auto count = [&](std::string_view symbol) { return static_cast<float>(result.Count(symbol)); };
    result.comboMultiplier = GetComboMultiplier(result.comboType);
    // The combo multiplies the odd symbol as well. At level 1 of the punching bag, two Hands and
    // one HP pay 1 * 2 * 1.5 = 3 and 2 * 1 * 1.5 = 3.
    result.reward = ForEachStat([&](std::string_view stat) {
        return SymbolReward(stationKey, level, stat) * count(stat) * result.comboMultiplier;
    });
    // The combo multiplier does not apply to energy: a pair restores 2, three restore the flat 50.
    result.energyRestore = result.comboType == SlotComboType::EnergyJackpot
                               ? EnergyJackpotAmount
                               : count(SlotSymbolNames::ENERGY) * EnergyRestorePerSymbol;
}

float GetSymbolWeight(std::string_view symbolKey)
{
    for (const auto& [symbol, weight] : SymbolWeights)
        if (symbol == symbolKey)
            return weight;
    return 0;
}

std::string CalculateResultSymbol(const Symbols& availableSymbols, float roll01)
{
    if (availableSymbols.empty())
        return SlotSymbolNames::ENERGY;

    float total = 0;
    for (const std::string& symbol : availableSymbols)
        total += GetSymbolWeight(symbol);

    // With Hands, HP and energy the total is 1, so a roll of 0.5 aims at 0.5: Hands reaches 0.35
    // and HP 0.75, and HP is drawn.
    const float target = total * Clamp01(roll01);
    float reached = 0;
    for (const std::string& symbol : availableSymbols) {
        const float weight = GetSymbolWeight(symbol);
        reached += weight;
        // Without the weight test a roll of 0 would land on a leading symbol of weight 0.
        if (weight > 0 && target <= reached)
            return symbol;
    }
    // Reached when no symbol in the list has a weight.
    return availableSymbols.front();
}

std::string CalculateResultSymbol(const Symbols& availableSymbols, const Dice& dice)
{
    return CalculateResultSymbol(availableSymbols, Roll(dice));
}

std::string PickJackpotStatSymbol(const Symbols& symbols, const Dice& dice)
{
    const Symbols stats = Without(symbols, SlotSymbolNames::ENERGY);
    return stats.empty() ? SlotSymbolNames::ENERGY : PickUniformly(stats, dice);
}

std::string PickDifferentSymbol(const Symbols& symbols, std::string_view excludeA, std::string_view excludeB,
                                const Dice& dice)
{
    const Symbols others = Without(symbols, excludeA, excludeB);
    return others.empty() ? CalculateResultSymbol(symbols, dice) : PickUniformly(others, dice);
}

int NextIndex(int count, const Dice& dice)
{
    if (count < 2)
        return 0;
    // The clamp keeps the result a valid index whatever a supplied nextInt returns.
    return Clamp(dice.nextInt ? dice.nextInt(count) : Random().Range(0, count), 0, count - 1);
}

SlotSpinResult CalculateSpinResult(const Symbols& availableSymbols, bool forceJackpot, const Dice& dice)
{
    if (forceJackpot)
        return DrawJackpot(availableSymbols, dice);
    // One roll picks the kind: below 0.02 a jackpot, from there to 0.27 a pair, above that
    // different symbols. A forced jackpot skips this roll and so takes one number fewer from the
    // dice than a rolled one.
    const float band = Roll(dice);
    if (band < JackpotChance)
        return DrawJackpot(availableSymbols, dice);
    if (band < JackpotChance + PairChance)
        return DrawPair(availableSymbols, dice);
    return DrawDifferent(availableSymbols, dice);
}

} // namespace Vardello::Balance::SlotTrainerBalance
