#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "foundation/ui/Style.h"

namespace Engine {
class Text;
}

namespace Vardello::UI::SlotTrainer {

/// The spin button: it tells a tap from a hold, and shows the price. Beside it are a Button, a PointerRelay and a
/// PressBounceEffect.
class SlotSpinButton final : public Component {
public:
    /// What the button shows.
    struct State {
        int cost = 0;
        bool hasEnergy = false;
        bool spinning = false;
        bool autoSpin = false;

        bool operator==(const State&) const = default;
    };

    /// "can_train" or "cant_train".
    Ref<Style> spinButtonSpriteStyle;
    Ref<Text> spinCostText;
    /// What stands before the price, and gives way to the word that stops auto-spin.
    Ref<SceneObject> caption;
    std::string spinCostHexOk = "#FFFFFF";
    std::string spinCostHexNoEnergy = "#FF4444";
    float holdToAutoSpinDuration = 0.4f;

    Event<> OnTapped;
    /// Raised while the finger is still down, also when the button takes no taps.
    Event<> OnHeld;

    void Show(const State& state);
    /// The release of the present press will not count as a tap.
    void ConsumePress() { pressConsumed = true; }

private:
    void OnCreate() override;
    void OnDisable() override;

    /// A press that lasts holdToAutoSpinDuration is a hold.
    void OnSpinPointerDown();
    void OnSpinPointerUp() { holdTimer.Kill(); }

    std::string CostText(const State& state) const;

    std::optional<State> shown;
    Tween holdTimer;
    bool pressConsumed = false;
};

} // namespace Vardello::UI::SlotTrainer
