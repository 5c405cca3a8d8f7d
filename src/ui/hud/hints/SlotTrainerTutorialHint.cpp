/*
 * Shows a hand that keeps tapping a button, with a pair of rings at each tap, until Dismiss fades
 * it out. The hand and the rings are siblings of the hint and not its children, so OnDestroy has
 * to remove them itself. TapLoop only changes tapDepth, which PlaceHand turns into a position. The
 * task is stopped before the rings are cleared, so it cannot send out new ones afterwards.
 */
#include "ui/hud/hints/SlotTrainerTutorialHint.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Vardello::UI::SlotTrainer {

namespace {

constexpr float HandSize = 120;
constexpr float HandGap = -50;
// One above the rings' offset, so that the hand is drawn over them.
constexpr int HandSortingOffset = 2;
constexpr float TapAmplitude = 36;
// One tap takes about 0.55 + 0.13 + 0.05 + 0.28 = 1.01 s. Its rings last 0.12 + 0.5 = 0.62 s, so
// they are gone before the next pair.
constexpr float TapDownTime = 0.13f;
constexpr float TapHoldTime = 0.05f;
constexpr float TapUpTime = 0.28f;
constexpr float TapPause = 0.55f;
constexpr float FadeTime = 0.22f;
constexpr float RippleAlpha = 0.55f;
constexpr float RippleDuration = 0.5f;
constexpr float RippleEndScale = 2.2f;
constexpr float RippleStartDia = 140;

constexpr HintRipples::Settings TapRipple{.name = "TapRipple",
                                          .picture = {.size = 256, .innerRadius = 92, .outerRadius = 122, .edge = 2.5f},
                                          .startDiameter = RippleStartDia,
                                          .endScale = RippleEndScale,
                                          .alpha = RippleAlpha,
                                          .duration = RippleDuration,
                                          .echoDelay = 0.12f,
                                          .sortingOffset = 1};

} // namespace

SlotTrainerTutorialHint::SlotTrainerTutorialHint() : ripples(TapRipple) {}

SlotTrainerTutorialHint& SlotTrainerTutorialHint::Show(std::string name, RectTransform& buttonRect, Sprite handSprite,
                                                       float handRotation, float handYOffset, float handXOffset)
{
    // A button without a parent holds the hint itself.
    SceneObject& parent = (buttonRect.Parent() ? *buttonRect.Parent() : buttonRect).Object();
    auto& hint = RectTransform::Create(std::move(name), parent).Object().Add<SlotTrainerTutorialHint>();
    hint.Setup(buttonRect, std::move(handSprite), handRotation, handYOffset, handXOffset);
    return hint;
}

void SlotTrainerTutorialHint::Setup(RectTransform& buttonRect, Sprite handSprite, float handRotation, float handYOffset,
                                    float handXOffset)
{
    HintLayout::AddIgnoreLayout(Object());
    button = buttonRect;
    restOffset = {handXOffset, HandGap + handYOffset};

    RectTransform& space = Rt().Parent() ? *Rt().Parent() : buttonRect.Parent() ? *buttonRect.Parent() : buttonRect;
    handRt = HintLayout::AddFloatingImage(space, "TutorialHand", std::move(handSprite), HandSortingOffset);
    // The hand hangs on the middle of its bottom edge and turns about it. Without extra offsets,
    // that point rests 50 below the button's centre.
    handRt->SetPivot({0.5f, 0});
    handRt->SetSizeDelta(Vec2(HandSize));
    handRt->SetAngle(handRotation);
    PlaceHand();
    StartTask(tapping, TapLoop());
}

void SlotTrainerTutorialHint::Dismiss()
{
    // Later calls stop here, as the first has already begun the fade or destroyed the hint.
    if (std::exchange(dismissed, true))
        return;
    tapping.Reset();
    ripples.Clear();
    // Without a hand, or while hidden, there is nothing to fade, so the hint goes at once.
    if (!handRt || !Object().IsActiveInHierarchy()) {
        Object().DestroyNow();
        return;
    }
    // The end of the fade destroys only the hint, and OnDestroy then takes the hand along.
    Tweens::Fade(handRt->Object().Get<Image>(), 0, FadeTime)
        .SetEase(Ease::Linear)
        .Unscaled()
        .LinkTo(*this)
        .OnComplete([this] { Object().Destroy(); });
}

void SlotTrainerTutorialHint::OnDestroy()
{
    tapping.Reset();
    ripples.Clear();
    if (handRt)
        handRt->Object().Destroy();
}

Task<> SlotTrainerTutorialHint::TapLoop()
{
    while (true) {
        co_await Delay(TapPause, Clock::Unscaled);
        co_await PressHand(TapAmplitude, TapDownTime, Ease::InQuad);
        // Either may have been destroyed during the waits above, so both are checked before they
        // are used.
        if (!handRt || !button)
            co_return;
        RectTransform& space = *handRt->Parent();
        ripples.EmitPair(space, HintLayout::GetCenterInParentSpace(*button, space));
        co_await Delay(TapHoldTime, Clock::Unscaled);
        co_await PressHand(0, TapUpTime, Ease::OutQuad);
    }
}

Task<> SlotTrainerTutorialHint::PressHand(float depth, float duration, Ease ease)
{
    // The move starts from the present depth, so the press and the release join without a jump. It
    // belongs to the same scope as the loop, so resetting tapping stops both.
    const Tween move = Tweens::Float(tapping, tapDepth, depth, duration, [this](float value) { tapDepth = value; });
    co_await move.SetEase(ease).Unscaled().Finished();
}

void SlotTrainerTutorialHint::PlaceHand()
{
    // The button's centre is measured anew at each call, so the hand follows a button that the
    // layout moves. A greater tapDepth lowers the hand: at 36 it is 36 below its rest.
    if (handRt && button)
        handRt->SetAnchoredPosition(HintLayout::GetCenterInParentSpace(*button, *handRt->Parent()) + restOffset -
                                    Vec2(0, tapDepth));
}

void DismissHint(Ref<SlotTrainerTutorialHint>& hint)
{
    // The caller's reference is emptied first, so it can take a new hint while the old one still
    // fades.
    if (SlotTrainerTutorialHint* live = std::exchange(hint, nullptr))
        live->Dismiss();
}

} // namespace Vardello::UI::SlotTrainer
