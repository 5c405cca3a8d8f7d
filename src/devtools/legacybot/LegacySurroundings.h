#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Content::Scripts::Units {
class Player;
class Unit;
} // namespace Content::Scripts::Units

/// What the older game's playtester reads from the world to decide where to go and what it can afford, as a player
/// reads the screen, the arrow and the signs. Nothing here changes the game.
namespace Vardello::LegacyBot::LegacySurroundings {
using ::Content::Scripts::Units::Unit;

const ::Content::Scripts::Units::Player& Player();
/// From 0 to 1.
float Health();
float DistanceTo(Vec3 place);

/// The nearest living enemy that it accepts, or null.
const Unit* Enemy(const std::function<bool(const Unit&)>& accepts);
/// The key of the unit's kind; empty before it is set up.
std::string KindOf(const Unit& unit);
/// The camp with the most fighters among those that keep a heavy one, if there is one.
std::optional<Vec3> HeavyCamp();
/// Where the player stands for the building's popup, and where he steps for a station's offer.
Vec3 DoorOf(const std::string& constructionKey);
Vec3 StationOf(const std::string& constructionKey);

/// Whether any quest has been completed.
bool FirstQuestDone();
/// Whether every quest is completed.
bool StoryFinished();
/// Where the running quest's step points, if a quest runs and its target is in the world.
std::optional<Vec3> StepTarget();
bool IsDialogStep();
/// The camp that keeps the enemies which the running step wants dead, if it wants any.
std::optional<Vec3> StepCamp();
/// The key of the running quest's step; empty between two quests.
std::string StepKey();
/// Where the nearest one stands who offers a quest not taken yet.
std::optional<Vec3> NextQuestGiver();

/// As the header shows them.
double Coins();
/// The amount that the element's text shows, as a player reads it: "1.2K" is 1200. None when it shows no number.
std::optional<double> ShownPrice(const Engine::SceneObject& element);

// What the buttons of the buildings and stations would allow.
bool CanRest();
bool CanBuyEnergy();
/// Whether there is less energy than the gym's training takes.
bool NeedsEnergy();
bool CanTrain(const std::string& constructionKey);
/// The ids of the items in the bag that are not worn.
std::vector<std::string> UnwornItems();
/// Whether the mini-game's pointer stands over its green zone.
bool IsPointerOnGreen();

} // namespace Vardello::LegacyBot::LegacySurroundings
