#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/StatWidget.h"
#include "legacy/ui/trainings/TrainingMiniGameView.h"

#include <map>
#include <memory>
#include <string>

class AnimationToTarget;

namespace Content::Scripts::UI::Stats {

/// The screen of a gym training: it hosts the timing game, flies the training's experience into its stat when the
/// game is won, and shows the level-up once the training has raised a level.
class TrainingWindow : public Helpers::ServiceWindow<TrainingWindow> {
public:
    Engine::Ref<Engine::Text> progressText;
    /// Hidden while the business window draws the progress.
    Engine::Ref<Engine::Slider> progressSlider;
    /// Ends the run with the progress reached; apart from the game's own finish button.
    Engine::Ref<Engine::Button> finishBtn;
    /// Where the reward icons start.
    Engine::Ref<Engine::RectTransform> spawnEffectRect;
    Engine::Ref<TrainingMiniGameView> miniGameView;
    /// Where the reward icons land; its stat kind names their icon.
    Engine::Ref<::StatWidget> statWidget;
    /// The stat that each training raises, by training key. The window gives it to its widget at every run, so that
    /// the widget and the icons that fly into it show the stat of the training that is running.
    std::map<std::string, Content::Scripts::Stats::StatParameters, std::less<>> trainedStats;
    /// The stat of a training that trainedStats does not list.
    Content::Scripts::Stats::StatParameters defaultTrainedStat = Content::Scripts::Stats::StatParameters::Strength;

    /// Starts a run of the training at the station and opens the window.
    void Open(const std::string& trainingKey, const std::string& constructionKey, TrainingBase* trainingBase);
    ::StatWidget& StatWidget() const { return *statWidget; }
    /// The stat that the training raises, from trainedStats.
    Content::Scripts::Stats::StatParameters TrainedStat(std::string_view trainingKey) const;
    /// The flights of the scene, or null.
    static ::AnimationToTarget* AnimationToTarget();
    bool IsActive() const { return isActive; }

    void OnAwake() override;
    void OnDispose() override;
    /// Closes the window once its training has been finished, whoever finished it.
    void OnUpdate(ByController) override;
    void OnClose() override;

    using AWindow::Open;

private:
    void OnMiniGameComplete();
    void Finish();
    std::int32_t UpgradeLevel() const;

    std::int32_t initialLevel = 0;
    std::string constructionKey;
    bool isActive = false;
    std::shared_ptr<DataModels::TrainingModel> trainingModel;
    Engine::Ref<TrainingBase> trainingBase;
};

} // namespace Content::Scripts::UI::Stats
