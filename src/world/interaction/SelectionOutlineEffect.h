#pragma once

#include "engine/render/SilhouetteOutline.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace Vardello::Interaction {

/// The outline effect of a camera. One of them is shared by all interactable objects.
class SelectionOutlineEffect : public SilhouetteOutline {
public:
    explicit SelectionOutlineEffect(bool registerAsSingleton = true) : registerAsSingleton(registerAsSingleton) {}

    /// The shared effect, or null.
    static SelectionOutlineEffect* Instance() { return Service<SelectionOutlineEffect>::Get(); }
    /// Adds a further effect, for outlines of another colour.
    static SelectionOutlineEffect& AddNonSingleton(Camera& camera);
    void SetOutlineColor(Color color) { outlineColor = color; }

private:
    void OnCreate() override;

    bool registerAsSingleton;
};

} // namespace Vardello::Interaction
