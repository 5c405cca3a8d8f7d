/*
 * Chooses, buys and equips the player's combos, upgrades training stations, and scores stations by
 * how well they suit his combo. ComboScore is the common measure behind the ranking, the damage
 * estimate and the choice of the next attack. The two AutoUpgrade functions buy until nothing more
 * can be bought or a limit is reached, and return the number of purchases. A newly unlocked combo
 * goes into a free slot at once, while AutoEquipBestCombos rearranges all the slots.
 */
#include "devtools/autoplay/Loadout.h"

#include "combat/combos/PlayerComboSlots.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/units/PlayerController.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "engine/core/Strings.h"

namespace Vardello::Autoplay {

using Combat::PlayerComboSlots;
using Combat::RuntimeCombo;
using SlotTrainer::SlotTrainerStation;

namespace {

constexpr int MaxShoppingRounds = 200;
constexpr float HealthSymbolWorth = 0.25f;

/// Best first; equals stay in the catalogue's order.
std::vector<RuntimeCombo*> RankedCombos(const PlayerController& player)
{
    std::vector<RuntimeCombo*> combos;
    for (const auto& combo : player.combos.Items())
        if (combo->IsUnlocked())
            combos.push_back(combo.get());
    std::ranges::stable_sort(combos, std::greater(), ComboScore);
    return combos;
}

// Takes one step at most: an upgrade if the combo is unlocked, otherwise the unlocking. The result
// is added up as 0 or 1 by AutoUpgradeCombos.
bool TryImprove(PlayerController& player, RuntimeCombo& combo)
{
    if (combo.IsUnlocked())
        return combo.CanUpgrade() && combo.TryUpgrade();
    if (!combo.CanUnlock() || !combo.TryUnlock())
        return false;
    TryAutoEquip(player, combo);
    return true;
}

bool TryUpgradeOneStation()
{
    std::vector<SlotTrainerStation*> stations;
    for (SlotTrainerStation* station : SlotTrainerCache::Instance().Values())
        if (station && station->IsZoneOpen() && station->Level() < station->GetMaxLevel())
            stations.push_back(station);
    // std::ranges::max below needs at least one element.
    if (stations.empty())
        return false;
    const auto zone = [](const SlotTrainerStation* station) { return ExtractZoneNumberFromKey(station->zoneKey); };
    // The station in the highest zone is tried first. If it cannot be upgraded, any_of tries them
    // in turn and stops at the first success, so one call buys one upgrade at most.
    return std::ranges::max(stations, {}, zone)->TryUpgrade() ||
           std::ranges::any_of(stations, &SlotTrainerStation::TryUpgrade);
}

} // namespace

// Damage per second of cooldown: 40 damage and 8 s give 5. Without a cooldown the divisor is 1, so
// the score is the damage itself.
float ComboScore(const RuntimeCombo* combo)
{
    if (!combo)
        return 0;
    const float cooldown = combo->StatValue(Combat::ComboStatType::Cooldown);
    return combo->StatValue(Combat::ComboStatType::Damage) / (cooldown > 0 ? cooldown : 1);
}

// The score of the single best unlocked combo, equipped or not, and not a sum over several.
float EstimatePlayerDps(const PlayerController& player)
{
    float best = 0;
    for (const auto& combo : player.combos.Items())
        if (combo->IsUnlocked())
            best = std::max(best, ComboScore(combo.get()));
    return best;
}

RuntimeCombo* BestReadyCombo(const PlayerController& player)
{
    RuntimeCombo* best = nullptr;
    // The strict comparison leaves the earlier combo in place when two score the same.
    for (const auto& combo : player.combos.Items())
        if (combo->IsEquipped() && combo->IsUnlocked() && combo->GetCooldownRemaining() <= 0 &&
            (!best || ComboScore(combo.get()) > ComboScore(best)))
            best = combo.get();
    return best;
}

// Does not fall back on another slot: while the first is cooling down the result is null.
RuntimeCombo* FirstSlotReadyCombo(const PlayerController& player)
{
    RuntimeCombo* first = player.combos.ComboInSlot(0);
    return first && first->IsUnlocked() && first->GetCooldownRemaining() <= 0 ? first : nullptr;
}

int AutoUpgradeCombos(PlayerController& player)
{
    int purchases = 0;
    // Starting before at -1 lets the first round run. Each round offers every combo one step, and
    // the loop ends after a round without a purchase or after 200 rounds.
    for (int round = 0, before = -1; round < MaxShoppingRounds && purchases != before; ++round) {
        before = purchases;
        for (const auto& combo : player.combos.Items())
            purchases += TryImprove(player, *combo);
    }
    return purchases;
}

int AutoUpgradeStations()
{
    int purchases = 0;
    while (purchases < MaxShoppingRounds && TryUpgradeOneStation())
        ++purchases;
    return purchases;
}

int ExtractZoneNumberFromKey(std::string_view zoneKey)
{
    // Reads the digits at the end: for "zone12" the last non-digit is at 3, so parsing starts at 4
    // and gives 12. For a key of digits alone, npos + 1 wraps to 0 and the whole key is read.
    const long long number = ParseInteger(zoneKey.substr(zoneKey.find_last_not_of("0123456789") + 1)).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

bool IsSlotUsable(int slot)
{
    const PlayerComboSlots* slots = Service<PlayerComboSlots>::Get();
    // Without the slot service every slot counts as usable.
    return !slots || slots->IsSlotUnlocked(slot);
}

// Fills the first free usable slot and never displaces another combo; when there is none, the
// combo stays unequipped.
void TryAutoEquip(PlayerController& player, RuntimeCombo& combo)
{
    for (int slot = 0; slot < PlayerComboSlots::MAX_SLOTS && !combo.IsEquipped(); ++slot)
        if (IsSlotUsable(slot) && !player.combos.HasComboInSlot(slot))
            player.combos.EquipCombo(&combo, slot);
}

void AutoEquipBestCombos(PlayerController& player)
{
    const std::vector<RuntimeCombo*> ranked = RankedCombos(player);
    auto next = ranked.begin();
    for (int slot = 0; slot < PlayerComboSlots::MAX_SLOTS; ++slot) {
        // Locked slots, and those left over once the ranking is used up, are to be empty.
        RuntimeCombo* wanted = IsSlotUsable(slot) && next != ranked.end() ? *next++ : nullptr;
        if (wanted == player.combos.ComboInSlot(slot))
            continue;
        // The wanted combo leaves its old slot before it takes the new one. With B and A equipped
        // and A ranked above B, slot 0 drops both and takes A; slot 1 is then empty and takes B.
        player.combos.UnequipCombo(wanted);
        player.combos.UnequipCombo(player.combos.ComboInSlot(slot));
        player.combos.EquipCombo(wanted, slot);
    }
}

// Adds up the damage weights per technique for the first unlocked combo that has a definition.
// Strikes of Hands 1, Legs 0.5 and Hands 2 give hands 3 and legs 0.5; without such a combo all
// weights are 0.
TechniqueWeights ComputeActiveTechniqueWeights(const PlayerController& player)
{
    const auto& combos = player.combos.Items();
    const auto first =
        std::ranges::find_if(combos, [](const auto& combo) { return combo->IsUnlocked() && combo->def; });
    const auto weightOf = [&](Combat::CombatTechniques technique) {
        float weight = 0;
        for (int i = 0; first != combos.end() && i < (*first)->StrikeCount(); ++i)
            if (const Combat::Strike* strike = (*first)->GetStrike(i); strike && strike->technique == technique)
                weight += (*first)->def->strikes[i].damageWeight;
        return weight;
    };
    using enum Combat::CombatTechniques;
    return {weightOf(Hands), weightOf(Legs), weightOf(Spin), weightOf(Jump)};
}

// Each symbol on offer counts with its technique's weight, and HP with a fixed 0.25. With hands 3
// and legs 0.5, a station offering Hands twice, Legs and HP scores 6 + 0.5 + 0.25 = 6.75.
float ScoreStationForTechniques(const SlotTrainerStation& station, const TechniqueWeights& weights)
{
    const auto count = [&station](const char* symbol) {
        return static_cast<float>(std::ranges::count(station.availableSymbols, symbol));
    };
    return count("Hands") * weights.hands + count("Legs") * weights.legs + count("Spin") * weights.spin +
           count("Jump") * weights.jump + count("HP") * HealthSymbolWorth;
}

} // namespace Vardello::Autoplay
