#pragma once

#include "foundation/Prelude.h"

namespace Vardello::UI {

/// Runs the set on which the player's fighter is filmed only while a window shows the picture.
class PlayerPreviewController final : public Component {
public:
    /// The fighter, its camera and its lights.
    Ref<SceneObject> previewRoot;

    void Activate();
    void Deactivate();

private:
    void OnCreate() override;
};

} // namespace Vardello::UI
