#pragma once

#include "foundation/Prelude.h"

// What floats over the world to lead the player.
namespace Vardello::Content {

/// Over an NPC: a golden "!", three pale dots, and a green "?".
Template NewQuestSign();
Template RunningQuestSign();
Template TalkSign();
/// Over an enemy that a quest wants beaten.
Template QuestTargetMarker();
/// Beside the player, pointing at the quest's target.
Template QuestArrow();
/// On the screen, pointing at a gym station.
Template TrainerArrow();

} // namespace Vardello::Content
