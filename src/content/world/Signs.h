#pragma once

#include "foundation/Prelude.h"

// What floats over the world to lead the player.
namespace Vardello::Content {

/// Puts on a sign's root the component that bobs it; null for the live game's quest sign.
using AddBounce = void (*)(SceneObject& root);

/// Over an NPC: a golden "!", three pale dots, and a green "?".
Template NewQuestSign();
/// The golden "!" under another name, bobbed by the component that addBounce adds.
Template NewQuestSign(std::string name, AddBounce addBounce);
Template RunningQuestSign();
Template TalkSign();
/// Over an enemy that a quest wants beaten.
Template QuestTargetMarker();
/// The same marker under another name, bobbed by the component that addBounce adds.
Template QuestTargetMarker(std::string name, AddBounce addBounce);
/// Beside the player, pointing at the quest's target; drawn over whatever stands in front, on the guides' layer.
Template QuestArrow();
/// The layer of what leads the player through the town, which only the main camera shows.
int GuidesLayer();
/// On the screen, pointing at a gym station.
Template TrainerArrow();

} // namespace Vardello::Content
