#pragma once

#include "devtools/gui/DevOverlay.h"

#include <optional>

namespace Vardello::Combat {
class RuntimeCombo;
}

namespace Vardello::Cheats {

/// Times the player's combos against their authored lengths. It follows them while it is off too.
class ComboDebugOverlay final : public SwitchedOverlay<ComboDebugOverlay, Key::F4> {
private:
    void Track() override;
    void Draw() override;

    void MarkFinished();
    void DrawCombo(const Combat::RuntimeCombo& combo);

    /// The combo last seen playing.
    Ref<Combat::RuntimeCombo> trackedCombo;
    float comboStartTime = 0;
    /// Nothing while it plays.
    std::optional<float> comboEndTime;
    int lastSeenStrikeIndex = 0;
    Scope run;
};

} // namespace Vardello::Cheats
