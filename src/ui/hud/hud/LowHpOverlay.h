#pragma once

#include "engine/ui/CanvasGroup.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// Fades its object in, and pulses it, while the player is close to death.
class LowHpOverlay final : public Component {
public:
    /// The share of the maximum hit points at or below which it shows.
    float threshold = 0.1f;
    /// The share of the remaining way that it goes in a second.
    float fadeInSpeed = 3;
    float fadeOutSpeed = 2;
    float maxAlpha = 0.85f;
    float pulseFrequency = 1.4f;
    float pulseAmplitude = 0.12f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float Pulse() const;

    Ref<CanvasGroup> group;
    float baseAlpha = 0;
};

} // namespace Vardello::UI
