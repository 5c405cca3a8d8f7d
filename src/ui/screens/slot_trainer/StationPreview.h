#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace Vardello::UI::SlotTrainer {

/// Beside a RawImage: shows what a station's camera sees, in a picture of the image's own shape.
class StationPreview final : public UiComponent {
public:
    /// Switches the camera on, and the previous one off. Null shows nothing.
    void SetCamera(Camera* value);

private:
    void OnAfterCamera() override;

    Ref<Camera> camera;
};

} // namespace Vardello::UI::SlotTrainer
