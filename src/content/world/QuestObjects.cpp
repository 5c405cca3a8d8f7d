/*
 * Builds scene objects from level entries and fills in the components through which quests find
 * them. The public functions share one course: refuse unknown fields, place a root under the
 * parent, add the component and its trigger, then the visible parts. Both kinds of zone go through
 * SetUpZone and differ in what they add afterwards. The NPC, zone and activator keys set here are
 * the ones CheckQuestPlaces compares with the quest files, so they must agree.
 */
#include "combat/units/UnitNames.h"
#include "content/fighters/FighterModel.h"
#include "content/ui/kit/Kit.h"
#include "content/units/Spawners.h"
#include "content/world/CameraRig.h"
#include "content/world/Entries.h"
#include "content/world/Volumes.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldObjects.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/services/EnumNames.h"
#include "world/interaction/InteractableOutline.h"
#include "world/npc/Npc.h"
#include "world/quests/DisableSceneObjectsOnQuestStart.h"
#include "world/quests/QuestNames.h"
#include "world/quests/activators/QuestStepTimerActivator.h"
#include "world/quests/zones/QuestStepHoldZone.h"
#include "world/quests/zones/QuestStepSurvivalZone.h"

// The world objects that quests play with: NPCs, activators and quest zones.
namespace Vardello::Content {

namespace {

using namespace Quests;
using namespace Quests::Zones;
using Units::UnitNames;

// The outline sits on the root even when the renderer it highlights belongs to a child, as with
// the activator's gong.
Interaction::InteractableOutline& AddOutline(SceneObject& root, Renderer& renderer)
{
    auto& outline = root.Add<Interaction::InteractableOutline>();
    outline.targetRenderer = renderer;
    return outline;
}

void AddNpcBody(Npc& npc, std::string_view look)
{
    SceneObject& root = npc.Object();
    const FighterModel model = AddFighterModel(root, look);
    npc.animator = model.animator;
    npc.interactableOutline = AddOutline(root, model.renderer);
    // As wide as the body stands, arms and all, and at least as deep as the shoulders are wide, and the hero's reach
    // beyond that, so that he stops at it rather than inside it.
    Bounds body = DrawnFootprint(root);
    body.Encapsulate(Bounds{{}, Vec3(model.radius)});
    // The reach is added after the minimum depth, so it also widens a body that had to be
    // enlarged.
    body = WithHeroReach(body);
    // Only the ground plane matters, so height is dropped. The centre is passed along because a
    // body need not stand evenly around its root.
    AddFootprint(root, Vec2(body.Size().x, body.Size().z), Vec2(body.center.x, body.center.z));
}

// Each group in "enemies" becomes one preset. A group of 3 followed by one without "count" gives
// two presets, of 3 and of 1. A missing "interval" is 0, and missing "params" mean default
// EnemySpawnParams.
ZoneSpawnSegment ReadWave(const AssetNode& node)
{
    node.AllowOnly({"interval", "enemies"});
    ZoneSpawnSegment wave{.intervalSeconds = node.Get<float>("interval", 0)};
    for (const AssetNode& group : node.Items("enemies")) {
        group.AllowOnly({"unit", "count", "params"});
        wave.presets.push_back({ReadKey<UnitNames>(group["unit"]), ReadPositive<int>(group, "count", 1),
                                group.Has("params") ? ReadSpawnParams(group["params"]) : EnemySpawnParams{}});
    }
    return wave;
}

// Gives the zone's area and its trigger the same measures, so that both cover the same ground.
// "size" decides for a rectangle, and a "radius" beside it is not read.
void ReadArea(QuestStepZone& zone, const AssetNode& entry)
{
    if (entry.Has("size")) {
        zone.area = {.shape = ZoneShape::Rectangle, .size = entry.Get<Vec2>("size")};
        AddBoxTrigger(zone.Object(), zone.area.size.x, zone.area.size.y);
    } else {
        zone.area = {.shape = ZoneShape::Circle, .radius = ReadPositive<float>(entry, "radius")};
        AddRoundTrigger(zone.Object(), zone.area.radius);
    }
}

void AddBorder(SceneObject& display, const ZoneArea& area, Color color)
{
    auto& border = display.AddChild("Border", {0, 0.05f, 0}).Add<LineRenderer>();
    border.SetCircle(area.radius, 64);
    // For a rectangle the circle's points are replaced by the four corners, each listed once. A
    // size of 6 by 4 puts them at x = ±3 and z = ±2.
    if (area.shape == ZoneShape::Rectangle) {
        const Vec2 half = area.size / 2.f;
        border.points = {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
    }
    border.SetWidth(0.22f);
    border.SetColor(color);
    border.dashLength = 0.8f;
    border.gapLength = 0.3f;
}

/// Reads what both kinds of zone have, and builds their border and clock. Returns the column that holds the clock.
Kit::Node SetUpZone(QuestStepZone& zone, const AssetNode& entry, const Kit::Tone& tone)
{
    using namespace Kit;
    zone.zoneKey = entry.Get<std::string>("key");
    // Must come before AddBorder, which draws the shape and measures stored here.
    ReadArea(zone, entry);
    entry.Read("spawnBuffer", zone.outsideSpawnBuffer);
    for (const AssetNode& wave : entry["waves"].Items())
        zone.zoneSpawnSegments.push_back(ReadWave(wave));

    SceneObject& display = zone.Object().AddChild("Display");
    // Border and clock start hidden together; worldCanvasRoot gives the zone component hold of
    // their common parent.
    display.SetActive(false);
    zone.worldCanvasRoot = display;
    AddBorder(display, zone.area, tone.light);

    SceneObject& label = display.AddChild("Label", {0, 3.4f, 1.5f});
    const Node column = AddColumn(MakeWorldCanvas(label, {320, 160}), Space::Tight).Width(260);
    // Tilted by the camera's pitch, so that the text faces the camera instead of standing upright.
    label.SetRotation(Euler(CameraPitch, 0, 0));
    zone.timeText = AddLabel(column, {}, Type::Title);
    return column;
}

// Places a child of the zone as the spawn point and describes what appears there: by default a
// QUEST_STEP_HOLD_ZONE_NODE with a weight of 1.
NodeSpawnPoint ReadNode(SceneObject& zone, const AssetNode& node)
{
    node.AllowOnly({"position", "yaw", "unit", "weight", "when", "quest"});
    NodeSpawnPoint point{.unitKey = UnitNames::QUEST_STEP_HOLD_ZONE_NODE,
                         .point = AddPlaced(zone, "NodePoint", node),
                         .hpWeight = ReadPositive<float>(node, "weight", 1.f)};
    if (node.Has("unit"))
        point.unitKey = ReadKey<UnitNames>(node["unit"]);
    if (node.Has("when"))
        point.visibilityType = EnumNames<NodeVisibilityType>::Read(node["when"]);
    // "quest" is read only for this visibility, where it must be a known quest key; for the others
    // it has no effect.
    if (point.visibilityType == NodeVisibilityType::AtQuestStart)
        point.questKey = ReadKey<QuestNames>(node["quest"]);
    return point;
}

} // namespace

SceneObject& AddNpc(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "key", "look", "radius", "autoTalk", "hideOnQuestStart"});
    const auto key = entry.Get<std::string>("key");
    SceneObject& root = AddPlaced(parent, "Npc_" + key, entry);
    AddRoundTrigger(root, ReadPositive<float>(entry, "radius", 2.4f));
    auto& npc = root.Add<Npc>();
    npc.npcKey = key;
    entry.Read("autoTalk", npc.autoTalk);
    npc.talkViewPoint = root.AddChild("TalkPoint", {0, 2.2f, 0});
    // The look defaults to the NPC's key. With "none" the NPC has a trigger and a talk point but
    // no body, outline or footprint, and its animator is not set here.
    if (const auto look = entry.Get<std::string>("look", key); look != "none")
        AddNpcBody(npc, look);

    // The component goes on the NPC's own root and is told to disable that object, so no other
    // objects need to be named.
    if (const auto quest = entry.Find("hideOnQuestStart")) {
        auto& leaving = root.Add<DisableSceneObjectsOnQuestStart>();
        leaving.questKey = ReadKey<QuestNames>(*quest);
        leaving.disableSelfSceneObject = true;
    }
    return root;
}

SceneObject& AddHoldZone(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "key", "radius", "size", "spawnBuffer", "waves", "nodes"});
    SceneObject& root = AddPlaced(parent, "HoldZone", entry);
    auto& zone = root.Add<QuestStepHoldZone>();
    // SetUpZone runs first, as the argument, and returns the column with the clock; the health bar
    // is then added to that same column.
    zone.hpSlider = Kit::AddBar(SetUpZone(zone, entry, Kit::Tones::Teal), "Health", Kit::Tones::Teal, 36);
    for (const AssetNode& node : entry.Items("nodes"))
        zone.nodeSpawnPoints.push_back(ReadNode(root, node));
    if (zone.nodeSpawnPoints.empty())
        entry.Fail("needs at least one of \"nodes\", or its step could only fail");
    return root;
}

SceneObject& AddSurvivalZone(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "key", "radius", "size", "spawnBuffer", "waves", "holdPlayer"});
    SceneObject& root = AddPlaced(parent, "SurvivalZone", entry);
    auto& zone = root.Add<QuestStepSurvivalZone>();
    // The returned column is not needed, as this zone shows only the clock.
    SetUpZone(zone, entry, Kit::Tones::Orange);
    entry.Read("holdPlayer", zone.forceHoldPlayer);
    return root;
}

SceneObject& AddActivator(SceneObject& parent, const AssetNode& entry)
{
    using Activators::ActivatorVisibilityType;
    entry.AllowOnly({"position", "yaw", "key", "step", "quest", "autoStart", "resetProgress"});
    SceneObject& root = AddPlaced(parent, "Activator", entry);
    AddRoundTrigger(root, 2);
    auto& activator = root.Add<Activators::QuestStepTimerActivator>();
    activator.activatorKey = entry.Get<std::string>("key");
    entry.Read("autoStart", activator.autoStartOnEnter);
    entry.Read("resetProgress", activator.resetProgressOnRestart);
    activator.questStepKey = ReadOptionalKey<QuestStepNames>(entry, "step");
    activator.questKey = ReadOptionalKey<QuestNames>(entry, "quest");
    // "step" takes precedence: with both given, both keys are stored but visibility follows the
    // step. With neither, visibilityType keeps its default.
    if (entry.Has("step"))
        activator.visibilityType = ActivatorVisibilityType::AtStepStart;
    else if (entry.Has("quest"))
        activator.visibilityType = ActivatorVisibilityType::AtQuestStart;

    // Mesh, shadow and footprint all belong to this child, while the trigger and the activator
    // stay on the root. Switching content off thus removes the gong and its obstacle without
    // disabling the activator itself.
    SceneObject& gong = root.AddChild("Gong");
    activator.content = gong;
    activator.interactableOutline = AddOutline(root, gong.Add<MeshRenderer>(WorldModels::Gong()));
    gong.Add<BlobShadow>(1.1f);
    AddFootprint(gong, {1.6f, 0.3f});
    return root;
}

} // namespace Vardello::Content
