/*
 * Shows one building, handed over through SetData before the window opens. UpdateContent writes
 * the fixed texts once and ties level, price, button state and upgrade list to the window's
 * lifetime through reactions. UpgradesOf picks and orders the upgrades, and the item views draw
 * them. OnClose returns those views and lets go of the building.
 */
#include "legacy/ui/constructions/ConstructionWindow.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/ui/ButtonListeners.h"
#include "legacy/ui/RefusedTapNote.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Content::Scripts::UI::New::Constructions {

using DataModels::UpgradeModel;
using Upgrades::ConstructionUpgradesItemView;
using Utils::LocalizationUtils::Localize;
using Availability = DataModels::UpgradeAvailability::AvailabilityType;
using Condition = DataModels::UpgradeUnlockCondition::UpgradeUnlockConditionType;
using UpgradeList = std::vector<std::shared_ptr<UpgradeModel>>;

UpgradeList ConstructionWindow::UpgradesOf(const DataModels::ConstructionModel& construction)
{
    UpgradeList upgrades;
    for (const auto& upgrade : Utils::Service<DataModels::UpgradesModel>::Require().All())
        if (upgrade->ConstructionKey() == construction.Key())
            upgrades.push_back(upgrade);
    // False sorts before true, so an unlocked upgrade that needed level 3, ranked (false, 3),
    // comes before a locked one that needs level 1, ranked (true, 1).
    const auto rank = [](const UpgradeModel& upgrade) {
        return std::pair(upgrade.UnlockCondition().Type != Condition::Unlocked,
                         upgrade.RequiredConstructionLevelToUnlock());
    };
    // The stable sort keeps upgrades of equal rank from changing places each time the list is
    // worked out again.
    std::stable_sort(upgrades.begin(), upgrades.end(),
                     [&rank](const auto& left, const auto& right) { return rank(*left) < rank(*right); });
    return upgrades;
}

void ConstructionWindow::UpdateContent()
{
    // Checked before any widget is touched, since everything below reads the building.
    if (!construction)
        throw std::logic_error("ConstructionWindow opened without a construction");
    header->SetText(Localize("CONSTRUCTION_NAME_" + construction->Key()));
    description->SetText(Localize("CONSTRUCTION_DESC_" + construction->Key()));
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, construction->Key());
    upgradeBtn->OnClick.Clear();
    upgradeBtn->OnClick.Subscribe(*this, [this] {
        // Reads the window's own field, which OnClose empties, so a press that arrives after
        // closing does nothing.
        if (construction)
            construction->TryUpgrade();
    });
    const Engine::Lifetime lifetime = WindowLifetime();
    Helpers::ClearListenersOnEnd(lifetime, upgradeBtn);

    // Each reaction keeps its own share of the building, which the window forgets as it closes.
    const auto shown = construction;
    Engine::React(lifetime,
                  [this, shown] { upgradePrice->SetText(shown->UpgradePrice().ToFormattedString(priceFormatting)); });
    Engine::React(lifetime, [this, shown] {
        levelText->SetText(
            fmt::format("{0} / {1} {2}", shown->Level(), shown->MaxLevel(), Localize("CONSTRUCTION_WINDOW_LEVEL")));
    });
    Engine::React(lifetime, [this, shown] {
        upgradeBtn->SetInteractable(shown->UpgradeAvailability().Type == Availability::Available);
    });
    Helpers::Refusals::Tell(*upgradeBtn,
                            [shown] { return Helpers::Refusals::OfUpgrade(shown->UpgradeAvailability()); });
    // The list is computed from the model, so an upgrade that unlocks can move up while the window
    // is open.
    auto upgrades = std::make_shared<Engine::Computed<UpgradeList>>(lifetime, [shown] { return UpgradesOf(*shown); });
    // Kept apart from the level and price reactions, so that the views are updated from the
    // computed list alone.
    Engine::React(lifetime, [this, upgrades] {
        UpdateListBaseViews<ConstructionUpgradesItemView>(upgrades->Value(), views, upgradeViewTemplate, *root, 5,
                                                          1.0f);
    });
}

void ConstructionWindow::OnClose()
{
    ClearListViews(views);
    construction = nullptr;
}

} // namespace Content::Scripts::UI::New::Constructions
