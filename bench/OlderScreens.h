#pragma once

#include "engine/ui/UiDriver.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <string_view>

namespace Vardello {

/// A thumb on the older scene's screens: it finds what a player sees by name, as the UI tests name it, and taps it.
class OlderThumb {
public:
    /// Whether an element of that name is visible: active, not faded out and on the screen.
    bool Sees(std::string_view name) const { return sight.IsVisible(name); }
    /// Clicks the button at or under the first visible element of that name, as a tap on it does; throws when there
    /// is none.
    void Tap(std::string_view name) const;
    /// Tap, when the element is visible; whether it was.
    bool TapIfShown(std::string_view name) const;

private:
    /// Only its look-ups are used, which run no frame: the benchmarks run and time their frames themselves.
    Engine::UiDriver sight{[] {}};
};

/// The windows that a player opens from the older HUD now and then, one round at a time: the inventory and an item's
/// info, the quest log and a quest, the stats sheet and a stat's breakdown, each for a few seconds, then closed by its
/// close button.
class WindowRounds {
public:
    /// Seconds of game time from the end of one round to the start of the next.
    explicit WindowRounds(float pause) : pause(pause) {}

    /// Gives the next frame's taps, when their time has come.
    void Play();
    /// Whether a round is under way, when the player's hands are on the screens.
    bool Browsing() const;
    /// Windows that a tap has opened so far.
    int Opened() const { return opened; }

private:
    OlderThumb thumb;
    float pause;
    /// The round's next tap; past the last between rounds.
    std::size_t step = SIZE_MAX;
    float nextAt = 0;
    int opened = 0;
};

} // namespace Vardello
