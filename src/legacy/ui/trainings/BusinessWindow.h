#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"

#include <memory>
#include <string>
#include <utility>

class AnimationToTarget;
namespace Content::Scripts::DataModels {
class TrainingModel;
class UpgradeModel;
} // namespace Content::Scripts::DataModels
namespace Content::Scripts::UI::Stats {
class TrainingWindow;
}

/// The screen of a business run: its progress bar fills, three experience icons fly into the experience block on the
/// way, and at the end the training finishes and the level-up or the pay is shown.
class BusinessWindow : public Content::Scripts::UI::Helpers::ServiceWindow<BusinessWindow> {
public:
    /// Holds the experience block, which the reading room hides.
    Engine::Ref<Engine::SceneObject> businessBlock;
    /// Where the icons land in business mode.
    Engine::Ref<Engine::RectTransform> businessBlockRect;
    Engine::Ref<Engine::Text> currentRankText;
    Engine::Ref<Engine::Text> businessExpText;
    Engine::Ref<Engine::Slider> businessExpSlider;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Button> finishBtn;
    /// Progress a second in business mode, and seconds of a fill animation in mini-game mode.
    float progressFillSpeed = 0.2f;
    /// Where the three icons start.
    Engine::Ref<Engine::RectTransform> image1Rect;
    Engine::Ref<Engine::RectTransform> image2Rect;
    Engine::Ref<Engine::RectTransform> image3Rect;

    /// Starts a run of the training and opens the window; nothing while a run is shown. The training must have an
    /// upgrade.
    void Open(const std::string& trainingKey, bool hideBusinessBlock);
    /// Ends the station's run and closes the window.
    void CloseWindow();
    /// The run's automatic end: finishes the training, closes, and shows the level-up or the pay.
    void CheckForLevelUpAndClose();
    static ::AnimationToTarget* AnimationToTarget();
    static Content::Scripts::UI::Stats::TrainingWindow* TrainingWindow();
    bool IsActive() const { return isActive; }
    /// The training of the run shown, or of the last one.
    const std::string& TrainingKey() const { return trainingKey; }

    void OnUpdate(ByController) override;
    void OnClose() override { isActive = false; }

    using AWindow::Open;

private:
    void SetUpSequence();
    void Refresh();
    void SmoothExperience();
    void FollowMiniGame();
    void FillBusiness();
    void FlyIcons();
    void FlyIcon(const Engine::RectTransform& start, float share);
    /// Where the run's icons fly and which icon they show: the training window's stat in a mini-game, else the block.
    std::pair<Engine::RectTransform&, std::string> IconFlight();
    /// Paints the run's flying icon ahead, for the frame of the first launch.
    void ForeseeIcons();
    void OnIconArrived(float share);
    void CheckEndOfBar();
    void DrawExperience();
    void OnFinishPressed();

    bool image1Flown = false;
    bool image2Flown = false;
    bool image3Flown = false;
    std::int32_t initialLevel = 0;
    bool isActive = false;
    bool isClosing = false;
    float expPerImage = 0;
    float totalExpReward = 0;
    std::string trainingKey;
    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> trainingModel;
    std::shared_ptr<Content::Scripts::DataModels::UpgradeModel> trainingModelUpgrade;
    bool uiUpdated = false;
    float visualExpGained = 0;
    float smoothVisualExpGained = 0;
    float prevProgress = 0;
    Engine::Tween textAnimation;
    Engine::Tween sliderAnimation;
    Engine::Tween closeDelay;
};
