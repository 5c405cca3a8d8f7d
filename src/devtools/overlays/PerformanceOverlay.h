#pragma once

#include "devtools/gui/DevOverlay.h"

#include <deque>

namespace Vardello {

/// Frame rate, memory, sound and drawing figures at the screen's right edge. Found through its Service slot.
class PerformanceOverlay final : public DevOverlay {
public:
    /// The numbers are stored in the preferences.
    enum class Preset { Fps = 2, FpsAndMemory = 5, Full = 10 };

    Preset preset = Preset::Full;

private:
    static constexpr std::size_t FramesKept = 120;

    void OnCreate() override { Service<PerformanceOverlay>::Set(this); }
    void OnUpdate() override;
    void OnDisable() override { frameSeconds.clear(); }
    void Draw() override;

    void DrawFrameRate() const;

    /// Oldest first.
    std::deque<float> frameSeconds;
};

} // namespace Vardello
