#pragma once

#include "foundation/ui/GridScroll.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/screens/quests/QuestTexts.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vardello::UI::Quests {

/// The quest log: every started quest, and the steps, rewards and target of the selected one.
class QuestWindow final : public SimWindow<QuestWindow> {
public:
    Ref<VerticalGridScroll> questGrid;
    Ref<VerticalGridScroll> stepsGrid;
    Ref<HorizontalGridScroll> rewardsGrid;
    Ref<Text> questName;
    Ref<Button> closeButton;
    /// Points the camera at the selected quest's target.
    Ref<Button> showButton;
    Ref<Image> questIcon;
    Ref<SceneObject> distanceHolder;
    Ref<Text> distanceText;
    Ref<SceneObject> completedQuestStepsOverlay;
    /// Covers the empty log.
    Ref<SceneObject> noQuestsNotice;

    /// Null selects none.
    void SetSelectedQuest(RuntimeQuest* quest);
    bool IsSelected(const RuntimeQuest& quest) const { return selected == &quest; }

private:
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    /// Lists questsData, unfinished quests first, and shows the selected one.
    void Refresh();
    void RebuildQuestData();
    void RebuildSteps(const RuntimeQuest& quest);
    void RebuildRewards(const RuntimeQuest& quest);
    /// Where the selected quest leads now, or null.
    SceneObject* Target() const;
    void OnShowClicked();

    std::vector<QuestRef> questsData;
    QuestRef selected;
};

} // namespace Vardello::UI::Quests
