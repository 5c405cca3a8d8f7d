/*
 * Plays the timing game as a loop: OnUpdate moves the pointer, OnStop freezes it and asks the
 * station to play its action, and the callback runs Score, which adds the zone's points and either
 * sets the pointer moving again or shows the finish button. Each enabling resets the game.
 * SetModel must come before a stop or a finish can have any effect, since both work through the
 * stored model and station.
 */
#include "legacy/ui/trainings/TrainingMiniGameView.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"

#include <algorithm>

void TrainingMiniGameView::OnCreate()
{
    stopButton->OnClick.Subscribe(*this, &TrainingMiniGameView::OnStop);
    finishButton->OnClick.Subscribe(*this, &TrainingMiniGameView::OnFinish);
}

void TrainingMiniGameView::OnEnable()
{
    ResetMiniGame();
}

void TrainingMiniGameView::SetModel(std::shared_ptr<Content::Scripts::DataModels::TrainingModel> model,
                                    TrainingBase* station)
{
    trainingModel = std::move(model);
    trainingBase = station;
    trainingModel->StartTraining();
}

void TrainingMiniGameView::ResetMiniGame()
{
    currentProgress = 0;
    progressSlider->SetValue(0);
    AnimateProgressText();
    isMoving = true;
    movingRight = true;
    canClick = true;
    pointer->SetAnchoredPosition({0, pointer->AnchoredPosition().y});
    ShowFinished(false);
    stopButton->SetInteractable(true);
}

void TrainingMiniGameView::OnUpdate()
{
    if (!isMoving || !bar || !pointer)
        return;
    const float width = bar->Size().x;
    const float step = moveSpeed * Engine::Time::Delta();
    float x = pointer->AnchoredPosition().x + (movingRight ? step : -step);
    // Clamped to the end it passed, then turned. At 200 units a second a 0.02 s frame steps 4, so
    // on a bar 300 wide x goes from 298 to 302, is set to 300, and runs left from the next frame.
    if (x > width) {
        x = width;
        movingRight = false;
    } else if (x < 0) {
        x = 0;
        movingRight = true;
    }
    pointer->SetAnchoredPosition({x, pointer->AnchoredPosition().y});
}

void TrainingMiniGameView::OnStop()
{
    if (!canClick || !trainingBase)
        return;
    // This holds the pointer where it was stopped, which matters because Score reads its position
    // only after the action has played; canClick then ignores further stops until that point.
    isMoving = false;
    canClick = false;
    stopButton->SetInteractable(false);
    trainingBase->PlayTrainingActionWithCallback(*trainingModel, [view = Engine::Ref<TrainingMiniGameView>(this)] {
        if (view)
            view->Score();
    });
}

void TrainingMiniGameView::Score()
{
    stopButton->SetInteractable(true);
    canClick = true;
    // With the default points, green, yellow and green give 0.5, 0.75 and then 1.25, clamped to 1,
    // which IsFinished takes as full.
    currentProgress = std::clamp(currentProgress + ScoreStop(), 0.f, 1.f);
    Engine::Tweens::Kill(*progressSlider);
    Engine::Tweens::SliderValue(*progressSlider, currentProgress, progressFillSpeed);
    trainingModel->SetManualProgress(currentProgress);
    AnimateProgressText();
    if (!IsFinished()) {
        isMoving = true;
        return;
    }
    if (onFinishMiniGame)
        onFinishMiniGame();
    ShowFinished(true);
}

float TrainingMiniGameView::ScoreStop()
{
    // Green is tested first and wins where zones overlap, so one stop scores one zone at most.
    if (greenZone && IsInside(*greenZone)) {
        PunchZone(*greenZone);
        return greenProgress;
    }
    const bool left = yellowZoneLeft && IsInside(*yellowZoneLeft);
    const bool right = !left && yellowZoneRight && IsInside(*yellowZoneRight);
    if (!left && !right)
        return 0;
    PunchZone(left ? *yellowZoneLeft : *yellowZoneRight);
    return yellowProgress;
}

bool TrainingMiniGameView::IsInside(const Engine::RectTransform& zone) const
{
    const float x = pointer->WorldCenter().x;
    const float centre = zone.WorldCenter().x;
    // The world scale turns the zone's own size into the units of the two centres: a size of 80 at
    // scale 0.5 gives a half of 20, so a centre of 100 covers 80 to 120.
    const float half = zone.Size().x * zone.Object().WorldScale().x * 0.5f;
    return x >= centre - half && x <= centre + half;
}

void TrainingMiniGameView::PunchZone(Engine::RectTransform& zone)
{
    Engine::Tweens::Kill(zone.Object());
    // A killed punch may stop in mid-bounce; restoring scale 1 keeps the next one from starting at
    // a distorted size.
    zone.Object().SetLocalScale(1);
    Engine::Tweens::PunchScale(zone.Object(), Engine::Vec3(0.15f), 0.25f, 6, 0.8f).Unscaled();
}

void TrainingMiniGameView::AnimateProgressText()
{
    textAnimation.Kill();
    // prevProgress follows the number on screen, so a new count begins from there even if the last
    // one was killed midway.
    textAnimation = Engine::Tweens::Float(*this, prevProgress, currentProgress, progressFillSpeed, [this](float value) {
        prevProgress = value;
        progressText->SetText(Engine::Compose("{0:0}%", {value * 100}));
    });
}

void TrainingMiniGameView::ShowFinished(bool finished)
{
    finishButton->Object().SetActive(finished);
    stopButton->Object().SetActive(!finished);
}

void TrainingMiniGameView::OnFinish()
{
    if (trainingModel)
        trainingModel->FinishTraining();
    if (trainingBase)
        trainingBase->FinishTrainingFlow();
    if (trainingModel && trainingModel->NeedToOpenBusiness())
        if (auto* business = Content::Scripts::Utils::Service<BusinessWindow>::Get())
            business->Close();
}
