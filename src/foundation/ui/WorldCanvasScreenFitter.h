#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace Vardello::Utils::UI {

/// Beside a world canvas: holds it in front of a camera, exactly filling the view.
class WorldCanvasScreenFitter : public UiComponent {
public:
    /// The canvas's world camera when empty.
    Ref<Camera> targetCamera;
    float distanceFromCamera = 10;

private:
    void OnStart() override { Fit(); }
    void OnAfterCamera() override { Fit(); }

    void Fit();
};

} // namespace Vardello::Utils::UI

namespace Vardello {
using Utils::UI::WorldCanvasScreenFitter;
}
