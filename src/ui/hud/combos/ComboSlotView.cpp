/*
 * Turns one bound combo into a button that shows its cooldown and reports taps and holds. Pointer
 * events only set the pressed state and the timers; the frame update redraws the cooldown and runs
 * the hold action when it is due. The slot views share one count of held buttons, to which a view
 * adds at most one and from which it takes back only what it added. Bind begins with Unbind, so a
 * view may be bound anew at any time, even from inside its own action.
 */
#include "ui/hud/combos/ComboSlotView.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/CombatListeners.h"
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTweens.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Combos {

namespace {

/// Less than these counts as no time left, and as no cooldown at all.
constexpr float MinRemaining = 0.01f;
// Also guards the division by the base cooldown in RefreshCooldown.
constexpr float MinBaseCooldown = 0.001f;

/// The presses of all combo buttons that keep the player from walking.
struct HeldButtons final : Tracked, IComboButtons {
    HeldButtons() { Service<IComboButtons>::Set(this); }
    bool IsComboButtonPressed() const override { return heldCount > 0; }

    // Counts views, not pointer events: heldCounted in each view tells whether its one is
    // included.
    int heldCount = 0;
};

// A missing player counts as not striking.
bool IsStriking(const PlayerController* player)
{
    return player && player->comboExecutor && player->comboExecutor->IsActive();
}

} // namespace

bool ComboSlotView::IsComboButtonPressed()
{
    return Global<HeldButtons>().IsComboButtonPressed();
}

void ComboSlotView::Bind(Combat::RuntimeCombo& runtimeCombo, Action onClick, Action onHold)
{
    Unbind();
    combo = runtimeCombo;
    cachedOnClick = std::move(onClick);
    cachedOnHold = std::move(onHold);
    // Taken from the new combo. A value left from the former one could make the next frame see a
    // cooldown end, and flash for a combo that was ready all along.
    wasOnCooldown = IsOnCooldown();
    StopReadyEffect();

    RawImageExtensions::ApplyIconByKey(*icon, combo->def->icon);
    backgroundStyle->Apply(EnumNames<ComboRarity>::GetName(combo->def->Rarity()));
    button->SetInteractable(cachedOnClick && combo->Ready());

    button->OnClick.Subscribe(binding, [this] { Tap(); });
    combo->OnChanged.Subscribe(binding, [this] { RefreshNotify(); });
    Service<PlayerController>::Require().wallet->OnChanged.Subscribe(binding, [this] { RefreshNotify(); });
    if (eventTrigger) {
        eventTrigger->OnDown.Subscribe(binding, [this] { Press(); });
        eventTrigger->OnUp.Subscribe(binding, [this] { Release(); });
        // A finger that stays down while the slot takes a new combo, as a first kill's reward does, goes on holding.
        if (Global<PointerRouter>().FingerOn(eventTrigger->Object()))
            Press();
    }
    RefreshNotify();
    RefreshCooldown();
}

// Must work without a combo too, since the first Bind comes through here: Release then has nothing
// to give back, and RefreshNotify hides the badge.
void ComboSlotView::Unbind()
{
    binding.Reset();
    combo = nullptr;
    cachedOnClick = cachedOnHold = nullptr;
    Release();
    RefreshNotify();
}

// Quarter turns from straight down: an origin with the value 1 gives 90 degrees. Bottom gives 360,
// the same direction as 0.
float ComboSlotView::OriginDirection() const
{
    const FillOrigin origin = cooldownFill->GetFillOrigin();
    return origin == FillOrigin::Bottom ? 360.f : 90.f * static_cast<int>(origin);
}

void ComboSlotView::OnCreate()
{
    StopReadyEffect();
}

void ComboSlotView::OnUpdate()
{
    if (!combo)
        return;
    RefreshCooldown();
    button->SetInteractable(combo->Ready());
    // The exchange stores the new state and yields the old one, and the right side then reads the
    // new one. With 0.02 seconds left in the last frame and 0.005 now, that is true and then
    // false, so the effect plays once.
    if (std::exchange(wasOnCooldown, IsOnCooldown()) && !wasOnCooldown)
        PlayReadyEffect();
    // Comes last because the action may unbind this view, and the steps above need a combo.
    RepeatWhileHeld();
}

void ComboSlotView::OnDisable()
{
    Release();
    StopReadyEffect();
}

void ComboSlotView::RefreshNotify()
{
    notifyView->SetActive(combo && combo->CanUpgrade());
}

// Needs a bound combo. Seconds are rounded up, so 2.1 left reads 3.
void ComboSlotView::RefreshCooldown()
{
    const float remaining = combo->GetCooldownRemaining();
    const float base = combo->GetBaseCooldown();
    const bool hasCooldown = base > MinBaseCooldown;

    cooldownText->SetText(std::to_string(CeilToInt(remaining)));
    cooldownText->Object().SetActive(IsOnCooldown());
    cooldownFill->Object().SetActive(hasCooldown && IsOnCooldown());
    cooldownFill->SetFillAmount(hasCooldown ? remaining / base : 0);
    const float sweep = cooldownFill->FillAmount() * 360;
    // With 3 of 12 seconds left the fill is 0.25 and the sweep 90 degrees; a clockwise fill from
    // the bottom puts the needle at 360 - 90 = 270.
    cdSeparator->SetAngle(OriginDirection() + (cooldownFill->FillClockwise() ? -sweep : sweep));
}

bool ComboSlotView::IsOnCooldown() const
{
    return combo->GetCooldownRemaining() > MinRemaining;
}

void ComboSlotView::PlayReadyEffect()
{
    StopReadyEffect();
    Tweens::PunchScale(Object(), Vec3(0.3f), 0.55f, 6, 0.4f);
    if (cdReadyGlow)
        Tweens::Sequence(Object())
            .Append(Tweens::Fade(*cdReadyGlow, 1, 0.12f).SetEase(Ease::OutQuad))
            .Append(Tweens::Fade(*cdReadyGlow, 0, 0.45f).SetEase(Ease::InQuad));
}

// A killed tween can leave the scale or the glow halfway, so both are put back by hand.
void ComboSlotView::StopReadyEffect()
{
    Tweens::Kill(Object());
    Object().SetLocalScale(1);
    if (cdReadyGlow)
        cdReadyGlow->SetColor(Colors::White.WithAlpha(0));
}

void ComboSlotView::Press()
{
    const bool isNewPress = !std::exchange(isButtonPressed, true);
    // Only the first press counts, and only if the combo could start then; a button pressed during
    // its cooldown is not added later.
    if (isNewPress && combo && combo->Ready() && !IsStriking(Service<PlayerController>::Get())) {
        heldCounted = true;
        ++Global<HeldButtons>().heldCount;
    }
    inputDelayTimer = INPUT_DELAY_INTERVAL;
    lastExecuteTimer = EXECUTE_INTERVAL;
}

// May be called repeatedly, as the pointer, Unbind and OnDisable all do: the flag lets the shared
// count drop once per counted press.
void ComboSlotView::Release()
{
    isButtonPressed = false;
    if (std::exchange(heldCounted, false))
        --Global<HeldButtons>().heldCount;
}

void ComboSlotView::Tap()
{
    // A copy, since the owner may bind this view anew from inside the action.
    if (const Action action = cachedOnClick; action && !isButtonPressed)
        action();
}

// The second timer starts to run when the first has ended, so the first repeat comes after about
// 0.2 + 0.1 = 0.3 seconds, and later ones about 0.1 apart. Both stand still during a strike. If
// the combo is not ready when they run out, the action follows in the first frame in which it is.
void ComboSlotView::RepeatWhileHeld()
{
    const PlayerController* player = Service<PlayerController>::Get();
    if (!isButtonPressed || !cachedOnHold || !player || IsStriking(player))
        return;
    if ((inputDelayTimer -= Time::Delta()) > 0)
        return;
    if ((lastExecuteTimer -= Time::Delta()) > 0 || !combo->Ready())
        return;
    // Reset before the action, since a new binding made inside it may set the timers itself.
    lastExecuteTimer = EXECUTE_INTERVAL;
    const Action action = cachedOnHold;
    action();
}

void ComboEmptySlotView::Bind(int index, std::function<void(int)> click, bool isLocked)
{
    // Drops the former handler; otherwise a view bound twice would run both on one tap.
    Unbind();
    if (lockedOverlay)
        lockedOverlay->SetActive(isLocked);
    button->SetInteractable(click && !isLocked);
    if (button->IsInteractable())
        button->OnClick.Subscribe(*this, [index, click = std::move(click)] { click(index); });
}

} // namespace Vardello::UI::Combos
