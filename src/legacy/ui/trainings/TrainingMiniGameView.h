#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

namespace Content::Scripts::DataModels {
class TrainingModel;
}
class TrainingBase;

/// The timing game of a gym training: a pointer runs to and fro along a coloured bar, and each stop scores by the zone
/// it stops in, green more than yellow, until the bar of progress is full.
class TrainingMiniGameView : public Engine::Component {
public:
    /// The pointer is anchored at the bar's left edge, so that its anchored x runs from 0 to the bar's width.
    Engine::Ref<Engine::RectTransform> pointer;
    Engine::Ref<Engine::RectTransform> bar;
    Engine::Ref<Engine::RectTransform> greenZone;
    Engine::Ref<Engine::RectTransform> yellowZoneLeft;
    Engine::Ref<Engine::RectTransform> yellowZoneRight;
    /// Laid out, but a stop in them scores nothing.
    Engine::Ref<Engine::RectTransform> redZoneLeft;
    Engine::Ref<Engine::RectTransform> redZoneRight;
    Engine::Ref<Engine::Button> stopButton;
    Engine::Ref<Engine::Button> finishButton;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Text> progressText;
    /// Bar units a second.
    float moveSpeed = 200;
    float greenProgress = 0.5f;
    float yellowProgress = 0.25f;
    /// Seconds of a fill animation.
    float progressFillSpeed = 0.2f;

    /// Stores both and starts the training.
    void SetModel(std::shared_ptr<Content::Scripts::DataModels::TrainingModel> model, TrainingBase* station);
    /// Empties the progress and sets the pointer running from the bar's start.
    void ResetMiniGame();
    /// Run when the progress reaches 100%.
    void SetFinishMiniGameCallback(std::function<void()> action) { onFinishMiniGame = std::move(action); }
    /// Stored; nothing runs it.
    void SetFinishCallback(std::function<void()> action) { onFinish = std::move(action); }
    /// Whether the pointer's middle lies over the zone, both ends included.
    bool IsInside(const Engine::RectTransform& zone) const;
    /// A short elastic bounce of the zone that scored.
    void PunchZone(Engine::RectTransform& zone);
    /// The stop button: halts the pointer and plays the station's action, then scores.
    void OnStop();
    /// The finish button: ends the training and the station's run.
    void OnFinish();

    float CurrentProgress() const { return currentProgress; }
    bool IsFinished() const { return currentProgress >= 1; }
    bool IsMoving() const { return isMoving; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Score();
    /// The points of a stop where the pointer is now, punching the zone that gave them.
    float ScoreStop();
    void AnimateProgressText();
    void ShowFinished(bool finished);

    bool canClick = true;
    float currentProgress = 0;
    bool isMoving = false;
    bool movingRight = true;
    std::function<void()> onFinish;
    std::function<void()> onFinishMiniGame;
    Engine::Ref<TrainingBase> trainingBase;
    std::shared_ptr<Content::Scripts::DataModels::TrainingModel> trainingModel;
    float prevProgress = 0;
    Engine::Tween textAnimation;
};
