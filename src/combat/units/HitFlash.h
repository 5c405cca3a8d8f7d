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
    /// Back to rest at once.
    void Stop();

private:
    void Show(Color emission);

    std::vector<Ref<Renderer>> renderers;
    Color baseFlashColor = Colors::White;
    Color idleEmissionColor = Colors::Black;
    float duration;
    float remaining = 0;
};

} // namespace Vardello
