#pragma once

#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/stats/StatRows.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::UI::New::Stats {

/// Every stat of a unit that is in effect, one row each, following the unit's stats while open.
class UnitStatsWindow : public Helpers::ServiceWindow<UnitStatsWindow> {
public:
    Engine::Template unitStatViewTemplate;
    Engine::Ref<Engine::RectTransform> statsRoot;
    /// The unit shown; it stays until the next SetData.
    Engine::Ref<Units::Unit> Unit;

    /// Stores the unit; the caller opens the window afterwards.
    void SetData(Units::Unit& unit) { Unit = &unit; }
    /// Lists the stats that have a modifier and a value above 0, in the order the unit's stats were made.
    void UpdateContent() override;
    void OnClose() override;

    const std::vector<Engine::Ref<UnitStatView>>& Rows() const { return unitStatViews; }

private:
    std::vector<Engine::Ref<UnitStatView>> unitStatViews;
};

} // namespace Content::Scripts::UI::New::Stats
