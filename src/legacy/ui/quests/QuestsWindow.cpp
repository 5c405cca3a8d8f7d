/*
 * Runs the quest log around one shared choice, the quest flagged for preview in the quests model.
 * OnOpen settles that choice, and the reactions set up in UpdateContent redraw the title, steps,
 * overlay and locate button whenever it changes. OnClose remembers whether an ended quest was on
 * view, which the next OnOpen consults. Locate leaves the log and hands the camera a scene object
 * placed at the step's target.
 */
#include "legacy/ui/quests/QuestsWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/units/systems/FocusCameraSystem.h"

namespace Content::Scripts::UI::New::Quests {

using DataModels::QuestModel;
using DataModels::QuestStepModel;

// The model is null until OnStart has run, and the log refuses to open until then.
bool QuestsWindow::CanOpen() const
{
    return questsModel && !questsModel->QuestToShow().empty();
}

void QuestsWindow::CantOpenAction()
{
    Engine::Log::Info("[Plug] No active quests (TODO: Show PopUp)");
}

void QuestsWindow::OnAwake()
{
    locator = Engine::SceneObject::Create("QuestLocator");
}

void QuestsWindow::OnStart(ByController call)
{
    ServiceWindow::OnStart(call);
    questsModel = Helpers::SharedModel(Utils::Service<DataModels::QuestsModel>::Require());
}

void QuestsWindow::OnOpen()
{
    const auto& shown = questsModel->QuestToShow();
    if (shown.empty())
        return;
    const std::shared_ptr<QuestModel> selected = questsModel->SelectedToPreview();
    // A quest that ended out of the log's sight gives way to the one that the player is on now, which comes first.
    const bool endedUnseen = selected && selected->IsCompleted() && selected != seenEnded;
    // The preview stays unless it ended unseen and the first quest is still in progress. If the
    // first quest is completed too, there is nothing better to move to. With no preview at all,
    // the first quest is taken.
    if (selected && !(endedUnseen && !shown.front()->IsCompleted()))
        return;
    // The old flag must go before the new one is set, or two quests would be flagged at once.
    if (selected)
        selected->SelectedToPreview.SetValue(false);
    shown.front()->SelectedToPreview.SetValue(true);
}

// Empty when nothing is previewed, the quest has ended, it has no active step, or the step names
// no place.
std::optional<Engine::Vec3> QuestsWindow::ActiveTarget() const
{
    const std::shared_ptr<QuestModel> selected = questsModel->SelectedToPreview();
    if (!selected || selected->IsCompleted())
        return std::nullopt;
    const std::shared_ptr<QuestStepModel> step = selected->ActiveStep();
    return step ? step->Step().TargetLocator() : std::nullopt;
}

void QuestsWindow::UpdateContent()
{
    if (questsModel->QuestToShow().empty())
        return;
    const Engine::Lifetime lifetime = WindowLifetime();
    // Reduces the target to a yes or no, so the button is rebound only when that answer flips, not
    // whenever the target moves. Locate reads the position afresh on the tap.
    auto canLocate = std::make_shared<Engine::Computed<bool>>(
        lifetime, [this] { return ActiveTarget().has_value(); }, false, "canLocate");
    Engine::React(lifetime, [this] {
        const auto selected = questsModel->SelectedToPreview();
        completedQuestStepsOverlay->SetActive(selected && selected->IsCompleted());
    });
    Engine::React(lifetime, [this] {
        const auto selected = questsModel->SelectedToPreview();
        questName->SetText(selected ? Utils::LocalizationUtils::Localize("QUEST_NAME_" + selected->Key()) : "");
    });
    Engine::React(lifetime, [this] {
        UpdateListBaseViews<QuestItemView>(questsModel->QuestToShow(), questItemViews, questItemViewTemplate,
                                           *questsContent, 3, 1);
    });
    Engine::React(lifetime, [this] {
        const auto selected = questsModel->SelectedToPreview();
        // Stands in for the steps when no quest is previewed, so one call covers both cases.
        static const std::vector<std::shared_ptr<QuestStepModel>> none;
        UpdateListBaseViews<QuestStepItemView>(selected ? selected->Steps() : none, questStepItemViews,
                                               questStepItemViewTemplate, *questStepsContent, 5, 1);
    });
    Engine::React(lifetime, [this, canLocate] {
        const bool shown = canLocate->Value();
        locatorBtn->Object().SetActive(shown);
        locatorBtn->OnClick.Clear();
        if (shown)
            locatorBtn->OnClick.Subscribe(*this, &QuestsWindow::Locate);
    });
}

// Both the target and the camera system are checked before anything closes, so a tap that cannot
// be served leaves the log open. The locator is moved before the camera is sent to it.
void QuestsWindow::Locate()
{
    const std::optional<Engine::Vec3> target = ActiveTarget();
    auto* system = Utils::Service<Systems::FocusCameraSystem>::Get();
    if (!target || !system)
        return;
    Close();
    if (auto* controller = Utils::Service<Helpers::New::WindowsController>::Get())
        controller->HideAllHUDObjects();
    locator->SetPosition(*target);
    system->FocusOnTarget(locator, [] {
        if (auto* focus = Utils::Service<FocusCamera::FocusCameraWindow>::Get())
            focus->Open();
    });
}

void QuestsWindow::OnClose()
{
    const std::shared_ptr<QuestModel> selected = questsModel ? questsModel->SelectedToPreview() : nullptr;
    // Closing on a completed quest records it, so the next opening keeps it. Closing on a running
    // quest records null, so if it ends meanwhile, the next opening counts it as unseen.
    seenEnded = selected && selected->IsCompleted() ? selected : nullptr;
    ClearListViews(questItemViews);
    ClearListViews(questStepItemViews);
}

void QuestsWindow::OnDestroy()
{
    ServiceWindow::OnDestroy();
    if (locator)
        locator->Destroy();
}

} // namespace Content::Scripts::UI::New::Quests
