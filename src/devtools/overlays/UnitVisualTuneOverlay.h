#pragma once

#include "devtools/gui/DevOverlay.h"

namespace Vardello {
class Unit;
}

namespace Vardello::Cheats {

/// Places a unit's health bar and its defence icons by eye. The edits are made to the live objects and never saved.
class UnitVisualTuneOverlay final : public SwitchedOverlay<UnitVisualTuneOverlay, Key::F5> {
private:
    void Track() override;
    void Draw() override;

    void DrawPicker();

    Ref<Unit> selected;
};

} // namespace Vardello::Cheats
