#pragma once

#include "engine/ui/Canvas.h"
#include "ui/screens/upgrades/UpgradesWindow.h"

namespace Vardello::Builders {

/// A developer's starting point for a new layout: a bare upgrades window on a dark panel.
class UpgradesWindowBuilder final : public Component {
public:
    /// Made, and remembered here, when unset.
    Ref<Canvas> targetCanvas;

    UpgradesWindow& Build();
};

} // namespace Vardello::Builders
