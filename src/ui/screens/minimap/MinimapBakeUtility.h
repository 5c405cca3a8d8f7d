#pragma once

#include "ui/screens/minimap/MinimapConfig.h"

namespace Engine {
class Camera;
}

namespace Vardello::UI::Minimap {

/// Beside a camera: the settings with which a tool photographs a scene from above for its map. While it is enabled it
/// outlines the area that the camera captures.
class MinimapBakeUtility final : public Component {
public:
    std::shared_ptr<MinimapConfig> config;
    std::string fileName = "minimap_background";
    int resolution = 2048;
    bool suppressOutlinesDuringBake = true;
    bool suppressParticlesDuringBake = true;

    /// How the captured area is fitted to the scenery, and what the fit passes over.
    float autoFitPadding = 5;
    float autoFitMaxRendererExtent = 200;
    std::vector<std::string> autoFitNameExcludes{"sky", "background", "water", "backdrop", "terrain"};
    LayerMask autoFitLayerMask = Layers::All;
    float autoFitOutlierRejectXZ = 110;

    Camera& BakeCamera() const;
    /// Hangs the camera, switched off, high over the origin and looking straight down.
    void Reset();

private:
    void OnUpdate() override;
};

} // namespace Vardello::UI::Minimap
