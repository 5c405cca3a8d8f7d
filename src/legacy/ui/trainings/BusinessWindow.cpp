/*
 * Plays a run as a filling bar and books its experience on screen in three parts. Open resets the
 * state and starts the training if needed; OnUpdate then moves the bar, launches an icon at each
 * quarter mark passed and watches for the end. The experience shown is a copy that grows as icons
 * land, while the upgrade holds the real amount. A full bar leads to CheckForLevelUpAndClose after
 * a delay, and the finish button ends the run early through OnFinishPressed.
 */
#include "legacy/ui/trainings/BusinessWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/ui/trainings/TrainingsPopup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using namespace Content::Scripts;
using DataModels::TrainingMode;
using TrainingTable = Balance::Balance::Trainings;

// The slider value at which the run counts as over, slightly short of full.
constexpr float EndOfBar = 0.97f;

} // namespace

AnimationToTarget* BusinessWindow::AnimationToTarget()
{
    return Utils::Service<::AnimationToTarget>::Get();
}

UI::Stats::TrainingWindow* BusinessWindow::TrainingWindow()
{
    return Utils::Service<UI::Stats::TrainingWindow>::Get();
}

void BusinessWindow::Open(const std::string& key, bool hideBusinessBlock)
{
    // A second call during a run would otherwise reset its bar, icons and experience.
    if (isActive)
        return;
    // Model and upgrade stay in locals until both are known, so the throw below leaves the members
    // of the last run as they were.
    auto model = UI::Helpers::SharedModel(Utils::Service<DataModels::TrainingsModel>::Require().Get(key));
    auto upgrade = model->Upgrade();
    if (!upgrade)
        throw std::runtime_error("The business window needs a training with an upgrade: " + key);
    progressSlider->SetValue(0);
    textAnimation = {};
    sliderAnimation = {};
    trainingKey = key;
    image1Flown = image2Flown = image3Flown = false;
    trainingModel = std::move(model);
    trainingModelUpgrade = std::move(upgrade);

    if (!trainingModel->IsStarted()) {
        // Without a station nobody stages the run, so the window starts it itself.
        if (TrainingBase* station = TrainingBase::Get(trainingModel->ConstructionKey()))
            station->StartTrainingFlow(key);
        else
            trainingModel->StartTraining();
    }
    trainingModel->SetManualProgress(0);
    SetUpSequence();
    Refresh();

    finishBtn->OnClick.Clear();
    finishBtn->OnClick.Subscribe(*this, &BusinessWindow::OnFinishPressed);
    uiUpdated = false;
    isActive = true;
    isClosing = false;
    progressSlider->Object().SetActive(true);
    progressText->Object().SetActive(true);
    DrawExperience();
    businessBlock->SetActive(!hideBusinessBlock);
    Open();
    ForeseeIcons();
}

// Must run before the training pays out, since it notes the level and experience that the run
// starts from. A reward of 90 gives 30 to an icon.
void BusinessWindow::SetUpSequence()
{
    totalExpReward = TrainingTable::GetTrainingExpFinalValue(trainingKey, trainingModel->AllProgress());
    initialLevel = trainingModelUpgrade->Level();
    expPerImage = totalExpReward / 3;
    visualExpGained = trainingModelUpgrade->Exp();
    prevProgress = 0;
}

void BusinessWindow::Refresh()
{
    trainingModelUpgrade = trainingModel->Upgrade();
    // A kitchen rank means nothing to a reading, which shows its level as the level-up window does.
    const std::int32_t level = trainingModelUpgrade->Level();
    currentRankText->SetText(trainingModel->Mode() == TrainingMode::Business
                                 ? "Rank: " + TrainingTable::GetKitchenRankByLevel(level)
                                 : Engine::Compose("{0} LVL", {level}));
}

void BusinessWindow::OnUpdate(ByController)
{
    if (!isActive || isClosing)
        return;
    SmoothExperience();
    if (trainingModel->Mode() == TrainingMode::MiniGame)
        FollowMiniGame();
    else
        FillBusiness();
    FlyIcons();
    CheckEndOfBar();
}

void BusinessWindow::SmoothExperience()
{
    if (std::abs(visualExpGained - smoothVisualExpGained) <= 0.01f)
        return;
    // Covers a part of the gap that grows with the frame time: after 0.02 seconds the step is 0.2,
    // so 100 heading for 150 becomes 110. The clamp keeps a frame longer than 0.1 seconds from
    // overshooting.
    const float step = std::clamp(Engine::Time::Delta() * 10, 0.f, 1.f);
    smoothVisualExpGained += (visualExpGained - smoothVisualExpGained) * step;
    DrawExperience();
}

void BusinessWindow::FollowMiniGame()
{
    const float progress = trainingModel->Progress();
    // A fill heads for the progress read at its start; a change made meanwhile is picked up by the
    // next fill. Gaps up to 0.001 start none.
    if (!sliderAnimation.IsActive() && std::abs(progressSlider->Value() - progress) > 0.001f)
        sliderAnimation = Engine::Tweens::SliderValue(*progressSlider, progress, progressFillSpeed);
    // The callback stores each value it shows, so the next count begins at the number the last one
    // reached.
    if (!textAnimation.IsActive())
        textAnimation = Engine::Tweens::Float(*this, prevProgress, progress, progressFillSpeed, [this](float value) {
            prevProgress = value;
            progressText->SetText(Engine::Compose("{0:0}%", {value * 100}));
        });
}

void BusinessWindow::FillBusiness()
{
    float progress = trainingModel->Progress();
    if (progress < 1) {
        // At the default speed of 0.2, a frame of 0.1 seconds adds 0.02, and a whole bar takes
        // about 5 seconds. The clamp stops a long frame at 1.
        trainingModel->SetManualProgress(std::clamp(progress + progressFillSpeed * Engine::Time::Delta(), 0.f, 1.f));
        progress = trainingModel->Progress();
    }
    progressText->SetText(Engine::Compose("{0:00}%", {progress * 100}));
    progressSlider->SetValue(progress);
}

// The marks are tested independently, so a jump from 0.2 to 0.8 launches all three icons in one
// frame. The flags limit each icon to one launch until Open clears them.
void BusinessWindow::FlyIcons()
{
    const float progress = trainingModel->Progress();
    if (!image1Flown && progress >= 0.25f) {
        image1Flown = true;
        FlyIcon(*image1Rect, expPerImage);
    }
    if (!image2Flown && progress >= 0.5f) {
        image2Flown = true;
        FlyIcon(*image2Rect, expPerImage);
    }
    if (!image3Flown && progress >= 0.75f) {
        image3Flown = true;
        // The last icon takes what the first two left, so rounding in the division by three is not
        // lost.
        FlyIcon(*image3Rect, totalExpReward - 2 * expPerImage);
    }
}

// The block is also the target in a mini-game when there is no training window to fly to.
std::pair<Engine::RectTransform&, std::string> BusinessWindow::IconFlight()
{
    const bool miniGame = trainingModel->Mode() == TrainingMode::MiniGame;
    UI::Stats::TrainingWindow* training = miniGame ? TrainingWindow() : nullptr;
    if (!training)
        return {*businessBlockRect, "exp"};
    return {training->StatWidget().RectTransform(),
            Stats::StatParametersUtils::GetName(training->StatWidget().StatParameters())};
}

void BusinessWindow::ForeseeIcons()
{
    if (::AnimationToTarget* flights = AnimationToTarget()) {
        auto [target, icon] = IconFlight();
        flights->Foresee(target, icon);
    }
}

void BusinessWindow::FlyIcon(const Engine::RectTransform& start, float share)
{
    ::AnimationToTarget* flights = AnimationToTarget();
    // Without flights the share is credited at once, so the experience shown still grows.
    if (!flights)
        return OnIconArrived(share);
    auto [target, icon] = IconFlight();
    // The flight may outlast the window, so the callback holds a reference it can test.
    Engine::Ref<BusinessWindow> self = this;
    flights->AnimateToTarget(start, target, icon, share, [self](float part, bool) {
        if (self)
            self->OnIconArrived(part);
    });
}

// Wraps the shown amount at a level: at 90 of 100, a share of 30 gives 120 and leaves 20, while
// exactly 100 stays.
void BusinessWindow::OnIconArrived(float share)
{
    visualExpGained += share;
    const float required = trainingModelUpgrade->RequiredExpToNextLevel();
    if (visualExpGained > required)
        visualExpGained -= required;
}

void BusinessWindow::CheckEndOfBar()
{
    // The slider decides the end, not the model, so in a mini-game the fill animation gets to play
    // out. The flag lets this pass once in a run.
    if (progressSlider->Value() < EndOfBar || uiUpdated)
        return;
    uiUpdated = true;
    trainingModel->SetManualProgress(1);
    Engine::Ref<BusinessWindow> self = this;
    // The unscaled clock lets the second pass even while game time is slowed or stopped.
    closeDelay = Engine::Tweens::DelayedCall(
        *this, 1,
        [self] {
            if (self)
                self->CheckForLevelUpAndClose();
        },
        Engine::Clock::Unscaled);
}

void BusinessWindow::DrawExperience()
{
    const float required = trainingModelUpgrade->RequiredExpToNextLevel();
    businessExpText->SetText(
        Engine::Compose("{0} / {1}", {static_cast<int>(std::nearbyint(smoothVisualExpGained)), required}));
    // A requirement of 0 draws an empty bar instead of dividing by it.
    businessExpSlider->SetValue(required != 0 ? smoothVisualExpGained / required : 0);
}

void BusinessWindow::CheckForLevelUpAndClose()
{
    // Keeps a training that was ended during the delay from being finished again.
    if (!trainingModel->IsStarted())
        return;
    // Comes before the level is read, so that a level gained by finishing counts against the one
    // noted at the start.
    trainingModel->FinishTraining();
    visualExpGained = trainingModelUpgrade->Exp();
    const std::int32_t level = trainingModelUpgrade->Level();
    CloseWindow();
    // The level-up takes precedence over the pay, so one result window opens at most; a mini-game
    // without a new level opens none.
    if (level > initialLevel) {
        auto& levelUp = Utils::Service<TrainingLevelUpWindow>::Require();
        levelUp.SetData(trainingKey);
        levelUp.Open();
    } else if (trainingModel->Mode() == TrainingMode::Business) {
        auto& reward = Utils::Service<BusinessRewardWindow>::Require();
        reward.SetData(trainingKey);
        reward.Open();
    }
}

void BusinessWindow::CloseWindow()
{
    if (!isActive)
        return;
    // Cleared before the station is told, so that a call coming back here during the closing
    // returns at once.
    isActive = false;
    if (TrainingBase* station = TrainingBase::Get(trainingModel->ConstructionKey()))
        station->FinishTrainingFlow();
    Close();
    Object().SetActive(false);
    if (trainingModel->ConstructionKey() == "business_kitchen")
        if (auto* popup = Utils::Service<TrainingsPopup>::Get())
            popup->Close();
}

void BusinessWindow::OnFinishPressed()
{
    // Once the bar is full the automatic end is already due, and it also shows the result, so the
    // press is ignored.
    if (closeDelay.IsActive())
        return;
    CloseWindow();
    trainingModel->FinishTraining();
}
