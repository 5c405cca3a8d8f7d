#pragma once

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Engine::Scripting {

/// Where the "player" choice of a property finds the player's object. The character framework fills it; until then
/// there is no player. Cleared when the run ends.
void SetPlayerLookup(std::function<SceneObject*()> lookup);
/// The player's object, or null.
SceneObject* Player();

} // namespace Engine::Scripting
