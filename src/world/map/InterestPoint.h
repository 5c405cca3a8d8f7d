#pragma once

#include "engine/tasks/Task.h"
#include "foundation/Prelude.h"

namespace Vardello::Map {

class MapZone;

/// How a point's action is ordered against a camera focus. During and After both act while the camera rests on it.
enum class InteractInvokeTypes { OnlyInteract, BeforeFocus, DuringFocus, AfterFocus };

struct FocusSettings {
    /// Without it the camera looks at the zone's focus point.
    bool useCustomFocus = false;
    Ref<SceneObject> focusPoint;
    /// Negative times mean the focus system's own.
    float focusInTime = -1;
    float focusOutTime = -1;

    /// What the camera looks at in place of the zone's focus point; null for that.
    SceneObject* FocusPoint() const { return useCustomFocus ? focusPoint.Get() : nullptr; }
};

/// One beat of the show that a map zone plays when it opens or closes.
class InterestPoint : public Tracked {
public:
    InteractInvokeTypes interactInvokeType = InteractInvokeTypes::OnlyInteract;
    /// An unscaled wait before the action.
    float interactInvokeDelaySec = 0;
    FocusSettings focusSettings;

    bool SupportsFocus() const { return interactInvokeType != InteractInvokeTypes::OnlyInteract; }
    SceneObject* FocusPoint() const { return focusSettings.FocusPoint(); }

    virtual Task<> Interact() = 0;
    /// Leaves the world as Interact does, without the show: for a zone that was opened in an earlier run.
    virtual void InteractInstant() {}
    /// Brings the camera to what the point shows, through the focus window; ends once it rests there.
    virtual Task<> StartFocus(Ref<MapZone> zone);
};

} // namespace Vardello::Map
