/*
 * Finds the topmost open window by a fixed order of precedence and answers it once it has been up
 * for the reading time. The timer is shared by all the windows and falls to zero when none is up.
 */
#include "devtools/autoplay/WindowClicker.h"

#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "ui/screens/quests/QuestsDialogWindow.h"
#include "ui/screens/settings/RateUsWindow.h"

namespace Vardello::Autoplay {

namespace {

template <class Window>
Window* Shown()
{
    Window* window = Service<Window>::Get();
    return window && window->IsOpen() && window->Object().IsActiveInHierarchy() ? window : nullptr;
}

/// What a player would do about the topmost waiting window; empty when there is none.
std::function<void()> NextPress()
{
    // The order of these tests is the precedence: a window further down waits until those above it
    // have closed.
    if (auto* rating = Shown<UI::RateUs::RateUsWindow>())
        return [rating] { rating->Close(); };
    if (auto* rewards = Shown<LootRewardWindow>())
        return [rewards] { rewards->Close(); };
    if (auto* focus = Shown<UI::FocusCameraWindow>())
        return [focus] { focus->continueButton->OnClick.Raise(); };
    if (auto* dialogue = Shown<UI::Quests::QuestsDialogWindow>())
        return [dialogue] { dialogue->OnContinueClicked(); };
    return {};
}

} // namespace

bool WindowClicker::Tick(float readingTime)
{
    const std::function<void()> press = NextPress();
    shownFor = press ? shownFor + Time::UnscaledDelta() : 0;
    if (press && shownFor >= readingTime) {
        // Reset before the press, so that a window which opens next gets its full reading time.
        shownFor = 0;
        press();
    }
    return press != nullptr;
}

} // namespace Vardello::Autoplay
