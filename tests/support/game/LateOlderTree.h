#pragma once

namespace Testing {

/// Gives the running older game what a late game holds, through the game's own operations: every currency, combo and
/// quest, the quests that can end ended, every kind of item so many times over, the constructions and their upgrades
/// raised as the wallet allows, every training run many times and its upgrade trained, and an item worn and raised in
/// every slot.
void MakeTheOlderGameLate(int itemRounds = 4);

} // namespace Testing
