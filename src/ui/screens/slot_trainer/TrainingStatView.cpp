/*
 * Fills one reward row in one of three forms: the final value, a first gain, or the present value
 * beside the next.
 */
#include "ui/screens/slot_trainer/TrainingStatView.h"

#include "engine/ui/Text.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "ui/screens/slot_trainer/SlotSymbols.h"

namespace Vardello::UI::Stats {

namespace {

std::string Green(std::string_view text)
{
    return fmt::format("<color=#00FF00>{}</color>", text);
}

} // namespace

void TrainingStatView::OnBind(const TrainingStatViewData& data)
{
    RawImageExtensions::ApplyIconByKey(*icon, data.statKey);
    const std::string name = SlotTrainer::SlotStatDisplayNames::Get(data.statKey) + ":";
    const std::string next = FormatUtils::Format(data.nextValue, 1);
    // Tested before zero, so a stat that stays at 0 on the last level promises no gain.
    if (data.isMax) {
        statNameText->SetText(name);
        valueText->SetText(FormatUtils::Format(data.value));
    } else if (data.value == 0) {
        statNameText->SetText(Green(name));
        valueText->SetText(Green("+" + next));
    } else {
        statNameText->SetText(name);
        // With 2.5 now and 3.5 next, only the 3.5 is green.
        valueText->SetText(FormatUtils::Format(data.value, 1) + " > " + Green(next));
    }
}

} // namespace Vardello::UI::Stats
