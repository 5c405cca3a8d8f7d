#include "legacy/ui/stats/UnitStatsWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/units/Unit.h"

#include <algorithm>

namespace Content::Scripts::UI::New::Stats {

namespace {

using Container = Content::Scripts::Stats::StatContainer<StatParameters>;
using Wrapper = std::shared_ptr<const StatViewWrapper<StatParameters>>;

bool IsShown(Container& stats, StatParameters parameter)
{
    const auto& ignored = Content::Scripts::Stats::StatParametersUtils::StatIgnoredParamsToShow;
    return stats.HasAnyModifier(parameter) && stats.GetValue(parameter) > 0 &&
           std::find(ignored.begin(), ignored.end(), parameter) == ignored.end();
}

/// The unit's kind holds the stats; reading one may make it, so the window reads them through the kind it shares.
std::shared_ptr<DataModels::UnitModel> KindOf(const Units::Unit& unit)
{
    return std::const_pointer_cast<DataModels::UnitModel>(
        std::static_pointer_cast<const DataModels::UnitModel>(unit.Model()->shared_from_this()));
}

} // namespace

void UnitStatsWindow::UpdateContent()
{
    const Engine::Lifetime lifetime = WindowLifetime();
    // Held by a pointer: the rows have no equality, so every recomputation counts as a change.
    using Rows = std::shared_ptr<const std::vector<Wrapper>>;
    auto rows = std::make_shared<Engine::Computed<Rows>>(lifetime, [kind = KindOf(*Unit)]() -> Rows {
        Container& stats = kind->Stats();
        auto shown = std::make_shared<std::vector<Wrapper>>();
        for (const auto& wrapper : stats.ViewStatWrappers())
            if (IsShown(stats, wrapper.Parameter))
                shown->push_back(std::make_shared<const StatViewWrapper<StatParameters>>(wrapper));
        return shown;
    });
    Engine::React(lifetime, [this, rows] {
        UpdateListBaseViews<UnitStatView>(*rows->Value(), unitStatViews, unitStatViewTemplate, *statsRoot, 5, 1);
    });
}

void UnitStatsWindow::OnClose()
{
    ClearListViews(unitStatViews);
}

} // namespace Content::Scripts::UI::New::Stats
