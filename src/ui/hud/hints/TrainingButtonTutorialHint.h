#pragma once

#include "engine/tasks/Task.h"
#include "ui/hud/hints/HintRipples.h"

namespace Vardello::UI::Interaction {

/// Makes a button pulse and send out rings, on unscaled time, and leaves it as it was when it goes.
class TrainingButtonTutorialHint final : public UiComponent {
public:
    TrainingButtonTutorialHint();

    void Setup(RectTransform& buttonRect);
    /// Removes it at once.
    void Dismiss();

private:
    void OnUpdate() override;
    void OnDestroy() override { Stop(); }

    Task<> RippleLoop();
    void Stop();

    /// Empty once it has stopped.
    Ref<RectTransform> targetRt;
    Vec3 baseScale{1};
    float phase = 0;
    HintRipples ripples;
    Scope rippling;
};

} // namespace Vardello::UI::Interaction
