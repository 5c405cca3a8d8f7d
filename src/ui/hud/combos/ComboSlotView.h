#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Vardello::Combat {
class RuntimeCombo;
}

namespace Vardello::UI::Combos {

/// The button of one equipped combo, with its cooldown. It starts nothing itself: it tells its owner of taps and holds.
class ComboSlotView final : public BaseView {
public:
    using Action = std::function<void()>;

    /// Seconds of holding before the repeats may begin, and between two of them.
    static constexpr float INPUT_DELAY_INTERVAL = 0.2f;
    static constexpr float EXECUTE_INTERVAL = 0.1f;

    Ref<Image> icon;
    Ref<Text> cooldownText;
    /// A radial fill, and a needle that points down until it is turned to the fill's edge.
    Ref<Image> cooldownFill;
    Ref<RectTransform> cdSeparator;
    Ref<Button> button;
    /// Has a variant per rarity.
    Ref<Style> backgroundStyle;
    /// The upgrade badge.
    Ref<SceneObject> notifyView;
    /// Optional; without it the view knows only taps.
    Ref<PointerRelay> eventTrigger;
    /// Optional; flashes when the cooldown ends.
    Ref<Image> cdReadyGlow;

    /// Whether a finger holds any combo button that could fire when it was pressed.
    static bool IsComboButtonPressed();

    /// Either action may be empty. While the button is held, onHold runs whenever the player could start the combo.
    void Bind(Combat::RuntimeCombo& runtimeCombo, Action onClick, Action onHold = {});
    void Unbind();
    /// Null while unbound.
    Combat::RuntimeCombo* BoundCombo() const { return combo; }
    /// The needle's angle at the start of the fill.
    float OriginDirection() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void RefreshNotify();
    void RefreshCooldown();
    bool IsOnCooldown() const;
    void PlayReadyEffect();
    void StopReadyEffect();

    void Press();
    void Release();
    void Tap();
    void RepeatWhileHeld();

    Ref<Combat::RuntimeCombo> combo;
    Action cachedOnClick;
    Action cachedOnHold;
    bool isButtonPressed = false;
    bool heldCounted = false;
    float inputDelayTimer = 0;
    float lastExecuteTimer = 0;
    bool wasOnCooldown = false;
    Scope binding;
};

/// A slot without a combo, locked or not.
class ComboEmptySlotView final : public BaseView {
public:
    Ref<Button> button;
    /// Optional.
    Ref<SceneObject> lockedOverlay;

    /// It can be pressed only while it is unlocked and has an action, which is given the index.
    void Bind(int index, std::function<void(int)> click, bool isLocked);
    void Unbind() { button->OnClick.Clear(); }
    /// What a tutorial hint points at.
    RectTransform& TargetRect() const { return button->Rt(); }
};

} // namespace Vardello::UI::Combos
