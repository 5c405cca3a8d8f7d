#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::Minimap {

/// Reports the drags over the map, while it is told to.
class MinimapDragHandler final : public Component, public IDragHandler {
public:
    /// The finger's movement, in screen pixels.
    Event<Vec2> OnDragDelta;

    bool IsDragEnabled() const { return isDragEnabled; }
    void SetDragEnabled(bool value) { isDragEnabled = value; }

    void OnDrag(const PointerEvent& event) override
    {
        if (isDragEnabled)
            OnDragDelta.Raise(event.delta);
    }

private:
    bool isDragEnabled = false;
};

} // namespace Vardello::UI::Minimap
