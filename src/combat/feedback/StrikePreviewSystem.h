#pragma once

#include "combat/combos/IStrikeInterceptor.h"

#include <optional>

namespace Vardello {
class ComboExecutor;
}

namespace Vardello::Systems {

/// A request to preview one strike. The strike and its entry must outlive the preview.
struct StrikePreviewParams {
    const Combat::Strike* strike = nullptr;
    const Combo::StrikeRef* strikeRef = nullptr;
    /// Called when the preview ends or is refused.
    std::function<void()> continueCallback;
    /// Whether to pause the game, and to hide the windows, for its length.
    bool isTimeControl = false;
    bool hideWindows = false;
    /// Leaves the stage on screen for a preview that follows.
    bool keepPreviewUiActive = false;
};

/// Pauses the game and hides the windows for a preview, or undoes that.
void SuspendGameForPreview(bool suspended, bool time = true, bool windows = true);

/// Plays one strike preview at a time through the StrikePreviewHandler. Found through its service slot.
class StrikePreviewSystem : public Component, public Combat::IStrikeInterceptor {
public:
    /// Starts on the next frame. Refused when the strike has no valid preview or another one is playing.
    void PlayPreview(StrikePreviewParams params);
    /// Ends the preview now, as if its time were up.
    void StopPreview();

    bool OnStrikeBegin(const Combat::Strike* strike, const Combo::StrikeRef* strikeRef,
                       std::function<void()> continueCallback) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartHandler();

    Ref<ComboExecutor> playerExecutor;
    /// Set from the request on; the end time only once the handler plays.
    std::optional<StrikePreviewParams> currentParams;
    std::optional<double> previewEndTime;
};

} // namespace Vardello::Systems
