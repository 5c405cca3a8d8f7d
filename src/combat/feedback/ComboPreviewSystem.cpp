/*
 * Runs a queue of strike previews as a small state machine. A request fills the queue, takes the
 * cameras and suspends the game; OnUpdate starts the first preview, and each finished preview
 * calls back to start the next. An empty queue or a call to Stop leads to the camera blend back,
 * and only when OnUpdate sees that blend finished is the state cleared and the caller's callback
 * run.
 */
#include "combat/feedback/ComboPreviewSystem.h"

#include "combat/combos/RuntimeCombo.h"
#include "combat/feedback/PreviewCameraTakeover.h"
#include "combat/feedback/StrikePreviewHandler.h"
#include "combat/feedback/StrikePreviewSystem.h"
#include "foundation/util/MainCamera.h"

namespace Vardello::Systems {

namespace {

/// How long a sequence still counts as playing, so that nothing judges the world from the stage's camera.
constexpr float PREVIEW_FINISH_THRESHOLD = 0.05f;

// A strike is skipped when its preview is unset or its index leads to no strike, so
// StartNextPreview can use each queued index directly.
std::deque<int> StrikesWithPreviews(const Combo& combo)
{
    std::deque<int> indices;
    for (int index = 0; index < combo.StrikeCount(); ++index)
        if (combo.strikes[index].ultimatePreview.IsValid() && combo.GetStrike(index))
            indices.push_back(index);
    return indices;
}

/// Null when a camera or the handler is missing.
std::unique_ptr<PreviewCameraTakeover> TakeOverCameras()
{
    const MainCamera* rig = Service<MainCamera>::Get();
    auto* handler = Service<StrikePreviewHandler>::Get();
    if (!rig || !rig->brain || !rig->virtualCamera || !handler || !handler->virtualCamera)
        return nullptr;
    return std::make_unique<PreviewCameraTakeover>(*rig->brain, *rig->virtualCamera, *handler);
}

} // namespace

// Defined here, where PreviewCameraTakeover is a complete type, because the unique_ptr member has
// to be able to delete it.
ComboPreviewSystem::ComboPreviewSystem() = default;
ComboPreviewSystem::~ComboPreviewSystem() = default;

void ComboPreviewSystem::OnCreate()
{
    Service<ComboPreviewSystem>::Set(this);
}

// In RevertingBlend the suspension has already been lifted by Stop, so only the two earlier states
// need it here.
void ComboPreviewSystem::OnDestroy()
{
    // The pause would outlast this scene.
    if (currentState == State::WaitingForFrame || currentState == State::PlayingPreview)
        SuspendGameForPreview(false, true, false);
    cameras.reset();
}

void ComboPreviewSystem::PlayComboPreviewSequence(const Combat::RuntimeCombo* combo, std::function<void()> onComplete)
{
    // The callback is stored only once the sequence has begun. That is early enough, since the
    // first preview starts from OnUpdate and not inside TryBegin.
    if (combo && combo->IsValid() && TryBegin(combo->def))
        onAllPreviewsComplete = std::move(onComplete);
    else if (onComplete)
        onComplete();
}

bool ComboPreviewSystem::TryBegin(std::shared_ptr<const Combo> combo)
{
    if (currentState != State::Idle) {
        // An enemy's combo, which has no preview to miss, may well begin during the player's.
        if (!StrikesWithPreviews(*combo).empty())
            Log::Warning("[ComboPreviewSystem] Preview sequence is already playing");
        return false;
    }
    previewQueue = StrikesWithPreviews(*combo);
    // The cameras are left alone when there is nothing to show. A null result here covers both
    // reasons to refuse, and the state is still Idle.
    cameras = previewQueue.empty() ? nullptr : TakeOverCameras();
    if (!cameras)
        return false;
    // Shared ownership keeps the combo alive while the strike previews use pointers taken from it.
    shown = std::move(combo);
    currentState = State::WaitingForFrame;
    SuspendGameForPreview(true);
    return true;
}

bool ComboPreviewSystem::IsPreviewPlaying() const
{
    return currentState != State::Idle || Time::PreciseNow(Clock::Unscaled) < previewEndTimeThreshold;
}

void ComboPreviewSystem::OnUpdate()
{
    if (currentState == State::WaitingForFrame)
        StartNextPreview();
    else if (currentState == State::RevertingBlend && cameras->HasReverted())
        CompleteRevert();
}

void ComboPreviewSystem::StartNextPreview()
{
    auto* strikePreviews = Service<StrikePreviewSystem>::Get();
    if (!strikePreviews)
        Log::Error("[ComboPreviewSystem] StrikePreviewSystem not found!");
    // Running out of strikes is the normal end of a sequence and takes the same way out as a
    // missing service.
    if (!strikePreviews || previewQueue.empty()) {
        Stop();
        return;
    }
    const int index = previewQueue.front();
    previewQueue.pop_front();
    currentState = State::PlayingPreview;
    // The strike system's timer is the only one, so it is always idle again when asked for the next preview.
    const auto goOn = [self = Ref<ComboPreviewSystem>(this)] {
        // The preview may finish after this component is gone or after Stop; in both cases the
        // callback does nothing.
        if (self && self->currentState == State::PlayingPreview)
            self->StartNextPreview();
    };
    strikePreviews->PlayPreview({.strike = shown->GetStrike(index),
                                 .strikeRef = shown->GetStrikeRef(index),
                                 .continueCallback = goOn,
                                 .keepPreviewUiActive = true});
}

void ComboPreviewSystem::Stop()
{
    if (currentState == State::Idle || currentState == State::RevertingBlend)
        return;
    // Set before the calls below, so that a continue callback arriving during them cannot start
    // another preview.
    currentState = State::RevertingBlend;
    if (auto* strikePreviews = Service<StrikePreviewSystem>::Get())
        strikePreviews->StopPreview();
    if (auto* handler = Service<StrikePreviewHandler>::Get())
        handler->Stop(true);
    SuspendGameForPreview(false);
    // The takeover object is kept until it reports that the blend is over; CompleteRevert then
    // releases it.
    cameras->GiveBack();
}

void ComboPreviewSystem::CompleteRevert()
{
    cameras.reset();
    previewQueue.clear();
    shown.reset();
    currentState = State::Idle;
    previewEndTimeThreshold = Time::PreciseNow(Clock::Unscaled) + PREVIEW_FINISH_THRESHOLD;
    // Runs last, with the state Idle and the slot emptied, so the callback may begin a new
    // sequence and its own callback is not lost. IsPreviewPlaying is still true at this point.
    if (const auto onComplete = std::exchange(onAllPreviewsComplete, nullptr))
        onComplete();
}

} // namespace Vardello::Systems
