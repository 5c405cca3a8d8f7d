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

void ConstructionUpgradesItemView::OnUpdateData()
{
    upgradeName->SetText(Localize("UPGRADE_NAME_" + Data()->Key()));
    upgradeDescription->SetText(Localize("UPGRADE_DESC_" + Data()->Key()));
    upgradeBtn->OnClick.Clear();
    upgradeBtn->OnClick.Subscribe(*this, [this] { Data()->TryUpgrade(); });
    Helpers::ClearListenersOnEnd(ViewLifetime(), upgradeBtn);

    const Engine::Lifetime lifetime = ViewLifetime();
    Engine::React(lifetime, [this] {
        lockRoot->SetActive(Data()->UnlockCondition().Type == Condition::LockByConstructionLevel);
    });
    Engine::React(lifetime,
                  [this] { upgradeBtn->SetInteractable(Data()->Availability().Type == Availability::Available); });
    Helpers::Refusals::Tell(*upgradeBtn, [this] { return Helpers::Refusals::OfUpgrade(Data()->Availability()); });
    Engine::React(lifetime, [this] {
        lockText->SetText(Localize("UPGRADE_LOCK_BY_CONSTRUCTION_INFO",
                                   std::vector{Named("requiredLevel", Data()->RequiredConstructionLevelToUnlock())}));
    });
    Engine::React(lifetime, [this] {
        const DataModels::UpgradeModel& upgrade = *Data();
        levelText->SetText(
            upgrade.UnlockCondition().Type == Condition::Unlocked
                ? fmt::format("{0} / {1} {2}", upgrade.Level(), upgrade.MaxLevel(), Localize("UPGRADE_LEVEL"))
                : std::string());
    });
    Engine::React(lifetime, [this] {
        const DataModels::UpgradeModel& upgrade = *Data();
        upgradePrice->SetText(upgrade.Availability().Type == Availability::AtMaxLvl
                                  ? Localize("UPGRADE_LEVEL_MAX")
                                  : upgrade.UpgradePrice().ToFormattedString(priceFormatting));
    });
}

} // namespace Content::Scripts::UI::New::Upgrades
