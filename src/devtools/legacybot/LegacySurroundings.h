#pragma once

#include "devtools/legacybot/ILegacyGameSight.h"

#include <functional>
#include <optional>

/// What the older game's playtester makes of what it sees, to decide where to go and what it can afford.
namespace Vardello::LegacyBot::LegacySurroundings {

/// The older scene's sight; throws when no older scene has filled its slot.
const ILegacyGameSight& Sight();

float DistanceTo(Vec3 place);
/// The nearest living enemy that it accepts, if any.
std::optional<SeenEnemy> Enemy(const std::function<bool(const SeenEnemy&)>& accepts);
/// Where the nearest one stands who offers a quest not taken yet.
std::optional<Vec3> NextQuestGiver();
/// The amount that the element's text shows, as a player reads it: "1.2K" is 1200. None when it shows no number.
std::optional<double> ShownPrice(const Engine::SceneObject& element);

} // namespace Vardello::LegacyBot::LegacySurroundings
