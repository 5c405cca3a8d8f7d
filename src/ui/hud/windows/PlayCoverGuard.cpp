#include "ui/hud/windows/PlayCoverGuard.h"

#include "combat/units/PlayerController.h"
#include "foundation/ui/SimWindowsController.h"

namespace Vardello::UI {

void PlayCoverGuard::OnCreate()
{
    Service<IPlayCoverWatcher>::Set(this);
}

void PlayCoverGuard::OnDestroy()
{
    Release();
}

void PlayCoverGuard::OnPlayCoverChanged()
{
    const SimWindowsController* windows = Service<SimWindowsController>::Get();
    if (!windows || !windows->IsPlayCovered()) {
        Release();
        return;
    }
    PlayerController* player = Service<PlayerController>::Get();
    if (sheltered || !player)
        return;
    sheltered = player;
    player->LockMovement(LockReason);
    player->SetUntargetable(LockReason);
    player->Shelter(LockReason);
}

void PlayCoverGuard::Release()
{
    if (PlayerController* player = std::exchange(sheltered, nullptr)) {
        player->UnlockMovement(LockReason);
        player->ClearUntargetable(LockReason);
        player->Unshelter(LockReason);
    }
}

} // namespace Vardello::UI
