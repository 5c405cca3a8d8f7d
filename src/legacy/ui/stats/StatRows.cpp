/*
 * Fills the two kinds of stat row, a whole stat and one contribution to it. Giving a row its data
 * leads to OnUpdateData, which sets up reactions bound to the view's lifetime that write the
 * texts. The row of a whole stat also wires its button to pass the stat's breakdown to the details
 * window before opening it.
 */
#include "legacy/ui/stats/StatRows.h"

#include "engine/reactive/Reaction.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/ui/stats/StatDetailsWindow.h"

#include <stdexcept>

namespace Content::Scripts::UI::New::Stats {

using Utils::LocalizationUtils::Localize;
using Vardello::Stats::StatType;

namespace {

struct Affixes {
    const char* prefix;
    bool percent;
};

// A type outside the five cases throws, so a new one needs its sign and unit here before a row can
// show it.
Affixes AffixesOf(StatType type)
{
    switch (type) {
    case StatType::Base:
    case StatType::Flat:
        return {"+", false};
    case StatType::PercentAdd:
        return {"+", true};
    case StatType::PercentMult:
        return {"x", true};
    case StatType::Mult:
        return {"x", false};
    }
    throw std::out_of_range("The stat detail's type is none of the five");
}

std::string StatKey(StatParameters parameter)
{
    return "STAT_" + Content::Scripts::Stats::StatParametersUtils::GetName(parameter);
}

} // namespace

void StatDetailItemView::OnUpdateData()
{
    const Affixes affixes = AffixesOf(StatType());
    Engine::React(ViewLifetime(), [this] {
        title->SetText(Localize(StatCategoryKey(Category())) + " - " + Localize(LocalizationKey()));
    });
    // A PercentMult of 0.12 is scaled to 12 and stands between "x" and "%"; a Flat 3 keeps its
    // scale and follows "+".
    Engine::React(ViewLifetime(), [this, affixes] {
        valueText->SetText(std::string(affixes.prefix) + " " + StatNumberText(CurrentValue(), affixes.percent) + " " +
                           (affixes.percent ? "%" : ""));
    });
}

void UnitStatView::OnUpdateData()
{
    const StatViewWrapper<StatParameters>& wrapper = *Data();
    const bool percent = wrapper.Stat->OutputType() == Vardello::Stats::StatOutputType::Percent;
    Engine::React(ViewLifetime(), [this, key = StatKey(wrapper.Parameter)] { statName->SetText(Localize(key)); });
    Engine::React(ViewLifetime(), [this, stat = wrapper.Stat, percent] {
        value->SetText(StatNumberText(stat->StatValue().Value(), percent) + " " + (percent ? "%" : ""));
    });
    // A row can be given data again, so the former handler goes first and a click acts on the
    // current stat alone.
    detailsBtn->OnClick.Unsubscribe(*this);
    // The breakdown is fetched at the click, not when the row is built.
    detailsBtn->OnClick.Subscribe(*this, [key = StatKey(wrapper.Parameter), stat = wrapper.Stat] {
        if (auto* details = Utils::Service<StatDetailsWindow>::Get()) {
            details->SetData(key, stat->StatValue().Details());
            details->Open();
        }
    });
    // The button or the row may be gone when the lifetime ends, hence the test of both.
    ViewLifetime().Register([button = detailsBtn, owner = Engine::Ref<UnitStatView>(this)] {
        if (button && owner)
            button->OnClick.Unsubscribe(*owner);
    });
}

} // namespace Content::Scripts::UI::New::Stats
