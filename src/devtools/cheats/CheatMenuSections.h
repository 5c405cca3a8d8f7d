#pragma once

#include "foundation/Prelude.h"

#include <functional>
#include <string>
#include <vector>

namespace Vardello::Cheats {

struct CheatButton {
    std::string label;
    Color color;
    /// Returns the notice to show.
    std::function<std::string()> run;
};

struct CheatSection {
    std::string title;
    /// The buttons of a row share its width.
    std::vector<std::vector<CheatButton>> rows;
};

/// Combos, Resources, Stats and World, in drawing order.
std::vector<CheatSection> MakeCheatSections();

} // namespace Vardello::Cheats
