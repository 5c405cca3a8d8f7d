/*
 * Fills the two texts at opening and revives the player at closing, if one is registered.
 */
#include "legacy/ui/DeathWindow.h"

#include "legacy/core/LocalizationUtils.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New {

using Utils::LocalizationUtils::Localize;

void DeathWindow::RegisterService()
{
    // The base call fills the window's own slot; the line after it adds the interface's.
    ServiceWindow::RegisterService();
    Utils::Service<Units::IDeathWindow>::Set(Engine::Ref<Units::IDeathWindow>(this));
}

void DeathWindow::OnOpen()
{
    info->SetText(Localize("DEATH_MENU_INFO"));
    tip->SetText(Localize("DEATH_MENU_TIP"));
}

void DeathWindow::OnClose()
{
    if (auto* player = Utils::Service<Units::IPlayer>::Get())
        player->Revive();
}

} // namespace Content::Scripts::UI::New
