/*
 * Restores, saves and plays the opening and closing of a zone. OpenZone and CloseZone test the
 * saved flag and start a task owned by the zone; the task writes the flag before its show and
 * raises its event afterwards.
 */
#include "world/map/MapZone.h"

#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "world/map/ZoneShow.h"
#include "world/systems/WhenRegistered.h"

namespace Vardello::Map {

void MapZone::OnStart()
{
    // Whoever waits for this zone reads it, and may open it, as soon as it registers.
    const bool wasOpen = OpenFlag().Value();
    // Restores the end state alone: neither the show nor OnZoneOpened runs for a zone opened
    // earlier.
    if (wasOpen)
        for (const auto& point : pointsOnOpen)
            point->InteractInstant();
    MapZonesCache::Instance().Register(zoneKey, this);

    if (wasOpen || requiredBossSpawnerKey.empty())
        return;
    WhenRegistered(SpawnersCache::Instance(), requiredBossSpawnerKey, *this, [this](Spawner& boss) {
        boss.OnBecameEmpty.Subscribe(*this, [this] { OpenZone(); });
        if (boss.WasPermanentlyCleared())
            OpenZone();
    });
}

void MapZone::OnDestroy()
{
    MapZonesCache::Instance().Unregister(zoneKey, this);
}

bool MapZone::IsOpen() const
{
    // Even with openByDefault this is false until OpenFlag has created the flag.
    return isOpen && isOpen->Value();
}

Savable<bool>& MapZone::OpenFlag()
{
    if (!isOpen)
        isOpen.emplace("mapzone_" + zoneKey + "_open", openByDefault);
    return *isOpen;
}

TaskHandle MapZone::OpenZone()
{
    return OpenFlag().Value() ? TaskHandle{} : StartTask(*this, RunOpening());
}

TaskHandle MapZone::CloseZone()
{
    return OpenFlag().Value() ? StartTask(*this, RunClosing()) : TaskHandle{};
}

Task<> MapZone::RunOpening()
{
    // OpenZone has already created the flag through OpenFlag. Writing it before the show makes
    // further OpenZone calls return an empty handle.
    isOpen->SetValue(true);
    Analytics::Send(Analytics::Events::LocationUnlockedEvent(zoneKey));
    {
        isOpening = true;
        // Resets isOpening however this scope is left, and before the event is raised.
        const ScopeExit showEnded([this] { isOpening = false; });
        co_await PlayZoneShow(this, pointsOnOpen);
    }
    OnZoneOpened.Raise(*this);
}

Task<> MapZone::RunClosing()
{
    isOpen->SetValue(false);
    co_await PlayZoneShow(this, pointsOnClose);
    OnZoneClosed.Raise(*this);
}

} // namespace Vardello::Map
