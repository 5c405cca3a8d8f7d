/*
 * Keeps one lookup function in a Global; Player calls it anew each time, so no object pointer is
 * stored here.
 */
#include "engine/scripting/Player.h"

#include "engine/core/Global.h"

namespace Engine::Scripting {

namespace {
struct PlayerLookup {
    std::function<SceneObject*()> find;
};
} // namespace

void SetPlayerLookup(std::function<SceneObject*()> lookup)
{
    Global<PlayerLookup>().find = std::move(lookup);
}

SceneObject* Player()
{
    const PlayerLookup& lookup = Global<PlayerLookup>();
    // The function is empty until SetPlayerLookup fills it, and calling an empty std::function
    // throws.
    return lookup.find ? lookup.find() : nullptr;
}

} // namespace Engine::Scripting
