/*
 * Turns each change of the play cover into locks on the player's fighter: Cover takes them,
 * Uncover lifts the hold at once and leaves the shelter to a delayed EndShelter. The two refs
 * record who is locked, so repeated calls lock once and release the same fighter.
 */
#include "ui/hud/windows/PlayCoverGuard.h"

#include "combat/units/PlayerController.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/SimWindowsController.h"

namespace Vardello::UI {

void PlayCoverGuard::OnCreate()
{
    Service<IPlayCoverWatcher>::Set(this);
}

void PlayCoverGuard::OnDestroy()
{
    // Uncover alone would leave the shelter to a delayed call; EndShelter kills that call and
    // lifts it now.
    Uncover();
    EndShelter();
}

void PlayCoverGuard::OnPlayCoverChanged()
{
    const SimWindowsController* windows = Service<SimWindowsController>::Get();
    if (!windows || !windows->IsPlayCovered())
        return Uncover();
    if (PlayerController* player = Service<PlayerController>::Get())
        Cover(*player);
}

void PlayCoverGuard::Cover(PlayerController& player)
{
    // A window that opens within the moment after another keeps the shelter that is still held.
    Tweens::Kill(*this);
    if (!sheltered) {
        sheltered = player;
        player.Shelter(LockReason);
    }
    if (!heldStill) {
        heldStill = player;
        player.LockMovement(LockReason);
        player.SetUntargetable(LockReason);
    }
}

void PlayCoverGuard::Uncover()
{
    PlayerController* player = std::exchange(heldStill, nullptr);
    // Returning here keeps a repeated notice from starting the shelter's delay over again.
    if (!player)
        return;
    player->UnlockMovement(LockReason);
    player->ClearUntargetable(LockReason);
    Tweens::DelayedCall(*this, ShelterAfterCover, [this] { EndShelter(); });
}

void PlayCoverGuard::EndShelter()
{
    Tweens::Kill(*this);
    if (PlayerController* player = std::exchange(sheltered, nullptr))
        player->Unshelter(LockReason);
}

} // namespace Vardello::UI
