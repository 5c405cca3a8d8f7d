#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Content::Scripts::Units {
class Player;
class Unit;
} // namespace Content::Scripts::Units

/// What the older game's playtester reads from the world to decide where to go and what it can afford, as a player
/// reads the screen, the arrow and the signs. Nothing here changes the game.
namespace Testing::LegacySurroundings {

using namespace Vardello;
using ::Content::Scripts::Units::Unit;

const ::Content::Scripts::Units::Player& Player();
/// From 0 to 1.
float Health();
float DistanceTo(Vec3 place);

/// The nearest living enemy that it accepts, or null.
const Unit* Enemy(const std::function<bool(const Unit&)>& accepts);
/// The key of the unit's kind; empty before it is set up.
std::string KindOf(const Unit& unit);
/// The spot of the camp that keeps enemies of the kind.
Vec3 CampOf(const std::string& unitKey);
/// Where the player stands for the building's popup, and where he steps for a station's offer.
Vec3 DoorOf(const std::string& constructionKey);
Vec3 StationOf(const std::string& constructionKey);

/// Whether the quest of that place in the list has been taken.
bool QuestStarted(std::size_t index);
/// Whether every quest is completed.
bool StoryFinished();
/// Where the running quest's step points, if a quest runs and its target is in the world.
std::optional<Vec3> StepTarget();
bool IsDialogStep();
/// The key of the running quest's step; empty between two quests.
std::string StepKey();
/// Where the one stands who offers the first quest not taken yet.
std::optional<Vec3> NextQuestGiver();

// What the buttons of the buildings and stations would allow.
bool CanRest();
bool CanBuyEnergy();
/// Whether there is less energy than the gym's training takes.
bool NeedsEnergy();
bool CanUpgradeHome();
bool CanTrain(const std::string& constructionKey);
bool HasUnwornItem();
/// Whether the mini-game's pointer stands over its green zone.
bool IsPointerOnGreen();

} // namespace Testing::LegacySurroundings
