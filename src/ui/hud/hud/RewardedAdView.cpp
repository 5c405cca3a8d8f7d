/*
 * Takes an offer card from its show animation through a looping or single bounce to its hide
 * animation, while a countdown runs. Running out of time and a request from outside both go
 * through PlayHide. A click runs the action but does not itself hide the card.
 */
#include "ui/hud/hud/RewardedAdView.h"

#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::UI::Ads {

namespace {
constexpr float MinLifetime = 0.001f;
}

void RewardedAdView::Setup(float lifetime, std::string_view rewardIconKey, double rewardAmount,
                           std::function<void()> onClick, std::function<void()> onHideFinishedCb)
{
    // A reused card that was hidden before would otherwise never count down or hide again.
    isHiding = false;
    onClicked = std::move(onClick);
    onHideFinished = std::move(onHideFinishedCb);
    // The lower bound keeps RefreshTimer from dividing by zero; a lifetime of 0 becomes 0.001.
    maxLifetime = lifetimeRemaining = std::max(lifetime, MinLifetime);

    button->SetInteractable(true);
    RawImageExtensions::ApplyIconByKey(*rewardIcon, rewardIconKey);
    rewardAmountText->SetText(FormatUtils::Format(rewardAmount));
    StopSequences();
    RefreshTimer();
}

void RewardedAdView::PlayShow()
{
    showSequencer->Play([this] { bounceSequencer->Play(); });
}

void RewardedAdView::PlayHide()
{
    // The flag lets the hide animation start only once per Setup.
    if (std::exchange(isHiding, true))
        return;
    button->SetInteractable(false);
    StopSequences();
    hideSequencer->Play(onHideFinished);
}

void RewardedAdView::StopSequences()
{
    for (SequencePlayer* sequence : {showSequencer, bounceSequencer, hideSequencer})
        sequence->Kill();
}

void RewardedAdView::OnCreate()
{
    button->OnClick.Subscribe(*this, &RewardedAdView::HandleClicked);
}

void RewardedAdView::OnUpdate()
{
    if (isHiding)
        return;
    lifetimeRemaining = std::max(lifetimeRemaining - Time::Delta(), 0.f);
    RefreshTimer();
    // The exact comparison holds because the time left is clamped to 0 above.
    if (lifetimeRemaining == 0)
        PlayHide();
}

void RewardedAdView::RefreshTimer()
{
    timerText->SetText(FormatUtils::TimeString(double{lifetimeRemaining}));
    timerFill->SetFillAmount(lifetimeRemaining / maxLifetime);
}

void RewardedAdView::HandleClicked()
{
    button->SetInteractable(false);
    // Taking the action out before calling it means that it runs at most once, and that it
    // outlives a new Setup made from within it.
    if (const auto action = std::exchange(onClicked, nullptr))
        action();
}

} // namespace Vardello::UI::Ads
