/*
 * Fills the holder on opening and hands its views back on closing. The order of the spawns is the
 * order on screen: the stats and their gap if shown, then energy, then gold. The views keep
 * themselves up to date, so the window holds them only to release them.
 */
#include "ui/hud/header/HeaderWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrencyNames.h"
#include "foundation/services/EnumNames.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/hud/header/HeaderEnergyView.h"
#include "ui/hud/header/HeaderMainStatView.h"

namespace Vardello::UI::Header {

namespace {

constexpr Vec2 CounterSize{205, 55};
constexpr Vec2 SpacerSize{190, 1};

} // namespace

// Views have to be spawned through here, since OnClose releases just those in the list.
template <class View>
View& HeaderWindow::Spawn(const Template& source, Vec2 size)
{
    View& view = SpawnView<View>(source, *holder, ViewSize::Fixed(size));
    views.emplace_back(view);
    return view;
}

void HeaderWindow::OnOpen()
{
    if (!hideMainStats)
        SpawnMainStats();
    Spawn<HeaderEnergyView>(headerEnergyViewPrefab, CounterSize);
    Spawn<HeaderCurrencyView>(headerCurrencyViewPrefab, CounterSize).SetData(CurrencyNames::GOLD);
}

void HeaderWindow::OnClose()
{
    ReleaseViews(views);
}

void HeaderWindow::SpawnMainStats()
{
    using enum Stats::MainStatType;
    MainStatsXP& stats = Service<PlayerController>::Require().stats;
    // The name of the enumerator is the stat key, which also picks the icon and the styles.
    for (Stats::MainStatType type : {Legs, Jump, Spin, Hands, HP})
        Spawn<HeaderMainStatView>(headerMainStatViewPrefab, CounterSize)
            .SetData(EnumNames<Stats::MainStatType>::GetName(type), *stats.GetByType(type));
    Spawn<EmptyView>(emptyViewPrefab, SpacerSize);
}

} // namespace Vardello::UI::Header
