#pragma once

#include "devtools/autoplay/Thumbs.h"
#include "economy/slot_trainer/SlotTrainerStation.h"

/// The playtester's ways through the windows. A window that does not respond as a player expects throws.
namespace Testing::Menus {

using namespace Vardello;
using Autoplay::Thumbs;

/// Taps on through a dialogue, a reward or whatever else covers the game; false when nothing does.
bool DealWithPopup(Thumbs& thumbs);

/// In the open slot machine: buys the levels that the gold allows, spins until the energy is gone, and leaves.
void Train(Thumbs& thumbs, const SlotTrainer::SlotTrainerStation& station);

/// Whether a combo worth having could be unlocked, upgraded or equipped.
bool CanImproveCombos();
/// Goes from the main screen to the combo window, does all of that, and returns.
void ImproveCombos(Thumbs& thumbs);

} // namespace Testing::Menus
