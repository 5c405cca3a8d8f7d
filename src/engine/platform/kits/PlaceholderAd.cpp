#include "engine/platform/kits/PlaceholderAd.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void PlaceholderAd::OnCreate()
{
    remaining = duration;
    wasPaused = Time::IsPaused();
    HoldPause();
    closeButton->OnClick.Subscribe(*this, &PlaceholderAd::Close);
    doneButton->OnClick.Subscribe(*this, &PlaceholderAd::Close);
    for (SceneObject* note : rewardNotes)
        note->SetActive(isRewarded);
    Refresh();
}

void PlaceholderAd::OnUpdate()
{
    // Time spent away from the window does not count as watching.
    remaining = std::max(0.f, remaining - std::min(Time::UnscaledDelta(), Time::MaxDelta));
    Refresh();
}

void PlaceholderAd::Refresh()
{
    countdown->SetText(std::to_string(CeilToInt(remaining)));
    countdownRing->SetFillAmount(InverseLerp(0, duration, remaining));
    running->SetActive(remaining > 0);
    finished->SetActive(remaining == 0);
}

void PlaceholderAd::HoldPause()
{
    // Pauses do not nest, and the one that the ad opened over may end beneath it.
    wasPaused &= Time::IsPaused();
    Time::SetPaused(true);
}

void PlaceholderAd::Close()
{
    Time::SetPaused(wasPaused && Time::IsPaused());
    Object().SetActive(false);
    Object().Destroy();
    OnClosed.Raise(remaining == 0);
}

} // namespace Engine
