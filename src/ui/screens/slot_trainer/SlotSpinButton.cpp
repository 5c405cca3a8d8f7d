/*
 * Tells taps from holds by a timer that starts on pointer down and is killed on pointer up. A hold
 * raises OnHeld but does not itself cancel the click that may follow, so a listener that acts on
 * it has to call ConsumePress. Show remembers the last state and touches the widgets only when it
 * differs.
 */
#include "ui/screens/slot_trainer/SlotSpinButton.h"

#include "economy/slot_trainer/SlotNames.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/LocalizationUtils.h"
#include "ui/hud/effects/PressBounceEffect.h"

namespace Vardello::UI::SlotTrainer {

namespace {

constexpr const char* SpinButtonLocalizationKey = "SLOT_TRAINING_SPIN_BUTTON";
constexpr const char* SpinButtonFallbackText = "<color=#FFFFFF>{cost}</color> <size=135%><sprite name={energy}></size>";
constexpr const char* StopText = "■ STOP";

} // namespace

void SlotSpinButton::Show(const State& state)
{
    const std::optional<State> before = std::exchange(shown, state);
    if (before == state)
        return;
    // Auto-spin keeps the button enabled during a spin, so that a tap can still get through.
    Object().Get<Button>().SetInteractable(state.autoSpin || !state.spinning);
    if (!before || before->autoSpin != state.autoSpin)
        Object().Get<Util::PressBounceEffect>().SetHeld(state.autoSpin);
    spinButtonSpriteStyle->Apply(state.hasEnergy || state.autoSpin ? "can_train" : "cant_train");
    caption->SetActive(!state.autoSpin);
    spinCostText->SetText(state.autoSpin ? StopText : CostText(state));
}

void SlotSpinButton::OnCreate()
{
    auto& pointer = Object().Get<PointerRelay>();
    pointer.OnDown.Subscribe(*this, [this] { OnSpinPointerDown(); });
    pointer.OnUp.Subscribe(*this, [this] { OnSpinPointerUp(); });
    Object().Get<Button>().OnClick.Subscribe(*this, [this] {
        if (!std::exchange(pressConsumed, false))
            OnTapped.Raise();
    });
}

void SlotSpinButton::OnSpinPointerDown()
{
    // A consumed press may end without a click; its mark must not swallow the next tap.
    pressConsumed = false;
    holdTimer.Kill();
    holdTimer = Tweens::DelayedCall(WhileEnabled(), holdToAutoSpinDuration, [this] { OnHeld.Raise(); });
}

void SlotSpinButton::OnDisable()
{
    // Makes the next Show apply everything again, even an equal state.
    shown.reset();
    pressConsumed = false;
}

std::string SlotSpinButton::CostText(const State& state) const
{
    std::string text;
    if (!LocalizationUtils::HasLocalization(SpinButtonLocalizationKey, text) || text.empty())
        text = SpinButtonFallbackText;
    // The white colour code is itself a placeholder: a translation without it does not change
    // colour when energy is short.
    text = ReplaceAll(text, "#FFFFFF", state.hasEnergy ? spinCostHexOk : spinCostHexNoEnergy);
    text = ReplaceAll(text, "{cost}", std::to_string(state.cost));
    return ReplaceAll(text, "{energy}", Vardello::SlotTrainer::SlotSymbolNames::ENERGY);
}

} // namespace Vardello::UI::SlotTrainer
