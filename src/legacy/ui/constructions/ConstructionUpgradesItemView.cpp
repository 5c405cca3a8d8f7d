/*
 * Fills one upgrade row from its model. Name, description and the click are set once per binding,
 * while lock, level, price and the button's state each follow the model in a reaction of their
 * own. CappedByBuilding separates a temporary cap from the final one, and both the price text and
 * the note for a refused tap rely on it.
 */
#include "legacy/ui/constructions/ConstructionUpgradesItemView.h"

#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/ui/ButtonListeners.h"
#include "legacy/ui/RefusedTapNote.h"

#include <fmt/format.h>

namespace Content::Scripts::UI::New::Upgrades {

using Availability = DataModels::UpgradeAvailability::AvailabilityType;
using Condition = DataModels::UpgradeUnlockCondition::UpgradeUnlockConditionType;
using Utils::LocalizationUtils::Localize;
using Utils::LocalizationUtils::Named;

namespace {

/// Whether the upgrade stands at the cap of its building's level, which a higher level of the building raises: its
/// "Max" is only for now.
bool CappedByBuilding(const DataModels::UpgradeModel& upgrade)
{
    // With caps of 5, 10 and 20, an upgrade at level 10 under a cap of 10 is capped by its
    // building, since 10 is below 20. At 20 the cap is final. An upgrade without a building, or
    // without caps, never counts.
    const std::vector<std::int32_t> caps = upgrade.MaxLevels();
    return upgrade.AtMaxLevel() && upgrade.Construction() && !caps.empty() && upgrade.MaxLevel() < caps.back();
}

} // namespace

void ConstructionUpgradesItemView::OnUpdateData()
{
    upgradeName->SetText(Localize("UPGRADE_NAME_" + Data()->Key()));
    upgradeDescription->SetText(Localize("UPGRADE_DESC_" + Data()->Key()));
    // Cleared before subscribing, so that a view bound again does not buy twice on one press.
    upgradeBtn->OnClick.Clear();
    upgradeBtn->OnClick.Subscribe(*this, [this] { Data()->TryUpgrade(); });
    Helpers::ClearListenersOnEnd(ViewLifetime(), upgradeBtn);

    const Engine::Lifetime lifetime = ViewLifetime();
    Engine::React(lifetime, [this] {
        // Only a lock by building level shows the lock; an upgrade held back by another condition
        // leaves it hidden.
        lockRoot->SetActive(Data()->UnlockCondition().Type == Condition::LockByConstructionLevel);
    });
    Engine::React(lifetime,
                  [this] { upgradeBtn->SetInteractable(Data()->Availability().Type == Availability::Available); });
    // The reason is worked out when asked for, so it matches the model's state at that moment and
    // not at the binding.
    Helpers::Refusals::Tell(*upgradeBtn, [this] {
        return CappedByBuilding(*Data()) ? Helpers::Refusals::BuildingFirst
                                         : Helpers::Refusals::OfUpgrade(Data()->Availability());
    });
    Engine::React(lifetime, [this] {
        lockText->SetText(Localize("UPGRADE_LOCK_BY_CONSTRUCTION_INFO",
                                   std::vector{Named("requiredLevel", Data()->RequiredConstructionLevelToUnlock())}));
    });
    Engine::React(lifetime, [this] {
        const DataModels::UpgradeModel& upgrade = *Data();
        // Level 3 of 10 reads "3 / 10" and the localized word; anything not unlocked leaves the
        // text empty.
        levelText->SetText(
            upgrade.UnlockCondition().Type == Condition::Unlocked
                ? fmt::format("{0} / {1} {2}", upgrade.Level(), upgrade.MaxLevel(), Localize("UPGRADE_LEVEL"))
                : std::string());
    });
    Engine::React(lifetime, [this] {
        const DataModels::UpgradeModel& upgrade = *Data();
        // A cap that the building's next level raises is told as one, so that the level shown as the most does not
        // simply change under the player.
        if (CappedByBuilding(upgrade))
            upgradePrice->SetText(Localize("UPGRADE_LEVEL_MAX_FOR_NOW"));
        else
            upgradePrice->SetText(upgrade.Availability().Type == Availability::AtMaxLvl
                                      ? Localize("UPGRADE_LEVEL_MAX")
                                      : upgrade.UpgradePrice().ToFormattedString(priceFormatting));
    });
}

} // namespace Content::Scripts::UI::New::Upgrades
