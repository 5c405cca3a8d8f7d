/*
 * Holds back a strike that has a preview, suspends the game, shows the preview and then lets the
 * strike go on. A request is stored in currentParams, and the next OnUpdate starts the handler and
 * sets previewEndTime. When that time is reached, StopPreview undoes the suspension and calls the
 * stored callback. Both optionals together form the state: neither set is idle, params alone is
 * waiting, and both is playing.
 */
#include "combat/feedback/StrikePreviewSystem.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/feedback/StrikePreviewHandler.h"
#include "combat/units/PlayerController.h"
#include "foundation/services/TimeService.h"
#include "foundation/ui/SimWindowsController.h"

namespace Vardello::Systems {

namespace {

bool HasPreview(const Combo::StrikeRef* strikeRef)
{
    return strikeRef && strikeRef->ultimatePreview.IsValid();
}

} // namespace

void SuspendGameForPreview(bool suspended, bool time, bool windows)
{
    if (time)
        suspended ? TimeService::PauseGame() : TimeService::ResumeGame();
    // The controller is looked up only when the windows are to change, and may be missing.
    if (auto* controller = windows ? Service<SimWindowsController>::Get() : nullptr)
        suspended ? controller->HideAll() : controller->ShowAll();
}

void StrikePreviewSystem::OnCreate()
{
    Service<StrikePreviewSystem>::Set(this);
}

void StrikePreviewSystem::OnStart()
{
    if (const PlayerController* player = Service<PlayerController>::Get())
        playerExecutor = player->comboExecutor;
    if (playerExecutor)
        playerExecutor->RegisterInterceptor(this);
}

void StrikePreviewSystem::OnDestroy()
{
    if (playerExecutor)
        playerExecutor->UnregisterInterceptor(this);
}

bool StrikePreviewSystem::OnStrikeBegin(const Combat::Strike* strike, const Combo::StrikeRef* strikeRef,
                                        std::function<void()> continueCallback)
{
    // True lets the strike go on at once, and the callback is not used. False means that the
    // callback will resume it.
    if (!HasPreview(strikeRef) || currentParams)
        return true;
    PlayPreview({.strike = strike,
                 .strikeRef = strikeRef,
                 .continueCallback = std::move(continueCallback),
                 .isTimeControl = true,
                 .hideWindows = true});
    return false;
}

void StrikePreviewSystem::PlayPreview(StrikePreviewParams params)
{
    if (HasPreview(params.strikeRef)) {
        if (!currentParams) {
            // Reads the flags before params is moved away on the next line.
            SuspendGameForPreview(true, params.isTimeControl, params.hideWindows);
            currentParams = std::move(params);
            return;
        }
        Log::Warning("[StrikePreviewSystem] Preview is already playing, calling callback immediately");
    }
    // A refused request still gets its callback, so whoever waits on it is not stuck.
    if (params.continueCallback)
        params.continueCallback();
}

void StrikePreviewSystem::OnUpdate()
{
    // The end is tested only from the frame after the start, because the two branches exclude each
    // other.
    if (currentParams && !previewEndTime)
        StartHandler();
    else if (previewEndTime && Time::PreciseNow(Clock::Unscaled) >= *previewEndTime)
        StopPreview();
}

void StrikePreviewSystem::StartHandler()
{
    auto* handler = Service<StrikePreviewHandler>::Get();
    if (!handler) {
        Log::Error("[StrikePreviewSystem] StrikePreviewHandler not found!");
        // Resumes the game and calls the callback, although nothing was shown.
        StopPreview();
        return;
    }
    const Combat::StrikePreview& preview = currentParams->strikeRef->ultimatePreview;
    // Measured in unscaled time, which runs on during the pause: a start at 12.0 with a duration
    // of 1.5 ends in the first update at or after 13.5.
    previewEndTime = Time::PreciseNow(Clock::Unscaled) + preview.duration;
    handler->Configure(preview, currentParams->strike, currentParams->strikeRef, currentParams->keepPreviewUiActive);
    handler->Play();
}

void StrikePreviewSystem::StopPreview()
{
    // The state is emptied before anything else runs, so the callback at the end can already
    // request another preview.
    const std::optional<StrikePreviewParams> params = std::exchange(currentParams, std::nullopt);
    previewEndTime.reset();
    if (!params)
        return;
    // Unless the request keeps the stage, the stop is forced and the handler puts the stage away.
    if (auto* handler = Service<StrikePreviewHandler>::Get())
        handler->Stop(!params->keepPreviewUiActive);
    SuspendGameForPreview(false, params->isTimeControl, params->hideWindows);
    if (params->continueCallback)
        params->continueCallback();
}

} // namespace Vardello::Systems
