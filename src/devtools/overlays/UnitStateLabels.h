#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Cheats {

/// Keeps every fighter's debug label up while the console's "unit_state_labels" is on.
class UnitStateLabels final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Vardello::Cheats
