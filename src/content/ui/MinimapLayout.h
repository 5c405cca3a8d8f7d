#pragma once

#include "content/scenes/GameScene.h"
#include "content/ui/kit/Node.h"

namespace Vardello::UI::Minimap {
struct MinimapConfig;
}

namespace Vardello::Content {

Template MinimapWindowTemplate();

/// The minimap's rounded frame on the screen, and the clipping viewport inside it for the map; its rim lies over
/// whatever the viewport comes to hold. The caller places the frame.
struct MinimapFrame {
    Kit::Node frame;
    Kit::Node viewport;
};
MinimapFrame AddMinimapFrame(Kit::Node screen);

/// The map of the scene that is being loaded: the town under its fog, or the bare floor of the workshop.
std::shared_ptr<UI::Minimap::MinimapConfig> MakeMinimapConfig(Level::Kind kind);

} // namespace Vardello::Content
