#include "content/legacy/LegacyWorld.h"

#include "content/fighters/FighterModel.h"
#include "content/legacy/LegacyBreakables.h"
#include "content/legacy/LegacyProps.h"
#include "content/legacy/LegacySceneNumbers.h"
#include "content/legacy/QuestGate.h"
#include "content/world/Volumes.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/quests/QuestConfigs.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/world/Location.h"
#include "legacy/units/world/Npc.h"

#include <set>

namespace Vardello::Content {

namespace {

/// The location, wired into the entry of its key in the locations' configuration, which the models read its area from.
void AddLocation(SceneObject& level, const AssetNode& node, LegacyConfigs& configs)
{
    node.AllowOnly({"key", "area"});
    const auto area = node.Get<std::vector<float>>("area");
    if (area.size() != 4)
        throw AssetError(node.Key() + ": \"area\" is [x, z, width, depth]");
    auto& location = level.AddChild("Location").Add<::Content::Scripts::Locations::Location>();
    location.locationKey = node.Get<std::string>("key");
    location.size = {area[0], area[1], area[2], area[3]};

    namespace Data = ::Content::Scripts::Data::Scripts;
    for (auto& config : configs) {
        const auto* locations = dynamic_cast<const Data::LocationsModelConfig*>(config.get());
        if (!locations || !locations->TryGetConfigByKey(location.locationKey))
            continue;
        auto wired = std::make_shared<Data::LocationsModelConfig>(*locations);
        for (Data::LocationConfig& entry : wired->entries)
            if (entry.key == location.locationKey)
                entry.location = location;
        config = std::move(wired);
        return;
    }
    throw AssetError(node.Key() + ": \"" + location.locationKey + "\" is not in legacy/locations.json");
}

/// The quests that a world object may wait for.
class QuestKeys {
public:
    explicit QuestKeys(const LegacyConfigs& configs)
    {
        for (const auto& config : configs)
            if (const auto* quests =
                    dynamic_cast<const ::Content::Scripts::Data::Scripts::QuestsModelConfig*>(config.get()))
                for (const auto& entry : quests->Entries())
                    keys.insert(entry.key);
    }

    /// The node's "after", checked; empty when it waits for nothing.
    std::string After(const AssetNode& node) const
    {
        const std::string after = node.Get<std::string>("after", "");
        if (!after.empty() && !keys.contains(after))
            throw AssetError(node.Key() + ": \"after\" names \"" + after +
                             "\", which is no quest of legacy/quests.json");
        return after;
    }

private:
    std::set<std::string> keys;
};

/// Holds the object back until the quest is done, when there is one to wait for. The object was made inactive.
void Gate(SceneObject& gates, SceneObject& object, const std::string& questKey)
{
    if (questKey.empty()) {
        object.SetActive(true);
        return;
    }
    auto& gate = gates.AddChild("Waits for " + questKey + ": " + object.Name()).Add<QuestGate>();
    gate.questKey = questKey;
    gate.gated = object;
}

/// An NPC, whose talk bubble shows once the player comes within the talk radius of him.
void AddNpc(SceneObject& parent, SceneObject& gates, const AssetNode& node, const QuestKeys& quests, float talkRadius)
{
    node.AllowOnly({"key", "look", "position", "yaw", "after"});
    const std::string key = node.Get<std::string>("key");
    SceneObject& object = SceneObject::CreateInactive(key, &parent);
    object.SetPosition(node.Get<Vec3>("position"));
    object.SetLocalRotation(Euler(0, node.Get<float>("yaw", 0), 0));
    const FighterModel model = AddFighterModel(object, node.Get<std::string>("look"));
    // As wide as the shoulders, so that the player stops at the body rather than inside it.
    AddFootprint(object, Vec2(2 * model.radius));

    auto& area = object.Add<SphereCollider>(talkRadius);
    area.isTrigger = true;
    auto& npc = object.Add<::Content::Scripts::Npcs::Npc>();
    npc.npcKey = key;
    npc.trigger = area;
    Gate(gates, object, quests.After(node));
}

/// The width of the camp's ring mesh, which the camp scales to its fight area.
constexpr float CampRingDiameter = 10;

/// A thin red ring on the ground around a camp's fight area.
std::shared_ptr<const Mesh> CampRing()
{
    MeshBuilder ring;
    ring.Paint(Color::Hex(0xE82F45).WithAlpha(0.55f))
        .Ring({0, 0.02f, 0}, CampRingDiameter / 2 - 0.15f, CampRingDiameter / 2, 48);
    return ring.Build();
}

/// A camp of enemies. Its GUID keys what the save remembers of it, so it is fixed in the data.
void AddCamp(SceneObject& parent, SceneObject& gates, const AssetNode& node, const std::shared_ptr<const Mesh>& ring,
             const QuestKeys& quests)
{
    node.AllowOnly(
        {"guid", "position", "units", "fightRadius", "spawnRadius", "refreshRate", "maxAttackers", "drop", "after"});
    SceneObject& object = SceneObject::CreateInactive("Camp " + node.Get<std::string>("guid"), &parent);
    object.SetPosition(node.Get<Vec3>("position"));
    auto& camp = object.Add<::Content::Scripts::Spawners::Spawner>();
    camp.guid = node.Get<std::string>("guid");
    for (const AssetNode& unit : node["units"].Members()) {
        if (unit.As<int>() <= 0)
            unit.Fail("must be above 0");
        camp.unitsToSpawn[unit.Key()] = unit.As<int>();
    }
    camp.fightRadius = ReadPositive<float>(node, "fightRadius");
    camp.spawnRadius = ReadPositive<float>(node, "spawnRadius");
    camp.maxAttackers = ReadPositive<int>(node, "maxAttackers", camp.maxAttackers);
    camp.refreshRate = ReadPositive<float>(node, "refreshRate");
    camp.dropKey = node.Get<std::string>("drop");
    camp.units = object.AddChild("Units");
    SceneObject& area = object.AddChild("Area");
    area.Add<MeshRenderer>(ring, Materials::Unlit());
    camp.visualArea = area;
    Gate(gates, object, quests.After(node));
}

} // namespace

void AddLegacyWorld(SceneObject& level, LegacyConfigs& configs)
{
    const AssetNode scene = Assets::Load("legacy/scene.json");
    scene.AllowOnly({"location", "talkRadius", "npcs", "camps", "props", "breakables", "strikes", "looks", "effects",
                     "shields", "dummy", "systems"});
    const QuestKeys quests(configs);
    AddLocation(level, scene["location"], configs);
    AddLegacyProps(level, scene.Items("props"));
    AddLegacyBreakables(level, scene.Items("breakables"));
    // The gates stay active while what they hold back waits.
    SceneObject& gates = level.AddChild("QuestGates");
    SceneObject& npcs = level.AddChild("Npcs");
    const float talkRadius = ReadPositive<float>(scene, "talkRadius");
    for (const AssetNode& npc : scene.Items("npcs"))
        AddNpc(npcs, gates, npc, quests, talkRadius);
    SceneObject& camps = level.AddChild("Camps");
    const std::shared_ptr<const Mesh> ring = CampRing();
    for (const AssetNode& camp : scene.Items("camps"))
        AddCamp(camps, gates, camp, ring, quests);
}

} // namespace Vardello::Content
