/*
 * Turns a level entry into a live gym station or building. The entry's key picks a row of a
 * constant table, which supplies what differs between kinds; the shared steps then place an
 * inactive root, hang the model, a blocking box and the behaviour on it, add a trigger and an
 * outline, and activate the root last. A station also gets a mat, a training scene with a dummy
 * and a preview camera. The trigger sits on the root and the blocking box on a child, so the two
 * can differ in size.
 */
#include "content/economy/BuildingContent.h"

#include "combat/units/UnitNames.h"
#include "content/economy/BuildingModels.h"
#include "content/economy/GymEquipment.h"
#include "content/economy/Trinkets.h"
#include "content/fighters/FighterModel.h"
#include "content/world/Volumes.h"
#include "economy/buildings/Bed.h"
#include "economy/buildings/EnergyExchanger.h"
#include "economy/buildings/GoldMine.h"
#include "economy/buildings/House.h"
#include "economy/buildings/VendingMachine.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "economy/slot_trainer/TimelineConfigurator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "world/interaction/InteractableOutline.h"

#include <cmath>

namespace Vardello::Content {

using namespace SlotTrainer;

namespace {

// One row per station, read by AddStation and AddEquipment. The key also completes the names of
// the dummy's animation states, so a new row asks for an Idle and a Train state that end in its
// key.
struct StationKind {
    std::string_view key;
    /// The stat that it trains beside hit points.
    const char* stat;
    const char* mapIcon;
    Color accent;
    // Adds the equipment to the rig's floor, wires what the exercise needs into the rig, and
    // returns the renderer that will be outlined.
    Renderer& (*build)(const GymRig&);
    /// Turns the equipment, so that the front sees the exercise from its best side.
    float yaw;
    /// The height that the preview looks at.
    float focusHeight;
};

// clang-format off
constexpr StationKind Stations[] = {
    {SlotStationNames::PUNCHING_BAG, SlotSymbolNames::HANDS, "train_map_icon",     Color::Hex(0xF0445A), BuildPunchingBag, 70,  1.3f},
    {SlotStationNames::TREADMILL,    SlotSymbolNames::LEGS,  "Treadmill_map_icon", Color::Hex(0x35C76A), BuildTreadmill,   62,  1.15f},
    {SlotStationNames::PULL_UP_BAR,  SlotSymbolNames::HANDS, "PullUpBar_map_icon", Color::Hex(0xFF9F1C), BuildPullUpBar,   18,  1.75f},
    {SlotStationNames::BENCH_PRESS,  SlotSymbolNames::JUMP,  "BenchPress",         Color::Hex(0xA864FF), BuildBenchPress,  -38, 0.75f},
};
// clang-format on

template <class Building>
ABuilding& AddBehaviour(SceneObject& root)
{
    // Returns the component as its ABuilding base, which gives every instantiation the one
    // signature that addBehaviour can point to.
    return root.Add<Building>();
}

struct BuildingKind {
    std::string_view key;
    ABuilding& (*addBehaviour)(SceneObject&);
    void (*model)(MeshBuilder&);
    // Width, height and depth in metres, written by hand and not measured from the mesh. Change it
    // together with the model, because the blocking box and the trigger both follow it.
    Vec3 size;
    /// What the context button shows: what the building is for.
    const char* interactionIcon;
};

constexpr BuildingKind Buildings[] = {
    {"Bed", AddBehaviour<Bed>, ModelBed, {1.4f, 0.7f, 2.4f}, "BedInteraction"},
    {"VendingMachine", AddBehaviour<VendingMachine>, ModelVendingMachine, {1.3f, 2.2f, 1}, "VendingMachineInteraction"},
    {"EnergyExchanger", AddBehaviour<EnergyExchanger>, ModelEnergyExchanger, {1.8f, 2.2f, 1.4f}, ""},
    {"GoldMine", AddBehaviour<GoldMine>, ModelGoldMine, {4, 2.5f, 3.4f}, "GoldMineInteraction"},
    {"House", AddBehaviour<House>, ModelHouse, {5, 3, 4.4f}, "HouseInteraction"},
};

// Both the ring's radius and half the side of the square trigger. The side is 2 * 2.4 = 4.8 m, so
// the ring touches the trigger's sides, while its corners lie about 3.4 m from the centre.
constexpr float StationReach = 2.4f;
constexpr float BuildingReach = 1.2f;
constexpr float MatRadius = 1.65f;
/// Above the ground's markings, and below the fighters' shadows.
constexpr float MatHeight = 0.025f;

// Copies the keys in table order, so an index among them is also the index of the row: "GoldMine"
// is found at 3 and yields Buildings[3]. The reference points into a constant table and stays
// valid.
template <class Kind, std::size_t Count>
const Kind& KindNamed(const Kind (&kinds)[Count], const AssetNode& name)
{
    std::array<std::string_view, Count> keys;
    std::ranges::transform(kinds, keys.begin(), &Kind::key);
    return kinds[name.IndexIn(keys)];
}

/// Inactive, so that it can be wired under a parent that is already live.
SceneObject& Place(SceneObject& parent, std::string_view name, const AssetNode& entry)
{
    SceneObject& root = SceneObject::CreateInactive(std::string(name), &parent);
    root.SetLocalPosition(entry.Get<Vec3>("position"));
    root.SetLocalRotation(Euler(0, entry.Get("yaw", 0.f), 0));
    return root;
}

BoxCollider& AddStandingBox(SceneObject& object, Vec3 size)
{
    return object.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
}

void MakeUsable(ABuilding& building, Vec2 triggerSize, Renderer& outlined)
{
    constexpr float TriggerHeight = 2;
    AddStandingBox(building.Object(), {triggerSize.x, TriggerHeight, triggerSize.y}).isTrigger = true;
    building.interactableOutline = building.Object().Add<Interaction::InteractableOutline>();
    building.interactableOutline->targetRenderer = outlined;
}

// The bands meet edge to edge, because overlapping surfaces at one height would flicker: the disc
// ends at 1.45, the accent ring runs to 1.58 and the dark rim to 1.65.
void AddMat(SceneObject& root, Color accent)
{
    MeshBuilder mat;
    mat.Paint(Color::Hex(0x4B4668)).Disc({}, MatRadius - 0.2f, 16).Ring({}, MatRadius - 0.07f, MatRadius, 16);
    mat.Paint(accent).Glow(0.35f).Ring({}, MatRadius - 0.2f, MatRadius - 0.07f, 16);
    root.AddChild("Mat", Axis::Up * MatHeight).Add<MeshRenderer>(mat.Build());
}

/// The preview camera, and the timeline on which it drifts around the exercise between repetitions.
TimelinePlayer& AddPreview(SlotTrainerStation& station, float focusHeight)
{
    constexpr float Distance = 4;
    constexpr float DriftSeconds = 10;
    constexpr float DriftAngle = 12;

    // Hangs from the station's root and not from the turned equipment, so the camera stays in
    // front of the station whatever yaw the row has.
    SceneObject& pivot = station.Object().AddChild("PreviewPivot", Axis::Up * focusHeight);
    SceneObject& eye = pivot.AddChild("PreviewCamera", {0, 0.9f, Distance});
    // The position is relative to the pivot, so its negation points back at the pivot, and the aim
    // holds while the pivot turns.
    eye.SetLocalRotation(LookRotation(-eye.LocalPosition()));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    // At eye level it would otherwise draw the whole town behind the nearest walls.
    camera.farPlane = 30;
    camera.target = Texture::RenderTarget({720, 480});
    station.previewCamera = camera;

    auto& director = pivot.Add<TimelinePlayer>();
    director.duration = DriftSeconds;
    director.loop = true;
    // One sine period fills the duration, so the loop closes without a jump: 0 degrees at 0 s, 12
    // at 2.5 s, -12 at 7.5 s and 0 again at 10 s. The reference to the pivot must outlive the
    // track; the player that runs it is the pivot's own component.
    director.AddTrack([&pivot](float time) {
        pivot.SetLocalRotation(Euler(0, DriftAngle * std::sin(2 * Pi * time / DriftSeconds), 0));
    });
    return director;
}

/// Builds the equipment with its training scene, and returns the renderer to outline.
Renderer& AddEquipment(SlotTrainerStation& station, const StationKind& kind)
{
    SceneObject& root = station.Object();
    SceneObject& floor = root.AddChild("Equipment", Axis::Up * MatHeight);
    floor.SetLocalRotation(Euler(0, kind.yaw, 0));
    SceneObject& scene = floor.AddChild("TrainingScene");
    auto& dummy = scene.AddChild("Dummy").Add<Training::PlayerTrainingDummy>();
    const FighterModel model = AddFighterModel(dummy.Object(), Units::UnitNames::PLAYER);
    dummy.animator = model.animator;
    dummy.idleStateName = fmt::format("Idle{}", kind.key);
    dummy.actionStateName = fmt::format("Train{}", kind.key);

    auto& timeline = root.Add<Utils::TimelineConfigurator>();
    timeline.root = scene;
    timeline.playerTrainingDummy = dummy;
    timeline.director = AddPreview(station, kind.focusHeight);

    auto& stage = root.Add<TrainingStage>();
    stage.timelineConfigurator = timeline;
    stage.hitReaction = root.Add<StationHitReaction>();
    station.stage = stage;
    // Comes after the stage, the reaction and the dummy are wired, because the builders write into
    // them. The rig is a temporary that ends with this call, so a builder must not keep a
    // reference to the rig itself.
    Renderer& outlined = kind.build({floor, stage, *stage.hitReaction, dummy, model, kind.accent});

    // The equipment blocks walking where it is drawn; the figure that trains on it is only shown during a run.
    const Bounds blocks = BlockingFootprint(floor, &scene);
    // Needs the finished equipment, hence its place after the builder. Only width and depth come
    // from the bounds; the box is 1 m high with its centre at 0.5, so it starts at the floor's
    // origin.
    floor.Add<BoxCollider>(Vec3(blocks.Size().x, 1, blocks.Size().z), Vec3(blocks.center.x, 0.5f, blocks.center.z))
        .isStatic = true;
    return outlined;
}

} // namespace

SceneObject& AddStation(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"key", "position", "yaw", "zone"});
    const StationKind& kind = KindNamed(Stations, entry["key"]);
    SceneObject& root = Place(parent, kind.key, entry);

    auto& station = root.Add<SlotTrainerStation>();
    station.stationKey = kind.key;
    entry.Read("zone", station.zoneKey);
    station.availableSymbols = {kind.stat, SlotSymbolNames::HP, SlotSymbolNames::ENERGY};
    station.mapIconKey = kind.mapIcon;
    station.groundRingOffset = Axis::Up * MatHeight;
    station.groundRingRadius = StationReach;

    AddMat(root, kind.accent);
    MakeUsable(station, Vec2(2 * StationReach), AddEquipment(station, kind));
    // Stays last, so that the components come alive with their fields, children and colliders in
    // place.
    root.SetActive(true);
    return root;
}

SceneObject& AddBuilding(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"kind", "position", "yaw"});
    const BuildingKind& kind = KindNamed(Buildings, entry["kind"]);
    SceneObject& root = Place(parent, kind.key, entry);

    MeshBuilder mesh;
    kind.model(mesh);
    SceneObject& model = root.AddChild("Model");
    AddStandingBox(model, kind.size + Vec3(2 * HeroReach, 0, 2 * HeroReach)).isStatic = true;
    ABuilding& building = kind.addBehaviour(root);
    building.interactionIconKey = kind.interactionIcon;
    // The trigger grows from the plain footprint and not from the solid box, which HeroReach has
    // widened: a vending machine of 1.3 x 1 gets a trigger of 3.7 x 3.4.
    MakeUsable(building, Vec2(kind.size.x, kind.size.z) + 2 * BuildingReach, model.Add<MeshRenderer>(mesh.Build()));
    root.SetActive(true);
    return root;
}

} // namespace Vardello::Content
