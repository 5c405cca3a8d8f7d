/*
 * Turns the windows' covered state into at most one shelter on the player. The remembered unit is
 * both the sign that a shelter is held and the one to free, so repeated notices do not stack.
 */
#include "legacy/ui/PlayCoverGuard.h"

#include "foundation/services/LegacyService.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/units/Player.h"

#include <utility>

namespace Content::Scripts::UI::Helpers::New {

void PlayCoverGuard::OnCreate()
{
    Utils::Service<Vardello::IPlayCoverWatcher>::Set(this);
}

void PlayCoverGuard::OnDestroy()
{
    Release();
}

void PlayCoverGuard::OnPlayCoverChanged()
{
    const auto* windows = Utils::Service<WindowsController>::Get();
    // A missing controller counts as uncovered.
    if (!windows || !windows->IsPlayCovered()) {
        Release();
        return;
    }
    auto* player = Utils::Service<Units::Player>::Get();
    if (sheltered || !player)
        return;
    sheltered = player;
    player->Shelter(ShelterReason);
}

void PlayCoverGuard::Release()
{
    if (Units::Unit* player = std::exchange(sheltered, nullptr))
        player->Unshelter(ShelterReason);
}

} // namespace Content::Scripts::UI::Helpers::New
