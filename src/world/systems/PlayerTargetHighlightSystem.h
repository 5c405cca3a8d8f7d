#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class Renderer;
}
namespace Vardello {
class Unit;
}
namespace Vardello::Interaction {
class SelectionOutlineEffect;
}

namespace Vardello::Systems {

/// Outlines the player's target in red, behind the player's own body.
class PlayerTargetHighlightSystem : public Component {
public:
    /// When unset, one is added to the main camera.
    Ref<Interaction::SelectionOutlineEffect> outlineEffect;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { Highlight(nullptr); }

    void Highlight(Unit* target);

    Ref<Unit> currentTarget;
    std::vector<Ref<Renderer>> activeRenderers;
};

} // namespace Vardello::Systems
