#pragma once

#include "engine/ui/Button.h"
#include "foundation/ui/GridScroll.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/hud/stats/StatViews.h"

namespace Vardello {
class MainStatsXP;
class PlayerController;
} // namespace Vardello

namespace Vardello::UI {

/// The character screen: the player's fighter, its stats and balances, and the way to the combos.
class InventoryWindow final : public SimWindow<InventoryWindow> {
public:
    Ref<Text> hpText;
    Ref<Text> pwrText;
    Ref<Text> hpLabel;
    Ref<Text> pwrLabel;
    Ref<Text> comboBtnText;
    Ref<Button> skillsButton;
    /// Optional.
    Ref<SceneObject> notifyComboView;

    /// A tile for each of the four techniques, and a list of the other stats.
    Template statsItemViewPrefab;
    Ref<RectTransform> mainStatsContainer;
    Ref<VerticalGridScroll> statsScroll;

    Template headerCurrencyViewPrefab;
    Ref<RectTransform> goldHolder;
    Ref<RectTransform> gemsHolder;

    /// The stats shown as tiles, and so kept out of the list.
    static constexpr Stats::MainStatType ExcludeStats[] = {Stats::MainStatType::Hands, Stats::MainStatType::Legs,
                                                           Stats::MainStatType::Spin, Stats::MainStatType::Jump};

    /// Whether the stat has a tile, and so no row in the list.
    static bool IsExcluded(Stats::MainStatType type);

private:
    void OnOpen() override;
    void OnClose() override;

    void SpawnTiles(MainStatsXP& stats);
    void FillList(MainStatsXP& stats);
    void Subscribe(PlayerController& player);
    void Refresh();
    void RefreshComboNotify();

    std::vector<Ref<Stats::StatsItemView>> mainStatsViews;
    std::vector<Ref<Header::HeaderCurrencyView>> counters;
};

} // namespace Vardello::UI
