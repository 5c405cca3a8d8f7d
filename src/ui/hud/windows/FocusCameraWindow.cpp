/*
 * Runs a camera focus from start to return: FocusOn shields the player and sends the camera off,
 * its arrival opens the window, OnClose sends the camera back, and EndFocus lifts the locks,
 * completes the waiters and shows the windows again. isPending is set by FocusOn and cleared by
 * OnClose, which lets the camera callbacks tell whether the focus is still wanted or a newer one
 * has begun. focusCompletion lasts until the camera is back and is shared by focuses that overlap.
 */
#include "ui/hud/windows/FocusCameraWindow.h"

#include "combat/units/PlayerController.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/SimWindowsController.h"
#include "world/systems/FocusCameraSystem.h"

namespace Vardello::UI {

namespace {

/// The camera's way to the target and back, as well as its stay there, keeps the player out of the fight: the window
/// covers the play only while the camera stays.
constexpr const char* LockReason = "focus_camera";

// A task that is already complete, for callers who have nothing to wait for.
template <class T>
Task<T> Finished()
{
    const CompletionSource<T> source;
    source.Complete();
    return source.Result();
}

} // namespace

void FocusCameraWindow::RegisterService()
{
    SimWindow::RegisterService();
    Service<IFocusCameraWindow>::Set(this);
}

void FocusCameraWindow::OnCreate()
{
    SimWindow::OnCreate();
    if (continueButton)
        continueButton->OnClick.Subscribe(*this, &FocusCameraWindow::OnContinueClicked);
}

void FocusCameraWindow::FocusOn(SceneObject* target, SceneObject* cameraPosition, float transitionTimeIn,
                                float transitionTimeOut, std::string_view infoKey)
{
    if (!target) {
        Log::Warning("[FocusCameraWindow] Target is null!");
        return;
    }
    isPending = true;
    // Only the first of several overlapping focuses takes the locks; later ones find the
    // completion in place, so EndFocus lifts each lock once.
    if (!focusCompletion) {
        focusCompletion.emplace();
        if (auto* player = Service<PlayerController>::Get()) {
            player->SetUntargetable(LockReason);
            player->Shelter(LockReason);
        }
    }
    customTransitionTimeOut = transitionTimeOut;
    ShowInfo(infoKey);

    // The camera may arrive after the window is gone or the focus has been closed, so the callback
    // holds a Ref and checks isPending before it opens anything.
    const auto onArrived = [self = Ref<FocusCameraWindow>(this)] {
        if (!self || !self->isPending)
            return;
        // The caller's HideAll takes this window too, when it is still open from the focus before.
        self->Unhide();
        self->Open();
    };
    Service<Systems::FocusCameraSystem>::Require().FocusOnTarget(target, cameraPosition, transitionTimeIn, onArrived);
}

Task<> FocusCameraWindow::WaitForFocusCompleteAsync() const
{
    return focusCompletion ? focusCompletion->Result() : Finished<void>();
}

Task<bool> FocusCameraWindow::WaitForContinueAsync()
{
    if (!IsOpen())
        return Finished<bool>();
    if (!continueButton) {
        Log::Warning("[FocusCameraWindow] Continue button is missing.");
        return Finished<bool>();
    }
    // Callers that wait at the same time share one completion, so a single click answers them all.
    if (!continueCompletion)
        continueCompletion.emplace();
    return continueCompletion->Result();
}

void FocusCameraWindow::OnClose()
{
    ShowInfo({});
    // The field is emptied before the waiters are told, so a waiter that asks again at once gets a
    // fresh completion. False means closed without a click.
    if (const auto waiting = std::exchange(continueCompletion, std::nullopt))
        waiting->Complete(false);
    // Cleared before the camera turns back, since the callback below ends the focus only while no
    // new FocusOn has set it again.
    isPending = false;

    Service<Systems::FocusCameraSystem>::Require().RevertToOriginal(customTransitionTimeOut,
                                                                    [self = Ref<FocusCameraWindow>(this)] {
                                                                        // A return that a new focus cuts short leaves
                                                                        // the ending to that one.
                                                                        if (self && !self->isPending)
                                                                            self->EndFocus();
                                                                    });
}

void FocusCameraWindow::ShowInfo(std::string_view key)
{
    std::string text;
    LocalizationUtils::HasLocalization(key, text);
    if (infoText)
        infoText->SetText(text);
    // The panel follows the text found, not the key: when the lookup leaves the text empty, the
    // panel is hidden.
    if (infoPanel)
        infoPanel->SetActive(!text.empty());
}

void FocusCameraWindow::OnContinueClicked()
{
    // While somebody waits, a click only answers true and leaves the window open for the waiter to
    // deal with; otherwise it closes the window.
    if (const auto waiting = std::exchange(continueCompletion, std::nullopt))
        waiting->Complete(true);
    else
        Close();
}

void FocusCameraWindow::EndFocus()
{
    customTransitionTimeOut = -1;
    // The locks are lifted before the completion, so whoever waited for the end finds the player
    // free.
    if (const auto ended = std::exchange(focusCompletion, std::nullopt)) {
        if (auto* player = Service<PlayerController>::Get()) {
            player->ClearUntargetable(LockReason);
            player->Unshelter(LockReason);
        }
        ended->Complete();
    }
    if (auto* windows = Service<SimWindowsController>::Get())
        windows->ShowAll();
}

} // namespace Vardello::UI
