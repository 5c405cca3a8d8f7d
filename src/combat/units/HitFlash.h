#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Vardello {

namespace Units {
struct UnitDefinition;
}

/// Lights up a model when it is hit, and fades it back.
class HitFlash {
public:
    /// The seconds that a full flash takes to fade.
    explicit HitFlash(float duration) : duration(duration) {}

    /// The flash is white, unless the definition has a colour for it or the first renderer glows at rest.
    void Bind(std::vector<Ref<Renderer>> targets, const Units::UnitDefinition* definition);
    /// A flash of less than full strength is shorter too.
    void Start(float strength = 1) { remaining = duration * strength; }
    void Update(float deltaTime);
    /// Dyes the model part of the way from its own colour to another.
    void Tint(Color color, float amount);
    /// Back to rest at once.
    void Stop();

private:
    void Show(const char* property, Color value);

    std::vector<Ref<Renderer>> renderers;
    Color baseColor = Colors::White;
    Color baseFlashColor = Colors::White;
    Color idleEmissionColor = Colors::Black;
    float duration;
    float remaining = 0;
};

} // namespace Vardello
