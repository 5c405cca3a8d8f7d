#pragma once

namespace Vardello::Autoplay {

/// Gets past the windows that wait for the player: rewards, dialogue, the camera's shows and the rating prompt.
class WindowClicker {
public:
    /// Presses on whenever such a window has been up for so many unscaled seconds. True while one is up.
    bool Tick(float readingTime);

private:
    float shownFor = 0;
};

} // namespace Vardello::Autoplay
