#pragma once

#include "content/ui/kit/Node.h"

namespace Vardello::UI::SlotTrainer {
class SlotTrainerWindow;
}

namespace Vardello::Content {

/// Adds the machine itself to the training screen's column, and wires the window's reels, lights, celebration and
/// spin button to it. Returns the row of the spin button, which has room at both ends.
Kit::Node AddSlotMachine(Kit::Node column, UI::SlotTrainer::SlotTrainerWindow& window);

} // namespace Vardello::Content
