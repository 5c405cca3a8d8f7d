/*
 * Coroutines that walk the focus camera through a zone's points and resume once window and camera
 * have settled. PlayZoneShow runs the points in order through PlayPoint, then closes the window
 * and waits for the camera to return; FocusZoneCamera performs a single focus. The open window is
 * looked up anew after each wait, since it may have closed or gone in the meantime.
 */
#include "world/map/ZoneShow.h"

#include "engine/tasks/Waits.h"
#include "foundation/ui/SimWindowBase.h"
#include "world/systems/FocusCameraSystem.h"
#include "world/systems/IFocusCameraWindow.h"

namespace Vardello::Map {

namespace {

using Systems::FocusCameraSystem;
using Systems::IFocusCameraWindow;

/// Null unless the window exists and is open.
IFocusCameraWindow* OpenFocusWindow()
{
    IFocusCameraWindow* window = Service<IFocusCameraWindow>::Get();
    return window && window->Window().IsOpen() ? window : nullptr;
}

// A window that is gone, or neither pending nor open, counts as settled too; otherwise
// FocusZoneCamera would wait forever for a focus that was called off.
bool HasWindowSettled()
{
    const IFocusCameraWindow* window = Service<IFocusCameraWindow>::Get();
    return !window || !window->IsPendingOrOpen() || OpenFocusWindow();
}

Task<> PlayPoint(Ref<MapZone> zone, std::shared_ptr<InterestPoint> point)
{
    const bool actsFirst = point->interactInvokeType == InteractInvokeTypes::BeforeFocus;
    if (point->SupportsFocus() && !actsFirst)
        co_await point->StartFocus(zone);
    if (point->interactInvokeDelaySec > 0)
        co_await Delay(point->interactInvokeDelaySec, Clock::Unscaled);
    co_await point->Interact();
    if (actsFirst)
        co_await point->StartFocus(zone);

    // Looked up only now, after the focus and the action, because either may have opened or closed
    // the window.
    if (IFocusCameraWindow* window = point->SupportsFocus() ? OpenFocusWindow() : nullptr)
        co_await window->WaitForContinueAsync();
}

} // namespace

Task<> FocusZoneCamera(Ref<MapZone> zone, FocusSettings settings)
{
    IFocusCameraWindow* window = Service<IFocusCameraWindow>::Get();
    if (!window)
        co_return;
    // A window still open from an earlier focus would otherwise stay in view while the camera
    // travels.
    if (OpenFocusWindow())
        window->Window().Hide();
    window->FocusOn(settings.FocusPoint() ? settings.FocusPoint() : &zone->FocusPoint(), zone->customCameraPosition,
                    settings.focusInTime, settings.focusOutTime, "MAP_ZONE_NAME_" + zone->zoneKey);
    co_await WaitUntil(HasWindowSettled);
    if (const auto* system = Service<FocusCameraSystem>::Get())
        co_await system->WaitForFocusCompletionAsync();
    if (IFocusCameraWindow* arrived = OpenFocusWindow())
        arrived->Window().Unhide();
}

Task<> PlayZoneShow(Ref<MapZone> zone, MapZone::Points points)
{
    bool hasFocused = false;
    for (const auto& point : points) {
        hasFocused |= point->SupportsFocus();
        co_await PlayPoint(zone, point);
    }
    // A show that never focused leaves alone a window that something else may have opened.
    if (!hasFocused)
        co_return;
    if (IFocusCameraWindow* window = OpenFocusWindow())
        window->Window().Close();
    if (const auto* system = Service<FocusCameraSystem>::Get())
        co_await system->WaitForRevertCompletionAsync();
}

} // namespace Vardello::Map
