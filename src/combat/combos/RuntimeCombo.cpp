/*
 * Runs one copy of a combo: its saved progress, its stats, its price and its cooldown. Initialize
 * creates the progression, and its presence is what tells a player's combo from an enemy's:
 * getters fall back to defaults or to the balance without it, while setters throw. Changes to
 * level or mastery go through NotifyStatsChanged, which makes the stats recompute before listeners
 * hear of it. Payments go through the wallet of the registered player, so nothing can be bought
 * while there is none.
 */
#include "combat/combos/RuntimeCombo.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/PlayerComboSlots.h"
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello::Combat {

namespace ComboBalance = Balance::ComboBalance;
using Stats::StatType;

namespace {

constexpr int NoSlot = -1;

bool CanPay(const Cost& cost)
{
    const PlayerController* player = Service<PlayerController>::Get();
    return player && player->wallet->CanSpend(cost);
}

bool Pay(const Cost& cost)
{
    PlayerController* player = Service<PlayerController>::Get();
    return player && player->wallet->Spend(cost);
}

} // namespace

/// What only the player's combos have.
struct RuntimeCombo::Progression {
    // The combo's key is part of each save name: "jab" keeps its level under "combo_jab_level".
    // Renaming a key therefore starts its progress afresh. Levels and tiers count from 1.
    explicit Progression(const std::string& key)
        : unlocked("combo_" + key + "_unlocked", false), level("combo_" + key + "_level", 1),
          tier("combo_" + key + "_tier", 1), equippedIndex("combo_" + key + "_equipped_index", NoSlot), mastery(key),
          stats(ComboStatTypeUtils::GetOutputType)
    {
    }

    Savable<bool> unlocked;
    Savable<int> level;
    Savable<int> tier;
    Savable<int> equippedIndex;
    ComboMastery mastery;
    Stats::StatContainer<ComboStatType> stats;
};

RuntimeCombo::RuntimeCombo(std::shared_ptr<const Combo> def) : def(std::move(def)) {}

// Defined here because the header only declares Progression, and unique_ptr needs the full type to
// delete it.
RuntimeCombo::~RuntimeCombo() = default;

void RuntimeCombo::Initialize()
{
    // Comes first, as RegisterStats uses Stats(), which is null until the progression exists.
    progression = std::make_unique<Progression>(Key());
    progression->mastery.OnLevelUp.Subscribe(*this, &RuntimeCombo::NotifyStatsChanged);
    RegisterStats();
}

void RuntimeCombo::RegisterStats()
{
    // Looks the player up at each evaluation, so the combo can be initialised before the player
    // exists; until then the bonus is 0.
    const auto techniqueBonus = [this] {
        const PlayerController* player = Service<PlayerController>::Get();
        return player ? ComboBalance::CalculateTechniqueBonus(def.get(), player->stats) : 0;
    };
    const auto masteryFactor = [this](int levelsAhead) {
        return [this, levelsAhead] {
            // A mastery bonus of 0.2 gives a factor of 1.2. The argument shifts the level, so the
            // same code yields the present factor and the one a level ahead.
            return 1 + Balance::MasteryBalance::GetDamageBonus(Key(), Mastery()->Level() + levelsAhead);
        };
    };
    const auto baseDamage = [this] { return GetBaseDamage(); };
    const auto baseCooldown = [this] { return ComboBalance::GetComboCooldown(def.get()); };

    // The modifiers are functions, not numbers, so that a recomputation reads the level, mastery
    // and player stats of that moment. They capture this, which is sound because the stats belong
    // to the combo.
    auto& damage = Stats()->GetOrCreateStat(ComboStatType::Damage);
    damage.AddModifier(StatType::Base, baseDamage, "Combo", "COMBO_BASE_DMG");
    damage.AddModifier(StatType::Flat, techniqueBonus, "Technique", "TECHNIQUE_BONUS");
    damage.AddModifier(StatType::PercentMult, masteryFactor(0), masteryFactor(1), "Mastery", "MASTERY_DMG");
    auto& cooldown = Stats()->GetOrCreateStat(ComboStatType::Cooldown);
    cooldown.AddModifier(StatType::Base, baseCooldown, "Combo", "COMBO_BASE_CD");
}

void RuntimeCombo::NotifyStatsChanged()
{
    // Saved values are not observed, so the stats cannot notice a new level by themselves.
    OwnProgression().stats.InvalidateAll();
    OnChanged.Raise();
}

RuntimeCombo::Progression& RuntimeCombo::OwnProgression() const
{
    if (!progression)
        throw std::logic_error("The combo '" + Key() + "' is not the player's");
    return *progression;
}

const std::string& RuntimeCombo::Key() const
{
    // Gives the returned reference something lasting to refer to when there is no definition.
    static const std::string none;
    return def ? def->key : none;
}

bool RuntimeCombo::IsUnlocked() const
{
    return progression && progression->unlocked.Value();
}

int RuntimeCombo::Level() const
{
    // With a highest level of 20, a saved 35 reads as 20 and a saved 0 as 1. The save itself is
    // left as it is.
    return progression ? Clamp(progression->level.Value(), 1, MaxLevel()) : 1;
}

int RuntimeCombo::Tier() const
{
    return progression ? Clamp(progression->tier.Value(), 1, ComboBalance::GetComboMaxTier(def.get())) : 1;
}

int RuntimeCombo::EquippedIndex() const
{
    const int slot = progression ? progression->equippedIndex.Value() : NoSlot;
    // Slots run from 0 to 4, so a saved 7 reads as unequipped.
    return slot >= 0 && slot < PlayerComboSlots::MAX_SLOTS ? slot : NoSlot;
}

ComboMastery* RuntimeCombo::Mastery() const
{
    return progression ? &progression->mastery : nullptr;
}

Stats::StatContainer<ComboStatType>* RuntimeCombo::Stats() const
{
    return progression ? &progression->stats : nullptr;
}

float RuntimeCombo::StatValue(ComboStatType type) const
{
    return progression ? static_cast<float>(progression->stats.GetOrCreateStat(type).Value()) : 0;
}

void RuntimeCombo::Equip(int slot)
{
    // Stored unchecked; EquippedIndex does the range check when reading.
    OwnProgression().equippedIndex.SetValue(slot);
}

void RuntimeCombo::Unequip()
{
    if (IsEquipped())
        Equip(NoSlot);
}

Cost RuntimeCombo::UnlockCost() const
{
    return ComboBalance::GetUnlockCost(def.get());
}

Cost RuntimeCombo::UpgradeCost() const
{
    return ComboBalance::GetUpgradeCost(def.get(), Level(), Tier());
}

int RuntimeCombo::MaxLevel() const
{
    // Uses the highest tier, not the current one, so a low tier does not limit upgrades.
    return ComboBalance::GetComboMaxLevel(def.get(), ComboBalance::GetComboMaxTier(def.get()));
}

bool RuntimeCombo::CanUnlock() const
{
    return !IsUnlocked() && CanPay(UnlockCost());
}

bool RuntimeCombo::CanUpgrade() const
{
    return Level() < MaxLevel() && CanPay(UpgradeCost());
}

bool RuntimeCombo::TryUnlock()
{
    // Payment comes first, so a failed one leaves the combo locked.
    if (!Pay(UnlockCost()))
        return false;
    HardUnlock();
    return true;
}

void RuntimeCombo::HardUnlock()
{
    // The flag is set before the two events so that listeners already see the combo unlocked. An
    // unlocked combo is not filtered out; calling this again raises both once more.
    OwnProgression().unlocked.SetValue(true);
    OnChanged.Raise();
    RaisePlayerAnyUnlocked(*this);
}

bool RuntimeCombo::TryUpgrade()
{
    // The level is tested first, so nothing is charged at the maximum.
    if (Level() >= MaxLevel() || !Pay(UpgradeCost()))
        return false;
    // Builds on the clamped level: a saved 0 reads as 1 and becomes 2.
    OwnProgression().level.SetValue(Level() + 1);
    NotifyStatsChanged();
    return true;
}

void RuntimeCombo::MaxLevelAndTierCheats()
{
    OwnProgression().tier.SetValue(ComboBalance::GetComboMaxTier(def.get()));
    OwnProgression().level.SetValue(MaxLevel());
    // One call after both writes, so listeners do not see the new tier with the old level.
    NotifyStatsChanged();
}

float RuntimeCombo::GetDamage(const MainStatsXP& mainStats) const
{
    // For a player's combo the argument is ignored; the technique modifier reads the stats of the
    // registered player instead.
    return progression ? StatValue(ComboStatType::Damage) : ComboBalance::GetComboDamage(def.get(), Level(), mainStats);
}

float RuntimeCombo::GetBaseDamage() const
{
    return def ? def->GetBaseDmg(Level()) : 0;
}

float RuntimeCombo::GetNextDamage(const MainStatsXP& mainStats) const
{
    return ComboBalance::GetComboDamage(def.get(), Level() + 1, mainStats);
}

ComboBalance::TechniqueBreakdown RuntimeCombo::GetDamageBreakdown(const MainStatsXP& mainStats) const
{
    return ComboBalance::CalculateTechniqueBreakdown(def.get(), mainStats);
}

float RuntimeCombo::GetBaseCooldown() const
{
    return progression ? StatValue(ComboStatType::Cooldown)
                       : static_cast<float>(ComboBalance::GetComboCooldown(def.get()));
}

float RuntimeCombo::GetDuration() const
{
    return ComboBalance::GetTotalDuration(def.get());
}

float RuntimeCombo::GetRarityMultiplier() const
{
    return ComboBalance::GetRarityMultiplier(ComboBalance::GetComboRarity(def.get()));
}

float RuntimeCombo::GetDps(const MainStatsXP& mainStats) const
{
    constexpr float ShortestDuration = 0.01f;
    // The floor prevents a division by zero: 50 damage with no duration counts as 50 / 0.01 =
    // 5000.
    return GetDamage(mainStats) / std::max(ShortestDuration, GetDuration());
}

bool RuntimeCombo::Ready() const
{
    // The ready time starts at 0, so a new combo can be used at once.
    return Time::PreciseNow(Clock::Scaled) >= nextReadyAt;
}

void RuntimeCombo::StartCooldown()
{
    // Stores a moment, not a countdown: started at 100 with 8 seconds, it is ready at 108, and at
    // 103 there are 5 left. A later change of the cooldown stat does not alter a running cooldown.
    nextReadyAt = Time::PreciseNow(Clock::Scaled) + GetBaseCooldown();
}

float RuntimeCombo::GetCooldownRemaining() const
{
    return static_cast<float>(std::max(0.0, nextReadyAt - Time::PreciseNow(Clock::Scaled)));
}

Event<RuntimeCombo&>& RuntimeCombo::OnPlayerAnyUnlocked()
{
    // One event shared by the player's combos, so a listener such as PlayerComboSlots needs no
    // particular combo to subscribe to.
    return Global<Event<RuntimeCombo&>>();
}

} // namespace Vardello::Combat
