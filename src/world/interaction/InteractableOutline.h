#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Vardello::Interaction {

class SelectionOutlineEffect;

/// Lights an outline around an object's model while the player can use the object.
class InteractableOutline : public Component {
public:
    Ref<Renderer> targetRenderer;

    /// Not Component::SetEnabled: this switches the outline.
    void SetOutlined(bool outlined);
    bool IsOutlined() const { return isOutlined; }
    /// The shared effect, which is added to the main camera on first use; null without a camera.
    static SelectionOutlineEffect* Effect();

private:
    void OnDestroy() override;

    bool isOutlined = false;
};

} // namespace Vardello::Interaction
