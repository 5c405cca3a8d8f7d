#pragma once

namespace Content::Scripts::Units {

/// The screen that the older player's death opens; the window fills its slot with itself.
class IDeathWindow {
public:
    virtual ~IDeathWindow() = default;
    /// Shows the screen; closing it revives the player.
    virtual void OpenDeathWindow() = 0;
};

} // namespace Content::Scripts::Units
