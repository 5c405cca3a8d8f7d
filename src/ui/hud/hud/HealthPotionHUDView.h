#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "ui/hud/hints/SlotTrainerTutorialHint.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::UI::HUD {

/// The button that drinks the player's potion. Until its first use, a hand points at it when the player needs it.
class HealthPotionHUDView final : public BaseView {
public:
    static constexpr const char* HealHintSeenKey = "HealPotion.Tutorial.Seen.v1";
    /// The hint shows at or below this share of the maximum hit points.
    static constexpr double HealHintHpFraction = 0.5;

    Ref<Button> button;
    /// All three are optional; without a hand there is no hint.
    Ref<Text> chargesText;
    Ref<Image> progressFill;
    Sprite handPointSprite;
    float handPointRotation = 0;
    float handPointYOffset = -40;
    float handPointXOffset = 30;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void OnDisable() override { DismissHint(healHint); }

    void Refresh();
    void UpdateHint(const PlayerController& player);
    void OnButtonClick();

    Ref<SlotTrainer::SlotTrainerTutorialHint> healHint;
};

} // namespace Vardello::UI::HUD
