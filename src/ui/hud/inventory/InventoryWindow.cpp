/*
 * Fills the character screen on opening and takes it apart on closing. OnOpen needs a
 * PlayerController; it spawns the stat tiles, lists the other stats, adds two currency counters,
 * and then subscribes to the changes that redraw the health and power texts. The subscriptions are
 * tied to WhileOpen(), but the views, the list and the preview are undone by hand in OnClose, so
 * anything more that OnOpen spawns has to be released there too.
 */
#include "ui/hud/inventory/InventoryWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/ui/Layout.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/combos/ComboProgress.h"
#include "ui/hud/combos/ComboWindow.h"
#include "ui/hud/inventory/PlayerPreviewController.h"

namespace Vardello::UI {

using Stats::MainStatType;

namespace {

struct Tile {
    const char* key;
    MainStatType type;
};

constexpr Tile Tiles[] = {{"stat_hands", MainStatType::Hands},
                          {"stat_legs", MainStatType::Legs},
                          {"stat_spin", MainStatType::Spin},
                          {"stat_jump", MainStatType::Jump}};
constexpr Vec2 TileSize{240, 110};
// A stat that is excluded but has no tile would appear nowhere, and one with a tile that is not
// excluded would appear twice.
static_assert(std::ranges::equal(Tiles, InventoryWindow::ExcludeStats, {}, &Tile::type),
              "every excluded stat has a tile, in the same order");

} // namespace

bool InventoryWindow::IsExcluded(MainStatType type)
{
    return std::ranges::count(ExcludeStats, type) > 0;
}

void InventoryWindow::OnOpen()
{
    PlayerController& player = Service<PlayerController>::Require();
    SpawnTiles(player.stats);
    FillList(player.stats);
    counters.emplace_back(
        Header::HeaderCurrencyView::Spawn(headerCurrencyViewPrefab, *goldHolder, CurrencyNames::GOLD));
    counters.emplace_back(
        Header::HeaderCurrencyView::Spawn(headerCurrencyViewPrefab, *gemsHolder, CurrencyNames::GEMS));
    // The preview is optional here, so it is fetched with Get and checked, unlike the player,
    // which is required.
    if (auto* preview = Service<PlayerPreviewController>::Get())
        preview->Activate();

    comboBtnText->SetText(LocalizationUtils::Localize("COMBO_BTN_LABEL_INVENTORY"));
    hpLabel->SetText(LocalizationUtils::Localize("HP_LABEL_INVENTORY"));
    pwrLabel->SetText(LocalizationUtils::Localize("PWR_LABEL_INVENTORY"));
    skillsButton->OnClick.Subscribe(WhileOpen(), OpenWindow<Combos::ComboWindow>);
    Subscribe(player);
    // The subscriptions only report later changes, so the first values are drawn by hand.
    Refresh();
    RefreshComboNotify();
}

void InventoryWindow::OnClose()
{
    // The tiles were given a stat by SetData, so they are cleaned up while the list still refers
    // to them, before the views are released.
    for (Stats::StatsItemView* tile : mainStatsViews)
        if (tile)
            tile->Cleanup();
    ReleaseViews(mainStatsViews);
    ReleaseViews(counters);
    statsScroll->UnFill();
    if (auto* preview = Service<PlayerPreviewController>::Get())
        preview->Deactivate();
}

void InventoryWindow::SpawnTiles(MainStatsXP& stats)
{
    for (const auto& [key, type] : Tiles) {
        auto& tile =
            SpawnView<Stats::StatsItemView>(statsItemViewPrefab, *mainStatsContainer, ViewSize::Fixed(TileSize));
        tile.SetData(key, *stats.GetByType(type));
        mainStatsViews.emplace_back(tile);
    }
}

void InventoryWindow::FillList(MainStatsXP& stats)
{
    std::vector<Stats::StatsInfoItemData> rows;
    // The size is read before the row is added, so the first row (size 0) has no background, the
    // second (size 1) has one, and so on. Skipped stats do not disturb the alternation.
    for (MainStatType type : Stats::MainStatTypeOptions::AllPlayable)
        if (!IsExcluded(type))
            rows.push_back({.statType = type, .stat = stats.GetByType(type), .hasBackground = rows.size() % 2 == 1});
    // The layout is settled before the list is filled, because its rows stretch to the width
    // available.
    Layout::RebuildNow(Object());
    statsScroll->Fill(rows, ViewSize::StretchX());
}

void InventoryWindow::Subscribe(PlayerController& player)
{
    const auto refresh = [this] { Refresh(); };
    MainStatsXP& stats = player.stats;
    // Health has no tile but is watched too, as the window prints its maximum. Experience gained
    // in a stat outside this list does not by itself refresh the texts.
    for (StatXP* stat : {&stats.hands, &stats.legs, &stats.spin, &stats.jump, &stats.hp})
        stat->OnChangeExp.Subscribe(WhileOpen(), refresh);
    player.combos.OnEquipChanged.Subscribe(WhileOpen(), refresh);
    // The window stays open under the combo window, where an upgrade raises the power too.
    Combos::WatchProgress(WhileOpen(), [this] {
        Refresh();
        RefreshComboNotify();
    });
}

void InventoryWindow::Refresh()
{
    const PlayerController& player = Service<PlayerController>::Require();
    hpText->SetText(FormatUtils::Format(player.hpMax.Value()));
    pwrText->SetText(FormatUtils::Format(player.CalculatePower()));
}

void InventoryWindow::RefreshComboNotify()
{
    if (notifyComboView)
        notifyComboView->SetActive(Combos::CanProgress());
}

} // namespace Vardello::UI
