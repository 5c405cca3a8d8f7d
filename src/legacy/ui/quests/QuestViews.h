#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Quests {

/// A row of the quest log: the quest's name, amber while it is the one previewed, marked once completed.
class QuestItemView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::QuestModel>> {
public:
    static constexpr Engine::Color SelectedColor{0.961f, 0.659f, 0.008f, 1};
    static constexpr Engine::Color IdleColor{0.431f, 0.576f, 0.8f, 1};

    Engine::Ref<Engine::Button> click;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Text> questName;
    Engine::Ref<Engine::SceneObject> completed;

    /// Makes the row's quest the only one previewed.
    void OnClick();

protected:
    void OnUpdateData() override;
};

/// A step of the previewed quest: its text with the progress toward its goal, and a check mark once reached.
class QuestStepItemView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::QuestStepModel>> {
public:
    Engine::Ref<Engine::Text> stepName;
    Engine::Ref<Engine::Image> completeCheckMark;

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Quests
