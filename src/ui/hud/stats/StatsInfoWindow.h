#pragma once

#include "combat/stats/MainStatType.h"
#include "foundation/ui/GridScroll.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI::Stats {

/// Lists all of the player's main stats.
class StatsInfoWindow final : public SimWindow<StatsInfoWindow> {
public:
    /// The order of the rows: the main stats, then the derived ones.
    static constexpr auto& DisplayOrder = Vardello::Stats::MainStatTypeOptions::AllPlayable;

    /// Its items are StatsInfoItemViews.
    Ref<VerticalGridScroll> grid;

private:
    void OnOpen() override;
    void OnClose() override { grid->UnFill(); }
};

} // namespace Vardello::UI::Stats
