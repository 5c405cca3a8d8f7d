/*
 * Compares the wanted mode with the player it holds, and acts only when they differ, so it can be
 * called repeatedly.
 */
#include "devtools/cheats/NoclipState.h"

#include "combat/units/PlayerController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"

namespace Vardello::Cheats {

void NoclipState::Apply(bool noclip)
{
    if (!noclip && player)
        Restore();
    else if (PlayerController* target = Service<PlayerController>::Get(); noclip && !player && target)
        Release(*target);
}

void NoclipState::Release(PlayerController& target)
{
    player = &target;
    // Drops leftovers if an earlier player went away without a Restore.
    switchedOff.clear();
    const auto switchOff = [this](Component* part) {
        // Parts that were already off aren't recorded, so Restore won't turn them on.
        if (part && part->IsEnabled()) {
            switchedOff.emplace_back(part);
            part->SetEnabled(false);
        }
    };
    switchOff(target.agent.Get());
    for (Collider* collider : target.Object().FindAllInChildren<Collider>(Inactive::Include))
        switchOff(collider);
}

void NoclipState::Restore()
{
    // Taken before the agent is enabled, since that may move the player; WarpTo then returns it
    // here.
    const Vec3 position = player->Position();
    for (Component* part : std::exchange(switchedOff, {}))
        if (part)
            part->SetEnabled(true);
    player->WarpTo(position);
    player = nullptr;
}

} // namespace Vardello::Cheats
