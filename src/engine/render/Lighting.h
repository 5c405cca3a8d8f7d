#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The light that fills a scene. The defaults are a bright dusk: a low warm sun, and violet shade.
struct Lighting {
    /// The way that the light travels.
    Vec3 sunDirection{0.55f, -0.62f, 0.56f};
    Color sunColor{0.68f, 0.52f, 0.28f};
    /// Ambient light on what faces up, and down.
    Color skyColor{0.61f, 0.62f, 0.76f};
    Color groundColor{0.50f, 0.44f, 0.58f};
    /// Added to upright surfaces that turn away from the camera, which lifts round shapes off their background.
    Color rimColor{0.20f, 0.14f, 0.16f};
    /// Fog thickens between these distances from the camera.
    Color fogColor = Color::Hex(0xC98BA6);
    float fogStart = 30;
    float fogEnd = 90;
};

/// What cameras draw with, unless they have lighting of their own.
Lighting& SceneLighting();

/// Lights the vertices within its range, for cameras whose mask holds its layer.
class PointLight : public Component {
public:
    /// A camera uses so many of the lights in view, the nearest first.
    static constexpr int MaxInView = 8;

    Color color;
    float intensity = 1;
    float range = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
