/*
 * Builds zones with their barriers, key doors and the portal from level entries, and scripts in
 * advance how they look when they open. The builders place models, walls and triggers, then hand
 * references to the component in charge: MapZone, KeyDoorTrigger or LongTermPortal. A zone gets
 * its show as lists of points, a door or the portal as sequences of steps, so the parts must exist
 * before the show that names them is put together.
 */
#include "combat/units/SpawnerNames.h"
#include "content/world/Entries.h"
#include "content/world/Volumes.h"
#include "content/world/WorldEffects.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldObjects.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/SequencePlayer.h"
#include "world/map/InterestPointKinds.h"
#include "world/map/KeyDoorTrigger.h"
#include "world/map/LongTermPortal.h"
#include "world/map/MapNames.h"
#include "world/map/MapZone.h"
#include "world/map/ZoneLockHintTrigger.h"
#include "world/minimap/MapIconElement.h"
#include "world/systems/LampGlow.h"

// The world objects that progress changes for good: map zones, key doors and the portal.
namespace Vardello::Content {

namespace {

using namespace Map;
using InterestPoints::PlayEffectsInterestPoint;
using InterestPoints::ToggleObjectsInterestPoint;

constexpr float RoadBlockWidth = 2.2f;
/// The opening show: the camera travels, rests on the barrier, and then sees it shrink away.
constexpr float TravelSeconds = 1.2f;
constexpr float RestSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.55f;

SceneObject& AddModel(SceneObject& parent, std::string name, Vec3 position, WorldModels::MeshPtr mesh,
                      std::shared_ptr<const Material> material = Materials::DefaultLit())
{
    SceneObject& model = parent.AddChild(std::move(name), position);
    model.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return model;
}

/// What the barriers of one zone are made of.
struct BarrierParts {
    // Kept apart from the models, since walls switch at once while models shrink and grow.
    std::vector<Ref<SceneObject>> walls;
    std::vector<Ref<SceneObject>> models;
    std::vector<Ref<ParticleSystem>> bursts;
};

SceneObject& AddBarrier(MapZone& zone, SceneObject& parent, const AssetNode& entry, Color color, BarrierParts& parts)
{
    entry.AllowOnly({"position", "yaw", "width", "hint"});
    const float width = ReadPositive<float>(entry, "width");
    SceneObject& root = AddPlaced(parent, "Barrier", entry);
    parts.walls.emplace_back(AddWall(root, {width, 1}));

    // Not added to parts: the posts stay when the zone opens.
    for (const float side : {-1.f, 1.f})
        AddFootprint(AddModel(root, "Post", {side * width / 2, 0, 0}, WorldModels::BarrierPost(color)),
                     Vec2(WorldModels::BarrierPostFootprint));
    // At least one block, however narrow the gap. A width of 6 gives 6 / 2.2 = 2.7, so 3 blocks of
    // (6 - 0.8) / 3 = 1.73, at x = -1.73, 0 and 1.73; the 0.8 leaves 0.4 at each end beside the
    // posts.
    const int count = std::max(1, RoundToInt(width / RoadBlockWidth));
    const float blockWidth = (width - 0.8f) / count;
    const WorldModels::MeshPtr block = WorldModels::RoadBlock(blockWidth, color);
    for (int i = 0; i < count; ++i) {
        const Vec3 position{(i - (count - 1) / 2.f) * blockWidth, 0, 0};
        parts.models.emplace_back(AddModel(root, "RoadBlock", position, block));
        parts.bursts.emplace_back(AddSmokeBurst(root, position + Axis::Up * 0.6f, 0.7f));
    }
    parts.models.emplace_back(
        AddModel(root, "Field", {0, 0, 0.1f}, WorldModels::BarrierField(width, color), Materials::Transparent()));
    SceneObject& lock = AddModel(root, "Padlock", {0, 2.45f, 0}, WorldModels::Padlock());
    // A world rotation and, below, a world shift toward -z: the padlock tilts and comes forward to
    // the camera, which looks along +z, whatever the barrier's yaw.
    lock.SetRotation(Euler(20, 0, 0));
    lock.SetPosition(lock.Position() - Axis::Forward * 0.35f);
    parts.models.emplace_back(lock);
    parts.bursts.emplace_back(AddSparkleBurst(root, {0, 2, 0}, 2, color));

    SceneObject& hintVolume = root.AddChild("LockHint");
    // Much deeper than the wall, 6 against 1, so that the player is inside it before reaching the
    // wall.
    AddBoxTrigger(hintVolume, width, 6);
    auto& hint = hintVolume.Add<ZoneLockHintTrigger>();
    hint.zone = zone;
    entry.Read("hint", hint.messageKey);
    hint.worldOffset = {0, 2.8f, 0};
    return root;
}

// Gives the whole list the same state: false hides, true shows. The objects are switched when the
// point runs, not here.
std::shared_ptr<ToggleObjectsInterestPoint> Toggle(const std::vector<Ref<SceneObject>>& objects, bool state,
                                                   bool animated)
{
    auto point = std::make_shared<ToggleObjectsInterestPoint>();
    for (const Ref<SceneObject>& object : objects)
        point->objects.push_back({object, state});
    point->animated = animated;
    return point;
}

void ScriptBarriers(MapZone& zone, const BarrierParts& parts)
{
    // Each point that focuses waits for the player, so the bursts are started beforehand, with a delay of their own.
    auto bursts = std::make_shared<PlayEffectsInterestPoint>();
    bursts->effects = parts.bursts;
    // Fires when the shrinking is 70 % done: 1.2 + 0.5 + 0.55 * 0.7 = 2.085 seconds after the
    // start, while the models are gone at 2.25. It has to move with the times of the camera and
    // the shrinking, so both use the same constants.
    for (ParticleSystem* burst : parts.bursts)
        burst->settings.startDelay = TravelSeconds + RestSeconds + ShrinkSeconds * 0.7f;

    const auto shrink = Toggle(parts.models, false, true);
    shrink->interactInvokeType = InteractInvokeTypes::DuringFocus;
    shrink->interactInvokeDelaySec = RestSeconds;
    shrink->focusSettings.focusInTime = TravelSeconds;
    shrink->animationDuration = ShrinkSeconds;
    shrink->easeType = Ease::InBack;

    // The order matters: the walls go at once and free the way, the bursts begin their wait, and
    // then the shrinking takes the camera. Placed after it, the bursts would start too late.
    zone.pointsOnOpen = {Toggle(parts.walls, false, false), bursts, shrink};
    zone.pointsOnClose = {Toggle(parts.walls, true, false), Toggle(parts.models, true, true)};
}

// Keeps a reference, so the object must live as long as the sequence; the same holds for Burst.
SequenceStep SwitchOff(SceneObject& object)
{
    return SequenceStep::Call([&object] { object.SetActive(false); });
}

SequenceStep Burst(ParticleSystem& effect)
{
    return SequenceStep::Call([&effect] { effect.Play(); });
}

std::string ReadSaveId(const AssetNode& entry)
{
    const auto saveId = entry.Get<std::string>("saveId");
    if (saveId.empty())
        entry["saveId"].Fail("must not be empty");
    return saveId;
}

LongTermPortal::Slot AddPortalSlot(SceneObject& portal, SceneObject& whirl, int index, int count)
{
    constexpr Color colors[] = {Color::Hex(0xFFC93C), Color::Hex(0x4DF0B0), Color::Hex(0x55C8FF), Color::Hex(0xFF5FC8)};
    const Color color = colors[index % std::size(colors)];
    // Spreads the lamps evenly about the top, 50 degrees apart, or 240 / count where that is less.
    // Three lamps stand at 50, 0 and -50; five are 48 apart, from 96 to -96.
    const float degrees = std::min(50.f, 240.f / count) * ((count - 1) / 2.f - index);
    const Vec3 place = WorldModels::PortalCenter + Euler(0, 0, degrees) * Vec3(0, WorldModels::PortalRadius, -0.4f);

    SceneObject& socket = AddModel(portal, "Socket", place, WorldModels::PortalLampSocket());
    SceneObject& lamp = AddModel(socket, "Lamp", {}, WorldModels::PortalLamp());
    SceneObject& cover = AddModel(socket, "Cover", {}, WorldModels::PortalLamp(), Materials::Lit(Color::Hex(0x3A3560)));
    cover.Get<MeshRenderer>().overrides.SetFloat(MaterialProperty::GlowOn, 0);
    // The same mesh as the lamp, so slightly larger it encloses the lamp and hides it.
    cover.SetLocalScale(1.06f);
    auto& glow = lamp.Add<Effects::LampGlow>();
    glow.startOn = false;
    glow.onColor = color;
    glow.onIntensity = 1.3f;
    glow.fadeDuration = 0.4f;
    glow.useRealLight = false;

    SceneObject& slice = AddModel(whirl, "Slice", {}, WorldModels::PortalSlice(index, count), Materials::Unlit());
    auto& lighting = socket.Add<SequencePlayer>();
    // The slice is joined to the lamp's step, so it grows while the lamp bounces and not after it.
    lighting.steps = {Burst(AddSparkleBurst(socket, {0, 0, -0.4f}, 1, color)),
                      SequenceStep::Scale(lamp, Vec3(2), Vec3(1), 0.8f, Ease::OutElastic),
                      SequenceStep::Scale(slice, Vec3(0), Vec3(1), 1, Ease::OutCubic).Joined()};
    return {.inactiveVisual = cover, .activeVisual = slice, .activateSequencer = lighting, .lampGlow = glow};
}

} // namespace

SceneObject& AddMapZone(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "key", "openByDefault", "boss", "color", "barriers"});
    SceneObject& root = AddPlaced(parent, "MapZone", entry);
    auto& zone = root.Add<MapZone>();
    zone.zoneKey = ReadKey<MapZoneNames>(entry["key"]);
    entry.Read("openByDefault", zone.openByDefault);
    zone.requiredBossSpawnerKey = ReadOptionalKey<SpawnerNames>(entry, "boss");

    BarrierParts parts;
    for (const AssetNode& barrierEntry : entry.Items("barriers")) {
        // Put in the zone's parent and not in the zone, so a barrier's position is given in the
        // same space as the zone's own.
        SceneObject& barrier =
            AddBarrier(zone, parent, barrierEntry, entry.Get<Color>("color", Color::Hex(0xFF4A5A)), parts);
        // The first barrier in the list becomes the focus point; the others open in the same show.
        if (!zone.focusPoint)
            zone.focusPoint = barrier;
    }
    if (zone.focusPoint)
        ScriptBarriers(zone, parts);
    else
        zone.mapIconScale = 0; // Without a barrier there is no gate to draw.
    return root;
}

SceneObject& AddKeyDoor(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "saveId", "currency", "cost", "width"});
    const float width = ReadPositive<float>(entry, "width", 3.f);
    SceneObject& root = AddPlaced(parent, "KeyDoor", entry);
    root.Add<MeshRenderer>(WorldModels::DoorFrame(width));
    // Holds the wall, the bars and the map icon, so that switching it off removes the three
    // together.
    SceneObject& closure = root.AddChild("Closure");
    AddWall(closure, {width, 0.5f});
    SceneObject& bars = AddModel(closure, "Bars", {}, WorldModels::DoorBars(width));

    auto& opening = root.Add<SequencePlayer>();
    // The way stays blocked until the last step: the bars sink by 2.9 in 0.9 seconds, the smoke
    // bursts, and then the closure goes off with its wall. The sequence sits on the root, outside
    // the closure, so it is not switched off along with it.
    opening.steps = {Burst(AddSparkleBurst(root, {0, 1.2f, 0}, 0.9f, Color::Hex(0xFFD23F))),
                     SequenceStep::Move(bars, Vec3(0), {0, -2.9f, 0}, 0.9f, Ease::InBack),
                     Burst(AddSmokeBurst(root, {0, 0.2f, 0}, 0.7f)), SwitchOff(closure)};

    SceneObject& volume = root.AddChild("Trigger");
    AddBoxTrigger(volume, width, 4.5f);
    auto& door = volume.Add<KeyDoorTrigger>();
    door.saveId = ReadSaveId(entry);
    door.keyCurrency = entry.Has("currency") ? ReadKey<CurrencyNames>(entry["currency"]) : CurrencyNames::KEY_TEST;
    door.cost = ReadPositive<int>(entry, "cost", 1);
    door.doorVisual = closure;
    door.openSequencer = opening;
    closure.Add<Minimap::MapIconElement>().mapIconKey = door.keyCurrency;
    return root;
}

SceneObject& AddPortal(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "saveId", "bosses"});
    SceneObject& root = AddPlaced(parent, "Portal", entry);
    root.Add<MeshRenderer>(WorldModels::PortalFrame());
    root.Add<Minimap::MapIconElement>().mapIconKey = "map_item_portal";
    AddFootprint(root, {6, 2});

    SceneObject& whirl = root.AddChild("Whirl", WorldModels::PortalCenter);
    auto& turning = whirl.Add<SequencePlayer>();
    // One turn in 9 seconds; since -360 degrees looks the same as 0, the endless loop shows no
    // jump.
    turning.steps = {
        SequenceStep::Drive(9, Ease::Linear, [&whirl](float t) { whirl.SetLocalRotation(Euler(0, 0, -360 * t)); })};
    turning.loops = Tween::Forever;
    turning.playOnEnable = true;

    auto& portal = root.Add<LongTermPortal>();
    portal.saveId = ReadSaveId(entry);
    portal.focusPoint = root.AddChild("Focus", {0, 1.5f, 0});
    // Read before the slots are made, as the place and slice of each depend on the number of
    // bosses. With none the loop does not run, so nothing is divided by 0.
    const std::vector<AssetNode> bosses = entry["bosses"].Items();
    for (const AssetNode& boss : bosses) {
        // The size before the push is the index of the new slot: 0, 1, 2 and so on, in the order
        // of the file.
        portal.slots.push_back(AddPortalSlot(root, whirl, std::ssize(portal.slots), std::ssize(bosses)));
        portal.slots.back().spawnerKey = ReadKey<SpawnerNames>(boss);
    }

    auto& finale = root.Add<SequencePlayer>();
    // Changes the scale of the whirl while the endless sequence changes its rotation, so the two
    // do not clash. The burst comes at the smallest size, and the timed steps add up to 0.6 + 0.5
    // + 1 = 2.1 seconds.
    finale.steps = {SequenceStep::Scale(whirl, Vec3(1), Vec3(0.1f), 0.6f, Ease::InCubic),
                    Burst(AddSparkleBurst(root, WorldModels::PortalCenter, 2.6f, Color::Hex(0x6FE3FF))),
                    SequenceStep::Scale(whirl, Vec3(0.1f), Vec3(1), 0.5f, Ease::OutCubic), SequenceStep::Wait(1)};
    portal.completeSequence = finale;
    return root;
}

} // namespace Vardello::Content
