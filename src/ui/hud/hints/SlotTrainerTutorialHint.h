#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "ui/hud/hints/HintRipples.h"

namespace Vardello::UI::SlotTrainer {

/// A hand that taps a button again and again, on unscaled time. It builds its own pictures, and removes them.
class SlotTrainerTutorialHint final : public UiComponent {
public:
    SlotTrainerTutorialHint();

    /// Makes an object of that name beside the button, with a hint that is set up on it. The icon "ui_hand" suits.
    static SlotTrainerTutorialHint& Show(std::string name, RectTransform& buttonRect, Sprite handSprite,
                                         float handRotation = 0, float handYOffset = 0, float handXOffset = 0);

    /// The hand keeps to the button when the layout moves that.
    void Setup(RectTransform& buttonRect, Sprite handSprite, float handRotation, float handYOffset, float handXOffset);
    /// Fades it out, or removes it at once while it is inactive. A second call does nothing.
    void Dismiss();

private:
    void OnLateUpdate() override { PlaceHand(); }
    void OnDestroy() override;

    Task<> TapLoop();
    Task<> PressHand(float depth, float duration, Ease ease);
    void PlaceHand();

    Ref<RectTransform> button;
    Ref<RectTransform> handRt;
    /// From the button's centre to the resting hand's bottom edge, and how far below that the hand is now.
    Vec2 restOffset;
    float tapDepth = 0;
    bool dismissed = false;
    HintRipples ripples;
    Scope tapping;
};

/// Dismisses the hint, if there is one, and forgets it.
void DismissHint(Ref<SlotTrainerTutorialHint>& hint);

} // namespace Vardello::UI::SlotTrainer
