#include "content/legacy/LegacyWorld.h"

#include "content/fighters/FighterModel.h"
#include "content/world/Entries.h"
#include "content/world/Volumes.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "legacy/units/world/Location.h"
#include "legacy/units/world/Npc.h"

namespace Vardello::Content {

namespace {

/// How close the player comes to an NPC before its talk bubble shows.
constexpr float TalkRadius = 2.5f;

void AddLocation(SceneObject& level, const AssetNode& node)
{
    node.AllowOnly({"key", "area"});
    const auto area = node.Get<std::vector<float>>("area");
    if (area.size() != 4)
        throw AssetError(node.Key() + ": \"area\" is [x, z, width, depth]");
    auto& location = level.AddChild("Location").Add<::Content::Scripts::Locations::Location>();
    location.locationKey = node.Get<std::string>("key");
    location.size = {area[0], area[1], area[2], area[3]};
}

void AddNpc(SceneObject& parent, const AssetNode& node)
{
    node.AllowOnly({"key", "look", "position", "yaw"});
    const std::string key = node.Get<std::string>("key");
    SceneObject& object = AddPlaced(parent, key, node);
    const FighterModel model = AddFighterModel(object, node.Get<std::string>("look"));
    // As wide as the shoulders, so that the player stops at the body rather than inside it.
    AddFootprint(object, Vec2(2 * model.radius));

    auto& area = object.Add<SphereCollider>(TalkRadius);
    area.isTrigger = true;
    auto& npc = object.Add<::Content::Scripts::Npcs::Npc>();
    npc.npcKey = key;
    npc.trigger = area;
}

} // namespace

void AddLegacyWorld(SceneObject& level)
{
    const AssetNode scene = Assets::Load("legacy/scene.json");
    scene.AllowOnly({"location", "npcs"});
    AddLocation(level, scene["location"]);
    SceneObject& npcs = level.AddChild("Npcs");
    for (const AssetNode& npc : scene.Items("npcs"))
        AddNpc(npcs, npc);
}

} // namespace Vardello::Content
