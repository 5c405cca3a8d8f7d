#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Vardello {

/// Makes its object hop, each hop lower than the last, and then destroys it. It runs on unscaled time.
class EnergyFullToast final : public UiComponent {
public:
    float duration = 1.6f;
    float bounceAmplitude = 28;
    float bounceFrequency = 5;

    /// Hops from where the object is now.
    void Play();

private:
    void OnUpdate() override;

    Vec2 baseAnchoredPos{};
    std::optional<float> startTime;
};

} // namespace Vardello
