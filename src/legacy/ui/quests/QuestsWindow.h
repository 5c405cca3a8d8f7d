#pragma once

#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/quests/QuestViews.h"

namespace Content::Scripts::UI::New::Quests {

/// The quest log: the started quests on one side, the previewed quest's steps on the other, and a button that shows
/// the camera where the active step leads.
class QuestsWindow : public Helpers::ServiceWindow<QuestsWindow> {
public:
    Engine::Template questItemViewTemplate;
    Engine::Template questStepItemViewTemplate;
    Engine::Ref<Engine::Text> questName;
    Engine::Ref<Engine::RectTransform> questsContent;
    Engine::Ref<Engine::RectTransform> questStepsContent;
    Engine::Ref<Engine::Button> locatorBtn;
    /// Shown over the steps of a completed quest.
    Engine::Ref<Engine::SceneObject> completedQuestStepsOverlay;

    /// Only with a started quest to show.
    bool CanOpen() const override;
    void CantOpenAction() override;
    /// Makes the point that the camera looks at when locating.
    void OnAwake() override;
    /// Keeps the quests model, which must be in its slot by then, and opens nothing.
    void OnStart(ByController) override;
    /// Previews the first quest shown when none is, and the quest in progress when the one previewed has ended since
    /// the log last showed it.
    void OnOpen() override;
    void UpdateContent() override;
    /// Gives every row back to the pool, and notes whether the player has seen the previewed quest ended.
    void OnClose() override;

    const std::vector<Engine::Ref<QuestItemView>>& QuestRows() const { return questItemViews; }
    const std::vector<Engine::Ref<QuestStepItemView>>& StepRows() const { return questStepItemViews; }

protected:
    /// The camera's point goes with the window.
    void OnDestroy() override;

private:
    /// Closes the log, clears the HUD and flies the camera to the active step's target, opening the close-up screen
    /// when it gets there.
    void Locate();
    std::optional<Engine::Vec3> ActiveTarget() const;

    std::shared_ptr<DataModels::QuestsModel> questsModel;
    std::vector<Engine::Ref<QuestItemView>> questItemViews;
    std::vector<Engine::Ref<QuestStepItemView>> questStepItemViews;
    Engine::Ref<Engine::SceneObject> locator;
    /// The quest previewed when the log last closed, if it had ended by then: a preview that the player chose.
    std::shared_ptr<DataModels::QuestModel> seenEnded;
};

} // namespace Content::Scripts::UI::New::Quests
