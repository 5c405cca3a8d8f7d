#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Image;
class Text;

/// The screen that stands in for a full-screen ad: a countdown and a close button. Scaled time stops under it, as a
/// game does under a real one. It destroys its object when it is closed.
class PlaceholderAd final : public Component {
public:
    /// With whether the countdown had run out.
    Event<bool> OnClosed;

    /// In unscaled seconds.
    float duration = 0;
    bool isRewarded = false;

    /// The body of the ad, and the two ways out of it.
    Ref<Button> creative;
    Ref<Button> closeButton;
    Ref<Button> doneButton;
    Ref<Text> countdown;
    Ref<Image> countdownRing;
    /// Shown during the countdown, and after it.
    Ref<SceneObject> running;
    Ref<SceneObject> finished;
    /// Shown only in a rewarded ad.
    std::vector<Ref<SceneObject>> rewardNotes;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { HoldPause(); }
    /// Whoever has watched it to its end keeps the reward.
    void OnQuit() override { Close(); }

    void Refresh();
    void HoldPause();
    void Close();

    float remaining = 0;
    bool wasPaused = false;
};

} // namespace Engine
