/*
 * Derives an upgrade's level cap, lock and availability from its level, its building and the
 * player's currency, and raises the level in two ways. AddExp climbs through DoLevelUp, while
 * TryUpgrade pays for the level; both end in OnLevelRaised, which shows the level-up and grants
 * the reward combo. The bonuses for units, combos, trainings and energy are read once in
 * OnInitialize and then put on or taken off as the lock changes.
 */
#include "legacy/models/upgrades/UpgradesModel.h"

#include "foundation/util/FloatingTextHelper.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/core/UserDataService.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/effects/TimedEffectsModel.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"

#include <fmt/format.h>

#include <optional>

namespace Content::Scripts::DataModels {

namespace {

using UpgradeTable = Balance::Balance::Upgrades;
using Condition = UpgradeUnlockCondition::UpgradeUnlockConditionType;

constexpr Engine::Color LevelUpColor{1, 0.92156863f, 0.015686275f, 1};

} // namespace

UpgradeModel::UpgradeModel(Engine::Lifetime lifetime, std::shared_ptr<const UpgradeEntry> entry,
                           std::shared_ptr<UpgradeData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      level(lifetime, [this] { return Data().Level->Value(); }), exp(lifetime, [this] { return Data().Exp->Value(); }),
      construction(lifetime,
                   [this] { return Utils::Service<ConstructionsModel>::Require().TryGet(ConstructionKey()); }),
      maxLevel(lifetime,
               [this] {
                   // A building below the required level caps the upgrade at 0; from that level on
                   // the cap rises in steps. Without a building the last cap holds from the start.
                   if (Construction())
                       return ConstructionLevel() < RequiredConstructionLevelToUnlock() ? 0 : CalcMaxUpgradeLvl();
                   const auto caps = MaxLevels();
                   return caps.empty() ? Unlimited : caps.back();
               }),
      unlockCondition(lifetime,
                      [this] {
                          // Level 0 is tested first, so an upgrade that also waits for its
                          // building reports the start lock.
                          if (Level() <= 0)
                              return UpgradeUnlockCondition::LockByStart();
                          if (!ConstructionKey().empty() && ConstructionLevel() < RequiredConstructionLevelToUnlock())
                              return UpgradeUnlockCondition::LockByConstructionLevel();
                          return UpgradeUnlockCondition::Unlocked();
                      }),
      upgradeAvailability(lifetime, [this] {
          // The cap is tested before the price, so no price is asked for at the maximum level.
          if (AtMaxLevel())
              return UpgradeAvailability::AtMaxLvl();
          if (Utils::Service<CurrenciesModel>::Require().HasEnough(UpgradePrice()))
              return UpgradeAvailability::Available();
          return UpgradeAvailability::NotEnoughCurrency(UpgradePrice());
      })
{
}

void UpgradeModel::OnInitialize()
{
    ChildModel::OnInitialize();
    // The bonuses keep the level of this start; a level gained later shows from the next one. A locked upgrade, as
    // one whose building has not reached its level, puts nothing on anyone until it opens.
    const Bonuses bonuses{UnitAppliedParameters(), ComboAppliedParameters(), TrainingAppliedParameters(),
                          EnergyAppliedParameters()};
    Engine::React(Lifetime(), [this, bonuses, counting = std::optional<bool>()]() mutable {
        const bool unlocked = UnlockCondition().Type == Condition::Unlocked;
        // The optional starts empty and equals neither true nor false, so the first run always
        // goes on. Later runs stop here unless the lock has changed, which keeps a mere level gain
        // from applying the bonuses twice.
        if (std::exchange(counting, unlocked) == unlocked)
            return;
        // Keeps what ApplyBonuses reads in other models from becoming a trigger of this reaction.
        const Engine::NoWatch noWatch;
        // The bonuses hang on this nested lifetime and not on the model's own, so they can be
        // replaced while the model lives on.
        unlockedBonuses = Lifetime().CreateNested();
        if (unlocked)
            ApplyBonuses(unlockedBonuses, bonuses);
    });
}

Stats::StatInfo UpgradeModel::BonusLabel() const
{
    Stats::StatInfo label = Stats::StatInfos::Upgrade(Key());
    // The building wins: an upgrade with both keys is listed under its construction, and one with
    // neither keeps the label's own category.
    if (!ConstructionKey().empty())
        label.category = "CONSTRUCTION_" + ConstructionKey();
    else if (!UnitUpgradeKey().empty())
        label.category = "FIGHTING";
    return label;
}

// The keys are independent, so one upgrade may feed a unit, a combo and a training at once. Energy
// has no key and is decided by whether there are parameters for it. The bonuses come in as an
// argument because reading them here would give the current level's values.
void UpgradeModel::ApplyBonuses(const Engine::Lifetime& lifetime, const Bonuses& bonuses) const
{
    const auto info = BonusLabel();
    if (!UnitUpgradeKey().empty())
        Utils::Service<UnitsModel>::Require().ApplyParametersByKey(lifetime, UnitUpgradeKey(), bonuses.unit, info);
    if (const auto& combo = Entry().comboUpgradeKey; !combo.empty())
        Utils::Service<CombosModel>::Require().ApplyParametersByKey(lifetime, combo, bonuses.combo, info);
    if (const auto& training = Entry().trainingUpgradeKey; !training.empty())
        Utils::Service<TrainingsModel>::Require().ApplyParametersByKey(lifetime, training, bonuses.training, info);
    if (!bonuses.energy.empty())
        Utils::Service<EnergyModel>::Require().ApplyParameters(lifetime, bonuses.energy, info);
}

std::int32_t UpgradeModel::ConstructionLevel() const
{
    const auto gate = Construction();
    // An upgrade without a building counts as having one at level 1.
    return gate ? gate->Level() : 1;
}

std::int32_t UpgradeModel::RequiredConstructionLevelToUnlock() const
{
    return UpgradeTable::RequiredConstructionLevelToUnlock(Key());
}

std::vector<std::int32_t> UpgradeModel::MaxLevels() const
{
    return UpgradeTable::GetUpgradeMaxLevels(Key());
}

float UpgradeModel::RequiredExpToNextLevel() const
{
    return UpgradeTable::GetReqExpToNextLevel(Key(), Level());
}

float UpgradeModel::RequiredExpToNextNextLevel() const
{
    return UpgradeTable::GetReqExpToNextLevel(Key(), Level() + 1);
}

Utils::Price UpgradeModel::UpgradePrice() const
{
    return UpgradeTable::GetPrice(Key(), Level());
}

Balance::AppliedParameters UpgradeModel::UnitAppliedParameters() const
{
    return UpgradeTable::GetUnitAppliedParameters(Key(), Level());
}

Balance::AppliedParameters UpgradeModel::ComboAppliedParameters() const
{
    return UpgradeTable::GetComboAppliedParameters(Key(), Level());
}

Balance::AppliedParameters UpgradeModel::TrainingAppliedParameters() const
{
    return UpgradeTable::GetTrainingAppliedParameters(Key(), Level());
}

Balance::AppliedParameters UpgradeModel::EnergyAppliedParameters() const
{
    return UpgradeTable::GetEnergyAppliedParameters(Key(), Level());
}

// Picks the first cap that is either not reached yet or the last one the building allows. Take
// caps 5, 10 and 15, a required level of 2 and an initial level of 1. With the building at 2,
// aboveUnlock is 1 and the cap is 5. With the building at 3, aboveUnlock is 2: an upgrade at level
// 3 still sees 5, and one at level 5 sees 10.
std::int32_t UpgradeModel::CalcMaxUpgradeLvl() const
{
    const auto caps = MaxLevels();
    if (caps.empty())
        return Unlimited;
    // The extra 1 makes the unlocking level itself count as the first step.
    const std::int32_t aboveUnlock = ConstructionLevel() - RequiredConstructionLevelToUnlock() + 1;
    const std::int32_t initial = Balance::Balance::Constructions::GetInitialLevel(ConstructionKey());
    for (std::size_t index = 0; index < caps.size(); ++index)
        if (Level() < caps[index] || static_cast<std::int32_t>(index) + initial >= aboveUnlock)
            return caps[index];
    // Past every construction step the cap stays at the last one; nothing beyond it has a price.
    return caps.back();
}

bool UpgradeModel::AddExp(float amount)
{
    // Experience offered to a locked or capped upgrade is not stored.
    if (UnlockCondition().Type != Condition::Unlocked || AtMaxLevel())
        return false;
    Data().Exp->SetValue(Exp() + amount);
    float need = RequiredExpToNextLevel();
    // False means that no level was gained; the experience has been added all the same.
    if (Exp() < need)
        return false;
    // The cap ends the climb: the experience left over waits for the cap to rise.
    while (Exp() >= need && !AtMaxLevel()) {
        // The need was read before the level rises, so the subtraction below takes the price of
        // the level just left; only then is the next one read. With needs of 100, 150 and 200, an
        // experience of 280 gains two levels and leaves 30.
        DoLevelUp(true);
        Data().Exp->SetValue(Exp() - need);
        need = RequiredExpToNextLevel();
    }
    return true;
}

bool UpgradeModel::TryUpgrade()
{
    if (Availability().Type != UpgradeAvailability::AvailabilityType::Available)
        return false;
    // The payment receives the level itself and raises it, so OnLevelRaised is called directly;
    // DoLevelUp would add a second level.
    Utils::Service<CurrenciesModel>::Require().PayForLevel(UpgradePrice(), *Data().Level);
    // The paid level is on the disk already; a combo that it grants must not be lost to a kill either.
    if (OnLevelRaised(false))
        if (auto* saves = Utils::Service<IUserDataService>::Get())
            saves->SaveUserData();
    return true;
}

void UpgradeModel::DoLevelUp(bool withFloatingText)
{
    // Raised first, because the floating text prints the level after the change.
    Data().Level->SetValue(Level() + 1);
    OnLevelRaised(withFloatingText);
}

// True only when a combo was created, which tells TryUpgrade that there is something more to save.
bool UpgradeModel::OnLevelRaised(bool withFloatingText) const
{
    // Without a player in the scene there is nowhere to show the level-up; its reward combo is still granted.
    const auto* player = Utils::Service<IPlayerCharacter>::Get();
    if (player && withFloatingText)
        if (const auto* texts = Utils::Service<Helpers::FloatingTextHelper>::Get())
            texts->Spawn(player->Position(), fmt::format("{0} level({1}) up!", Key(), Level()), LevelUpColor);
    // Both keys are needed to go on: with a combo key but no effect key, the method ends here
    // without a combo.
    if (UpgradeEffect().empty() || RewardComboKeyAtUpgrade().empty())
        return false;
    // An unknown effect or an absent player skips only the effect, not the combo below.
    if (const auto effect = Utils::Service<TimedEffectsModel>::Require().TryGet(UpgradeEffect()); effect && player) {
        const Engine::Vec3 position = player->Position();
        // The effect follows the player across the ground but keeps a fixed height of 0.1.
        effect->PlayEffect({position.x, 0.1f, position.z}, Engine::Quat(1, 0, 0, 0));
    }
    auto& combos = Utils::Service<CombosModel>::Require();
    return combos.CreateCombo(NewRecordGuid(), RewardComboKeyAtUpgrade(), true) != nullptr;
}

void UpgradesModel::ConfigureData(const UpgradeEntry& childEntry, UpgradeData& childData, bool created)
{
    // Only a newly created record gets the initial level; an existing one keeps the level it
    // holds.
    if (created)
        childData.Level->SetValue(UpgradeTable::GetInitialLevel(childEntry.key));
}

std::shared_ptr<UpgradeModel> UpgradesModel::TryGetLimbUpgrade(const std::string& unitKey,
                                                               Stats::StatParameters limb) const
{
    // The parameters are those of the upgrade's current level, so an upgrade whose table has no
    // entry for the limb at that level is not found.
    return TryFind([&](const UpgradeModel& upgrade) {
        return upgrade.UnitUpgradeKey() == unitKey && upgrade.UnitAppliedParameters().contains(limb);
    });
}

} // namespace Content::Scripts::DataModels
