/*
 * Shows one combo with its figures and price, and buys its next level. SetData must come before
 * each opening, since OnClose drops the combo. OnOpen subscribes, spawns the currency counters and
 * calls BindCombo, which reads everything anew from the combo and the wallet; it runs again on
 * wallet changes and after a successful upgrade.
 */
#include "ui/hud/combos/ComboUpgradeWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::Combos {

void ComboUpgradeWindow::SetData(Combat::RuntimeCombo& combo)
{
    runtimeCombo = combo;
}

void ComboUpgradeWindow::OnOpen()
{
    // Tied to the opening, because BindCombo needs a combo and there is none after OnClose.
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(WhileOpen(), [this] { BindCombo(); });
    upgradeButton->OnClick.Subscribe(WhileOpen(), [this] { OnUpgrade(); });
    counters.emplace_back(
        Header::HeaderCurrencyView::Spawn(headerCurrencyViewPrefab, *goldHolder, CurrencyNames::GOLD));
    counters.emplace_back(
        Header::HeaderCurrencyView::Spawn(headerCurrencyViewPrefab, *gemsHolder, CurrencyNames::GEMS));
    BindCombo();
}

void ComboUpgradeWindow::OnClose()
{
    ReleaseViews(counters);
    UnbindAndReleaseViews(spawnedStatViews);
    summary.Clear();
    runtimeCombo = nullptr;
}

void ComboUpgradeWindow::BindCombo()
{
    const Combat::RuntimeCombo& combo = *runtimeCombo;
    const int level = combo.Level();
    const bool hasNextLevel = level < combo.MaxLevel();

    summary.ShowIdentity(combo);
    // Level 3 of 5 reads "3 > 4 lvl" with the 4 in colour; level 5 of 5 reads "5 lvl".
    summary.comboLevelText->SetText(hasNextLevel ? fmt::format("{} > <color=#6CFC61>{}</color> lvl", level, level + 1)
                                                 : fmt::format("{} lvl", level));
    summary.ShowDamage(combo);
    ShowStats();

    const CurrenciesModel& wallet = *Service<PlayerController>::Require().wallet;
    upgradeButton->SetInteractable(combo.CanUpgrade());
    // At the top level the cost is not even asked for, and the price text is emptied and hidden.
    upgradeButtonPriceText->SetText(hasNextLevel ? combo.UpgradeCost().ToProgressString(wallet) : "");
    upgradeButtonPriceText->Object().SetActive(hasNextLevel);
    upgradeButtonText->SetText(
        LocalizationUtils::Localize(hasNextLevel ? "COMBO_UPGRADE_BUTTON" : "COMBO_UPGRADE_BUTTON_MAX"));
}

void ComboUpgradeWindow::ShowStats()
{
    const Combat::RuntimeCombo& combo = *runtimeCombo;
    const Stats::ComboStatViewData rows[] = {
        {"Cooldown", std::to_string(CeilToInt(combo.GetBaseCooldown()))},
        {"DPS", FormatUtils::Format(combo.GetDps(Service<PlayerController>::Require().stats))},
        {"Duration", std::to_string(CeilToInt(combo.GetDuration()))},
        {"Rarity", FormatUtils::Format(combo.GetRarityMultiplier())},
    };
    // BindCombo runs many times in one opening, so the old rows must go first or they would pile
    // up.
    UnbindAndReleaseViews(spawnedStatViews);
    for (const Stats::ComboStatViewData& row : rows) {
        spawnedStatViews.emplace_back(SpawnView<Stats::ComboStatView>(statViewPrefab, *statsContainer));
        spawnedStatViews.back()->Bind(row);
    }
}

void ComboUpgradeWindow::OnUpgrade()
{
    // A refused upgrade ends here, with no event, sound or redraw.
    if (!runtimeCombo->TryUpgrade())
        return;
    // Sent after the upgrade, so that it carries the level reached.
    Analytics::Send(ComboUpgradeEvent(runtimeCombo->Key(), runtimeCombo->Level()));
    Sound::PlayOneShot(Sound::SoundNames::UI_CLICK_UPGRADE);
    // A wallet change may already have redrawn the window during TryUpgrade; this one shows the
    // finished state.
    BindCombo();
}

} // namespace Vardello::UI::Combos
