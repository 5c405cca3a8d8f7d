#pragma once

#include "engine/ui/Button.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/combos/ComboSummary.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/hud/stats/StatViews.h"

namespace Vardello::UI::Combos {

/// One combo, with the figures that matter for its next level and the button that buys it.
class ComboUpgradeWindow final : public SimWindow<ComboUpgradeWindow> {
public:
    ComboSummary summary;
    Template statViewPrefab;
    Ref<RectTransform> statsContainer;
    Ref<Button> upgradeButton;
    Ref<Text> upgradeButtonText;
    Ref<Text> upgradeButtonPriceText;
    Template headerCurrencyViewPrefab;
    Ref<RectTransform> goldHolder;
    Ref<RectTransform> gemsHolder;

    /// Before every opening; opening without a combo throws.
    void SetData(Combat::RuntimeCombo& combo);

private:
    void OnOpen() override;
    void OnClose() override;

    void BindCombo();
    void ShowStats();
    void OnUpgrade();

    Ref<Combat::RuntimeCombo> runtimeCombo;
    std::vector<Ref<Header::HeaderCurrencyView>> counters;
    std::vector<Ref<Stats::ComboStatView>> spawnedStatViews;
};

} // namespace Vardello::UI::Combos
