/*
 * Shows a hint when the player enters by a closed zone, and switches its object off once that zone
 * raises OnZoneOpened.
 */
#include "world/map/ZoneLockHintTrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/map/IWorldPopups.h"
#include "world/map/MapZone.h"

namespace Vardello::Map {

void ZoneLockHintTrigger::OnCreate()
{
    PlayerTrigger::OnCreate();
    if (zone)
        zone->OnZoneOpened.Subscribe(*this, [this] { Object().SetActive(false); });
}

void ZoneLockHintTrigger::OnPlayerEnter(PlayerController&)
{
    // The mark is set last, so only for a closed zone. IsOpen already holds during the opening
    // show, which therefore brings up no new hint.
    if (!zone || zone->IsOpen() || std::exchange(isShowing, true))
        return;
    if (IWorldPopups* popups = Service<IWorldPopups>::Get())
        popups->ShowZoneLockPopup(*this, Object().Get<Collider>().WorldBounds().center + worldOffset,
                                  LocalizationUtils::Localize(messageKey));
}

void ZoneLockHintTrigger::Detach()
{
    IWorldPopups* popups = Service<IWorldPopups>::Get();
    // The exchange comes first, so the mark is cleared even without a popup service.
    if (std::exchange(isShowing, false) && popups)
        popups->HideZoneLockPopup(*this);
}

} // namespace Vardello::Map
