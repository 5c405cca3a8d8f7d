#pragma once

#include "engine/tasks/Task.h"
#include "foundation/Prelude.h"

namespace Vardello {
class SimWindowBase;
}

namespace Vardello::Systems {

/// The window that is shown while the camera looks at something other than the player. It opens when the camera
/// arrives, and closing it sends the camera back.
class IFocusCameraWindow {
public:
    virtual ~IFocusCameraWindow() = default;

    /// The camera position may be null and the text key empty; negative times mean the focus system's own.
    virtual void FocusOn(SceneObject* target, SceneObject* cameraPosition, float transitionTimeIn,
                         float transitionTimeOut, std::string_view infoKey) = 0;
    /// From FocusOn until the window closes.
    virtual bool IsPendingOrOpen() const = 0;
    /// True once Continue is pressed, which then leaves the window open; false if it closes first.
    virtual Task<bool> WaitForContinueAsync() = 0;
    virtual SimWindowBase& Window() = 0;
};

} // namespace Vardello::Systems
