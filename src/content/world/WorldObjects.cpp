/*
 * Each builder turns one entry of a level file into a scene object: it restricts the entry's keys,
 * places the object through AddPlaced, then adds components and fills their fields. Required keys
 * are read directly, while optional ones fall back to a given default or leave the component's own
 * value in place. AddWorldObjects maps list names to builders through a table and runs the
 * matching builder on each entry.
 */
#include "content/world/WorldObjects.h"

#include "content/units/Spawners.h"
#include "content/world/Entries.h"
#include "content/world/Volumes.h"
#include "content/world/WorldEffects.h"
#include "content/world/WorldModels.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/services/EnumNames.h"
#include "world/map/LocationGateTrigger.h"
#include "world/map/LocationZone.h"
#include "world/map/MapNames.h"
#include "world/map/SurfaceOverlayOffset.h"
#include "world/minimap/MapIconElement.h"
#include "world/systems/FirecampSystem.h"
#include "world/systems/FocusCameraPoint.h"
#include "world/systems/LampGlow.h"

namespace Vardello::Content {

namespace {

/// Warms the ground around a light, which is far cheaper than lighting it.
void AddPoolOfLight(SceneObject& parent, float radius, Color color)
{
    // The disc is a child centred on the parent's origin, so it moves with the light it belongs
    // to. Callers pass the light's own color with a lowered alpha: 0.3 for a campfire, 0.2 for a
    // lamp.
    SceneObject& pool = parent.AddChild("PoolOfLight");
    pool.Add<MeshRenderer>(MeshBuilder().Paint(color).SoftDisc({}, radius).Build(), Materials::Additive());
    pool.Add<Map::SurfaceOverlayOffset>(0.028f);
}

} // namespace

SceneObject& AddLocationZone(SceneObject& parent, const AssetNode& entry)
{
    // "position" and "yaw" have to be listed although they are not read here, because AddPlaced
    // takes them from the same entry. A new key must be added to this list as well as read below.
    entry.AllowOnly({"position", "yaw", "key", "defense"});
    SceneObject& root = AddPlaced(parent, "LocationZone", entry);
    auto& zone = root.Add<Map::LocationZone>();
    zone.locationKey = ReadKey<Map::LocationZoneNames>(entry["key"]);
    // Without "defense" the zone keeps the typicalDefense that the component starts with.
    if (const auto defense = entry.Find("defense"))
        zone.typicalDefense = ReadDefense(*defense);
    return root;
}

SceneObject& AddLocationGate(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "location", "mapZone", "width", "depth"});
    SceneObject& root = AddPlaced(parent, "LocationGate", entry);
    // "width" has no fallback and must be in the entry, whereas "depth" falls back to 1.5.
    AddBoxTrigger(root, ReadPositive<float>(entry, "width"), ReadPositive<float>(entry, "depth", 1.5f));
    auto& gate = root.Add<Map::LocationGateTrigger>();
    gate.locationKey = ReadKey<Map::LocationZoneNames>(entry["location"]);
    gate.mapZoneKey = ReadOptionalKey<Map::MapZoneNames>(entry, "mapZone");
    return root;
}

SceneObject& AddFocusPoint(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "key", "lookAt"});
    SceneObject& root = AddPlaced(parent, "FocusPoint", entry);
    auto& point = root.Add<Utils::FocusCameraPoint>();
    point.key = entry.Get<std::string>("key");
    // The point is given in the parent's space, like "position", so it is transformed before the
    // object turns to it. Under an unrotated, unscaled parent at (10, 0, 0), a "lookAt" of [0, 0,
    // 5] means (10, 0, 5). The turn comes after AddPlaced and so replaces the entry's yaw. Without
    // the key, focusType keeps its default.
    if (entry.Has("lookAt")) {
        point.focusType = Utils::FocusCameraPointType::HardInheritTransform;
        root.LookAt(parent.TransformPoint(entry.Get<Vec3>("lookAt")));
    }
    return root;
}

SceneObject& AddCampfire(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "radius"});
    SceneObject& root = AddPlaced(parent, "Campfire", entry);
    root.Add<MeshRenderer>(WorldModels::Campfire());
    // The ring of stones, so that the hero walks round the fire and not through it.
    AddFootprint(root, Vec2(2 * WorldModels::CampfireRadius));
    auto& fire = root.Add<Systems::FirecampSystem>();
    // The component's own radius serves as the fallback, so its default is kept in one place.
    fire.radius = ReadPositive<float>(entry, "radius", fire.radius);
    fire.fireEffect = Flames();
    fire.fireHeight = 0.55f;
    fire.lightBaseIntensity = 0.7f;
    fire.lightInRangeBoost = 0.3f;
    fire.lightRange = 5;
    // This has to follow the reading of "radius", so that the warm ground reaches exactly as far
    // as the fire's radius.
    AddPoolOfLight(root, fire.radius, fire.lightColor.WithAlpha(0.3f));

    auto& icon = root.Add<Minimap::MapIconElement>();
    icon.mapIconKey = "map_item_campfire";
    return root;
}

SceneObject& AddLamp(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "color", "on", "light"});
    SceneObject& root = AddPlaced(parent, "Lamp", entry);
    root.Add<MeshRenderer>(WorldModels::StreetLamp());
    AddFootprint(root, Vec2(WorldModels::LampFootprint));
    auto& glow = root.Add<Effects::LampGlow>();
    // Both reads write into fields that already hold defaults, and they must come before the pool
    // of light below, which depends on the color and on startOn.
    entry.Read("color", glow.onColor);
    entry.Read("on", glow.startOn);
    glow.onIntensity = 1.25f;
    glow.useRealLight = entry.Get<bool>("light", false);
    // The light hangs one unit below the lantern's centre, at 3.3 - 1 = 2.3 above the lamp's
    // origin.
    glow.lightLocalOffset = {0, WorldModels::LanternHeight - 1, 0};
    glow.lightRange = 5.5f;
    glow.lightOnIntensity = 0.8f;
    // A lamp that starts switched off gets no pool.
    if (glow.startOn)
        AddPoolOfLight(root, 2.2f, glow.onColor.WithAlpha(0.2f));
    return root;
}

SceneObject& AddMapIcon(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "icon", "scale", "priority", "ignoreFog"});
    SceneObject& root = AddPlaced(parent, "MapIcon", entry);
    auto& icon = root.Add<Minimap::MapIconElement>();
    icon.mapIconKey = entry.Get<std::string>("icon");
    entry.Read("scale", icon.mapIconScale);
    entry.Read("ignoreFog", icon.ignoreFogOfWar);
    if (const auto priority = entry.Find("priority")) {
        using enum Minimap::MapPriority;
        // The index found in these names picks from the array below, so both must keep the same
        // order: "Building" is at 2, and so is Building. Without the key the icon keeps its
        // default priority.
        constexpr std::string_view names[] = {"Background", "Zone", "Building", "QuestTarget"};
        icon.mapPriority = std::array{Background, Zone, Building, QuestTarget}[priority->IndexIn(names)];
    }
    return root;
}

void AddWorldObjects(SceneObject& parent, const AssetNode& lists)
{
    // One row for each kind of object, and every builder shares this signature. Objects are built
    // in the order of the rows, whatever the order of the lists in the level file.
    constexpr std::pair<std::string_view, SceneObject& (*)(SceneObject&, const AssetNode&)> builders[] = {
        {"npcs", AddNpc},
        {"mapZones", AddMapZone},
        {"locationZones", AddLocationZone},
        {"gates", AddLocationGate},
        {"doors", AddKeyDoor},
        {"portals", AddPortal},
        {"holdZones", AddHoldZone},
        {"survivalZones", AddSurvivalZone},
        {"activators", AddActivator},
        {"focusPoints", AddFocusPoint},
        {"campfires", AddCampfire},
        {"lamps", AddLamp},
        {"mapIcons", AddMapIcon},
    };
    for (const auto& [list, add] : builders)
        for (const AssetNode& entry : lists.Items(list))
            add(parent, entry);
}

} // namespace Vardello::Content
