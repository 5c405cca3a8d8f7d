#pragma once

#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimWindowBase.h"
#include "world/systems/IFocusCameraWindow.h"

namespace Vardello::UI {

/// Shown while the camera looks at something other than the player, who cannot be targeted meanwhile. It opens when the
/// camera arrives; closing it sends the camera back, and then restores the windows that the caller hid with HideAll.
class FocusCameraWindow final : public SimWindow<FocusCameraWindow>, public Systems::IFocusCameraWindow {
public:
    Ref<Button> continueButton;
    /// Optional: the info line, and what is shown around it while it says something.
    Ref<Text> infoText;
    Ref<SceneObject> infoPanel;

    void RegisterService() override;

    /// A focus begun before the last one has ended continues it: both end together.
    void FocusOn(SceneObject* target, SceneObject* cameraPosition, float transitionTimeIn, float transitionTimeOut,
                 std::string_view infoKey) override;
    void FocusOn(SceneObject* target, float transitionTimeIn = -1, float transitionTimeOut = -1,
                 std::string_view infoKey = {})
    {
        FocusOn(target, nullptr, transitionTimeIn, transitionTimeOut, infoKey);
    }

    bool IsPendingOrOpen() const override { return isPending || IsOpen(); }
    /// Ends when the window has closed and the camera is back; at once when there is no focus.
    Task<> WaitForFocusCompleteAsync() const;
    Task<bool> WaitForContinueAsync() override;
    SimWindowBase& Window() override { return *this; }

private:
    void OnCreate() override;
    void OnClose() override;

    void ShowInfo(std::string_view key);
    void OnContinueClicked();
    void EndFocus();

    /// Negative is the focus system's own time.
    float customTransitionTimeOut = -1;
    std::optional<CompletionSource<bool>> continueCompletion;
    /// Exists exactly while the window holds the player untargetable.
    std::optional<CompletionSource<>> focusCompletion;
    bool isPending = false;
};

} // namespace Vardello::UI
