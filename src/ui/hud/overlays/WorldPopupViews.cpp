/*
 * Fills the door and zone-lock popups, and animates the latter. A door popup is set up with its
 * label and button, then refreshed as the count changes. A zone popup pops and fades in, and fades
 * out before it calls back. A show or hide first kills the tweens of the one before, so either may
 * interrupt the other.
 */
#include "ui/hud/overlays/WorldPopupViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/text/IconUtils.h"

namespace Vardello {

namespace {
// A start scale or duration set to 0 or below is raised to this.
constexpr float Least = 0.01f;
}

void WorldDoorPopupView::Setup(const std::string& currencyIconKey, int current, int cost, const std::string& label,
                               std::function<void()> onOpen)
{
    if (currencyIcon && !currencyIconKey.empty())
        RawImageExtensions::ApplyIconByKey(*currencyIcon, currencyIconKey);
    labelText->SetText(label);
    // Setup runs again on a popup that is still showing; without this, one click would run the old
    // handler too.
    openButton->OnClick.Unsubscribe(*this);
    if (onOpen)
        openButton->OnClick.Subscribe(*this, std::move(onOpen));
    Refresh(current, cost);
}

void WorldDoorPopupView::Refresh(int current, int cost)
{
    progressText->SetText(fmt::format("{}/{}", current, cost));
    openButton->SetInteractable(current >= cost);
}

void WorldZoneLockPopupView::Setup(const std::string& label)
{
    if (labelText)
        labelText->SetText(label);
    PlayShow();
}

void WorldZoneLockPopupView::PlayShow()
{
    KillTweens();
    Object().SetLocalScale(std::max(popInStartScale, Least));
    popTween = Tweens::Scale(Object(), 1, std::max(popInDuration, Least)).SetEase(Ease::OutBack, popInOvershoot);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        fadeTween = Tweens::Fade(*canvasGroup, 1, std::max(fadeInDuration, Least));
    }
}

void WorldZoneLockPopupView::PlayHide(std::function<void()> onComplete)
{
    // Stops the pop-in as well, so the scale stays where it was until the next show.
    KillTweens();
    if (canvasGroup)
        fadeTween = Tweens::Fade(*canvasGroup, 0, std::max(fadeOutDuration, Least))
                        .SetEase(Ease::InQuad)
                        .OnComplete(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void WorldZoneLockPopupView::KillTweens()
{
    fadeTween.Kill();
    popTween.Kill();
}

} // namespace Vardello
