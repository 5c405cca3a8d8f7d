#pragma once

#include "engine/tasks/Task.h"
#include "foundation/services/BaseCache.h"
#include "foundation/services/Savable.h"
#include "foundation/util/IMapElement.h"
#include "world/map/InterestPoint.h"

#include <optional>

namespace Vardello::Map {

/// A part of the world that stays closed until its boss falls or a quest opens it.
class MapZone : public Component, public Minimap::IMapElement {
public:
    using Points = std::vector<std::shared_ptr<InterestPoint>>;

    std::string mapIconKey = "map_item_zone_gate";
    float mapIconScale = 1;
    std::string zoneKey;
    Ref<SceneObject> focusPoint;
    /// Where the camera stands while it shows this zone; may be unset.
    Ref<SceneObject> customCameraPosition;
    bool openByDefault = false;
    /// The spawner whose emptying opens the zone; empty means none.
    std::string requiredBossSpawnerKey;
    Points pointsOnOpen;
    Points pointsOnClose;

    /// The saved flag, which changes before the show plays. False until just before the zone's first frame.
    bool IsOpen() const;
    /// True while the opening show plays: OnZoneOpened is still to come.
    bool IsOpening() const { return isOpening; }
    SceneObject& FocusPoint() const { return focusPoint ? *focusPoint : Object(); }

    /// Each saves the new state, plays its points and then raises its event; nothing when the zone is in that state.
    /// The zone owns the run: wait for it with WaitFor, or drop the handle.
    TaskHandle OpenZone();
    TaskHandle CloseZone();

    Event<MapZone&> OnZoneOpened;
    Event<MapZone&> OnZoneClosed;

    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string IconKey() const override { return mapIconKey; }
    Minimap::MapPriority Priority() const override { return Minimap::MapPriority::Zone; }
    bool IgnoreFogOfWar() const override { return false; }
    bool IsStatic() const override { return true; }
    bool CanRotateIcon() const override { return false; }
    bool IsVisibleOnMap() const override { return true; }
    float IconScale() const override { return mapIconScale; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Savable<bool>& OpenFlag();
    Task<> RunOpening();
    Task<> RunClosing();

    std::optional<Savable<bool>> isOpen;
    bool isOpening = false;
};

/// The map zones by key; they register, with their saved state ready, before their first frame.
class MapZonesCache : public BaseCache<std::string, MapZone> {
public:
    static MapZonesCache& Instance() { return Global<MapZonesCache>(); }
};

} // namespace Vardello::Map
