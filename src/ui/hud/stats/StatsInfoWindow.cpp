/*
 * On opening, turns the player's stats into rows in DisplayOrder, skipping a type for which
 * GetByType gives null, and fills the grid after the layout has been rebuilt.
 */
#include "ui/hud/stats/StatsInfoWindow.h"

#include "combat/units/PlayerController.h"
#include "engine/ui/Layout.h"
#include "ui/hud/stats/StatViews.h"

namespace Vardello::UI::Stats {

void StatsInfoWindow::OnOpen()
{
    MainStatsXP& stats = Service<PlayerController>::Require().stats;
    std::vector<StatsInfoItemData> rows;
    for (MainStatType type : DisplayOrder)
        if (StatXP* stat = stats.GetByType(type))
            rows.push_back({type, stat});
    Layout::RebuildNow(Object());
    grid->Fill(rows, ViewSize::StretchX());
}

} // namespace Vardello::UI::Stats
