#pragma once

#include "engine/tween/SequencePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseView.h"

namespace Vardello::UI::Ads {

/// The bubble that offers a reward for watching an ad. It appears, bounces, and hides when its time is up.
class RewardedAdView final : public BaseView {
public:
    Ref<Button> button;
    Ref<Text> timerText;
    Ref<Image> timerFill;
    Ref<RawImage> rewardIcon;
    Ref<Text> rewardAmountText;
    /// Each sets its own start values.
    Ref<SequencePlayer> showSequencer;
    Ref<SequencePlayer> bounceSequencer;
    Ref<SequencePlayer> hideSequencer;

    /// onClick runs for the first click only, and onHideFinishedCb at the end of the hide animation.
    void Setup(float lifetime, std::string_view rewardIconKey, double rewardAmount, std::function<void()> onClick,
               std::function<void()> onHideFinishedCb);
    void PlayShow();
    /// A second call does nothing.
    void PlayHide();
    /// What was to follow the running animation does not happen.
    void StopSequences();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void RefreshTimer();
    void HandleClicked();

    float maxLifetime = 1;
    float lifetimeRemaining = 0;
    bool isHiding = false;
    std::function<void()> onClicked;
    std::function<void()> onHideFinished;
};

} // namespace Vardello::UI::Ads
