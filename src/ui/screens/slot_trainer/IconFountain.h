#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::SlotTrainer {

/// One burst of a fountain.
struct FountainWave {
    int count = 0;
    /// The highest speed upwards, in units a second.
    float power = 0;
    /// In real seconds.
    float delay = 0;
};

/// Throws icons up from its own middle; they fall and fade in real time. They are its object's children.
class IconFountain final : public UiComponent {
public:
    float fountainIconSize = 96;
    float fountainGravity = 2600;
    float fountainLifetime = 1.1f;

    void Play(const std::vector<FountainWave>& waves, const std::string& iconKey);
    /// Removes every icon, and drops the waves still to come.
    void Stop();

private:
    void Launch(const std::string& iconKey, float power);

    Scope playing;
};

} // namespace Vardello::UI::SlotTrainer
