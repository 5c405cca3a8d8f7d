#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/trainings/TrainingWidgets.h"

#include <memory>

namespace Content::Scripts::DataModels {
class UpgradesModel;
}

/// The base of the windows that show a finished training until their continue button closes them; closing hides the
/// hero preview.
template <class Window>
class TrainingResultWindow : public Content::Scripts::UI::Helpers::ServiceWindow<Window> {
public:
    Engine::Ref<Engine::Button> continueButton;

    /// The training to show, before opening.
    void SetData(const std::string& trainingKey);

    void OnAwake() override;
    void OnDispose() override;
    void OnClose() override;

protected:
    /// The upgrade of the training; a training without one is an error, so that the window stays unfilled.
    std::shared_ptr<Content::Scripts::DataModels::UpgradeModel> RequireUpgrade() const;

    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> trainingModel;
    std::shared_ptr<Content::Scripts::DataModels::UpgradesModel> upgradesModel;
};

/// Shown when a training has raised its upgrade's level: the new level, or a business's new pay.
class TrainingLevelUpWindow : public TrainingResultWindow<TrainingLevelUpWindow> {
public:
    Engine::Ref<TrainingStatWidget> trainingStatWidget;
    Engine::Ref<BusinessStatWidget> businessStatWidget;
    Engine::Ref<Engine::Text> currentRankText;
    Engine::Ref<Engine::Image> lightImg;
    Engine::Ref<Engine::Image> iconStatImg;
    Engine::Ref<Engine::Image> fillImg;
    Engine::Ref<Engine::Image> fillMaskImg;

    /// A mini-game shows its level widget, a business its pay widget.
    void SetData(const std::string& trainingKey);
    void OnOpen() override;
};

/// Shown after a business run that gained no level: what a run pays.
class BusinessRewardWindow : public TrainingResultWindow<BusinessRewardWindow> {
public:
    Engine::Ref<RewardWidget> rewardWidget;

    void OnOpen() override;
};

/// A reward shown over the paused game.
class RewardWindow : public Content::Scripts::UI::Helpers::ServiceWindow<RewardWindow> {
public:
    Engine::Ref<RewardWidget> widget;
    Engine::Ref<Engine::Button> button;

    void SetRewardInfo(const std::string& templateKey, double amount);

    void OnAwake() override;
    void OnDispose() override;
    /// The game stands still while the window is open.
    void OnOpen() override;
    void OnClose() override;
};
