/*
 * Shows the upgrades of one house as rows that are rebuilt whole: once after OpenFor has stored
 * the house and opened the window, and again after a wallet change while it is open. BuildRows
 * does nothing until root, prefab and house are all set.
 */
#include "ui/hud/windows/HouseUI.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/tween/Tween.h"
#include "ui/screens/upgrades/UpgradeRow.h"

namespace Vardello::UI {

namespace {

/// In the order of House::GetUpgradable.
constexpr std::array<const char*, House::UpgradableCount> RowTitles{"Energy Regen", "Energy Capacity",
                                                                    "Station Recovery Mult", "Bed Heal"};

} // namespace

void HouseUI::RegisterService()
{
    SimWindow::RegisterService();
    Service<IBuildingWindow<House>>::Set(this);
}

void HouseUI::OpenFor(House& house)
{
    target = house;
    Open();
    BuildRows();
}

void HouseUI::OnOpen()
{
    if (panel)
        panel->SetActive(true);
    // A purchase pays before its level rises, so the rows are built once it is over.
    if (PlayerController* player = Service<PlayerController>::Get())
        player->wallet->OnChanged.Subscribe(WhileOpen(), [this] {
            // The unscaled clock lets the rebuild run even while game time stands still, and
            // WhileOpen drops it if the window closes first.
            Tweens::DelayedCall(
                WhileOpen(), 0, [this] { BuildRows(); }, Clock::Unscaled);
        });
}

void HouseUI::OnClose()
{
    if (panel)
        panel->SetActive(false);
}

void HouseUI::BuildRows()
{
    if (!upgradesRoot || !rowPrefab || !target)
        return;
    // The loop ends only because DestroyNow takes the child out of the list at once.
    while (!upgradesRoot->Children().empty())
        upgradesRoot->Children().back()->DestroyNow();
    // The index ties a title to its upgrade, so a null upgrade leaves out its row without shifting
    // the titles of the rest.
    for (int index = 0; index < House::UpgradableCount; ++index)
        if (const std::shared_ptr<Upgradable> upgradable = target->GetUpgradable(index))
            rowPrefab.Instantiate(upgradesRoot)
                .Get<UpgradeRow>()
                .Setup(RowTitles[index], upgradable, Service<PlayerController>::Get());
}

} // namespace Vardello::UI
