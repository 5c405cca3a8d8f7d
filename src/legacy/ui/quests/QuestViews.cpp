/*
 * Draws the rows of quests and of steps, each bound to its model for the view's lifetime. A tap
 * only moves the preview flag between quest models, and the rows recolour themselves by reacting
 * to it.
 */
#include "legacy/ui/quests/QuestViews.h"

#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"

namespace Content::Scripts::UI::New::Quests {

using Utils::LocalizationUtils::Localize;
using Utils::LocalizationUtils::Named;

// The old flag is dropped before the new one is set, so tapping the row already previewed still
// ends with it selected.
void QuestItemView::OnClick()
{
    if (auto* quests = Utils::Service<DataModels::QuestsModel>::Get())
        if (const auto selected = quests->SelectedToPreview())
            selected->SelectedToPreview.SetValue(false);
    Data()->SelectedToPreview.SetValue(true);
}

void QuestItemView::OnUpdateData()
{
    Engine::React(ViewLifetime(),
                  [this] { background->SetColor(Data()->SelectedToPreview.Value() ? SelectedColor : IdleColor); });
    Engine::React(ViewLifetime(), [this] { completed->SetActive(Data()->IsCompleted()); });
    questName->SetText(Localize("QUEST_NAME_" + Data()->Key()));
    // A view may be given new data, and without this each update would add another handler.
    click->OnClick.Clear();
    click->OnClick.Subscribe(*this, &QuestItemView::OnClick);
}

void QuestStepItemView::OnUpdateData()
{
    Engine::React(ViewLifetime(), [this] {
        const DataModels::QuestStepModel& step = *Data();
        stepName->SetText(Localize("QUEST_STEP_NAME_" + step.Key(),
                                   std::vector{Named("progress", step.Progress()), Named("goal", step.Goal())}));
    });
    Engine::React(ViewLifetime(), [this] { completeCheckMark->Object().SetActive(Data()->IsCompleted()); });
}

} // namespace Content::Scripts::UI::New::Quests
