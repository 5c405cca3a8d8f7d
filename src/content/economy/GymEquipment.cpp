/*
 * Builds four kinds of gym equipment under a rig's floor and wires them to the training run. Parts
 * that move are objects of their own. Three builders pass one to SetRecoil, which gives it a clip
 * for the rig's reaction; the bench press lets the dummy carry its barbell instead, and the
 * treadmill also swaps a still belt for a running one. The rig's stage, reaction and dummy must
 * exist beforehand, because the builders write into them.
 */
#include "content/economy/GymEquipment.h"

#include "content/economy/Trinkets.h"
#include "content/fighters/FighterModel.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Vardello::Content {

using namespace Trinkets;

namespace {

// The child's origin is the point about which an animation turns it, so draw the mesh relative to
// `position` and not to the floor.
MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshBuilder& mesh, Vec3 position = {})
{
    return parent.AddChild(std::move(name), position).Add<MeshRenderer>(mesh.Build());
}

AnimationClipPtr MakeClip(std::string name, float length, bool loop, BoneTrack track)
{
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loop, {std::move(track)}, {}});
}

/// Makes a part answer each repetition by swinging to a pose, back past its rest, and settling.
void SetRecoil(const GymRig& rig, SceneObject& part, std::string state, Vec3 shift, Vec3 turn)
{
    constexpr float Length = 1.1f;
    // Pairs of time and share of the pose, with time as a fraction of Length. The full pose comes
    // at 0.16 * 1.1 = 0.176 s, the swing to the other side at 0.495 s, and the last share of 0
    // ends the clip at rest.
    constexpr std::pair<float, float> Swings[] = {{0, 0}, {0.16f, 1}, {0.45f, -0.45f}, {0.75f, 0.2f}, {1, 0}};
    BoneTrack track;
    for (const auto& [time, share] : Swings) {
        track.positions.push_back({time * Length, shift * share});
        track.rotations.push_back({time * Length, Euler(turn * share)});
    }
    // `state` is copied into the clip here and moved only further down, so the clip and
    // hitAnimationState carry the same name. Moving it earlier would leave one of them without it.
    auto& animator = part.Add<Animator>(AnimatorController::FromClips({MakeClip(state, Length, false, track)}));
    // Starts disabled, so that the clip does not play by itself when the station comes alive.
    animator.SetEnabled(false);
    rig.reaction.trainingModelAnimator = animator;
    rig.reaction.hitAnimationState = std::move(state);
    // A run can end in mid-swing, so the part is listed for being put back afterwards.
    rig.stage.objectsToRestoreAfterTraining.emplace_back(part);
}

/// Carries the barbell between the dummy's hands for as long as the dummy is shown.
class BarbellGrip final : public Component {
public:
    BarbellGrip(SceneObject& barbell, const FighterModel& model)
        : barbell(barbell), leftHand(model.leftHand), rightHand(model.rightHand)
    {
    }

private:
    // Only the position follows the hands, so the bar keeps its rotation and stays level even when
    // they differ: hands at 1 and 1.2 put it at 1.1.
    void OnLateUpdate() override { barbell->SetPosition((leftHand->Position() + rightHand->Position()) / 2.f); }

    Ref<SceneObject> barbell;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
};

constexpr float BeltHeight = 0.26f;
// Also the distance that the belt moves in one loop, which must equal the gap between slats for
// the loop to look endless.
constexpr float SlatSpacing = 0.3f;

/// The belt's slats, which stand still until training swaps them for running ones.
void AddBelt(const GymRig& rig)
{
    MeshBuilder slats;
    slats.Paint(Color::Hex(0x6C7293));
    // Six slats from z -0.65 to 0.85. The foremost starts out of sight under the housing, which
    // begins at 0.79, and comes out as the belt runs; the rearmost ends at -0.95, still on the
    // deck that ends at -1.
    for (int i = -2; i <= 3; ++i)
        slats.Plane({0, BeltHeight + 0.005f, SlatSpacing * i - 0.05f}, {0.72f, 0.05f});
    MeshRenderer& still = AddPart(rig.floor, "StillBelt", slats);
    SceneObject& running = rig.floor.AddChild("RunningBelt");
    running.Add<MeshRenderer>(still.mesh);
    running.SetActive(false);
    rig.stage.objectToDisableDuringTraining = still.Object();
    rig.stage.objectToEnableDuringTraining = running;

    // Shifts the belt by one slat spacing and starts over, so each slat lands where its neighbour
    // was. The length follows from the speed: 0.3 s at 1 m/s and 0.075 s at 4 m/s. Linear easing
    // keeps the speed even across the seam.
    const auto roll = [](std::string name, float metresPerSecond) {
        const float length = SlatSpacing / metresPerSecond;
        BoneTrack track;
        track.positions = {{0, {}}, {length, {0, 0, -SlatSpacing}, KeyEase::Linear}};
        return MakeClip(std::move(name), length, true, track);
    };
    auto& animator = running.Add<Animator>(AnimatorController::FromClips({roll("Walk", 1), roll("Sprint", 4)}));
    // The belt speeds up while the dummy plays its action and falls back to walking when the
    // action ends.
    rig.dummy.onPlayActions.push_back({animator, "Sprint"});
    rig.dummy.onEndActions.push_back({animator, "Walk"});
}

// `axis` must have unit length for the plate to be 2 * 0.045 = 0.09 thick.
void AddWeightPlate(MeshBuilder& mesh, Vec3 center, Vec3 axis, float radius, Color color)
{
    mesh.Paint(color).Cylinder(center - axis * 0.045f, center + axis * 0.045f, radius, 10);
}

} // namespace

Renderer& BuildPunchingBag(const GymRig& rig)
{
    constexpr float BagZ = 0.3f;
    constexpr float PostZ = 1.15f;
    constexpr float Top = 2.55f;

    MeshBuilder stand;
    stand.Paint(Ink).BevelledBox({0, 0.08f, PostZ}, {0.9f, 0.16f, 0.6f}, 0.04f);
    stand.Paint(Steel.Shaded(0.7f), Steel).Block({0, 0.1f, PostZ}, {0.16f, Top, 0.16f});
    // Reaches 0.15 past both the bag and the post: centred at 0.725 and 1.15 long, it spans z 0.15
    // to 1.3.
    stand.Paint(Steel).Box({0, Top + 0.06f, (BagZ + PostZ) / 2}, {0.15f, 0.15f, PostZ - BagZ + 0.3f});
    stand.Cylinder({0, Top - 0.45f, PostZ}, {0, Top, PostZ - 0.45f}, 0.045f, 5);
    stand.Paint(rig.accent).Block({0, 0.16f, PostZ}, {0.26f, 0.75f, 0.26f});
    AddPart(rig.floor, "Stand", stand);

    MeshBuilder bag;
    bag.Paint(Steel);
    for (const float angle : {30.f, 150.f, 270.f})
        bag.Cylinder({}, Euler(0, angle, 0) * Vec3(0.24f, -0.5f, 0), 0.018f, 3);
    bag.Paint(rig.accent.Shaded(0.75f), rig.accent);
    // Drawn downwards from the origin, which is then hung at Top, so the recoil swings the bag
    // about its hook. Its lowest point is 2.55 - 1.9 = 0.65 above the floor.
    bag.Lathe({}, {{0, -1.9f}, {0.24f, -1.88f}, {0.34f, -1.72f}, {0.34f, -0.62f}, {0.26f, -0.48f}, {0, -0.46f}}, 10);
    bag.Paint(Cream).Lathe({}, {{0.35f, -1.28f}, {0.35f, -1.04f}}, 10);
    bag.Paint(Ink).Lathe({}, {{0.35f, -0.76f}, {0.35f, -0.64f}}, 10).Lathe({}, {{0.35f, -1.7f}, {0.35f, -1.58f}}, 10);
    MeshRenderer& renderer = AddPart(rig.floor, "Bag", bag, {0, Top, BagZ});

    rig.dummy.Object().SetLocalPosition({0, 0, BagZ - 0.9f});
    SetRecoil(rig, renderer.Object(), "BoxingBag", {}, {-15, 0, 3});
    rig.reaction.spawnHitVfx = true;
    // Belongs to the floor, so it does not swing with the bag. At z -0.05 it lies just outside the
    // bag's skin, which is at 0.3 - 0.34 = -0.04.
    rig.reaction.hitVfxPoint = rig.floor.AddChild("HitPoint", {0, 1.35f, BagZ - 0.35f});
    return renderer;
}

Renderer& BuildTreadmill(const GymRig& rig)
{
    MeshBuilder frame;
    frame.Paint(Ink).Block({}, {0.8f, BeltHeight, 2});
    frame.Paint(rig.accent).BevelledBox({0, 0.2f, 1}, {1.12f, 0.38f, 0.42f}, 0.09f);
    OnBothSides([&](float side) {
        frame.Paint(rig.accent).BevelledBox({side * 0.48f, 0.17f, -0.08f}, {0.18f, 0.3f, 2}, 0.05f);
        frame.Paint(Steel).Cylinder({side * 0.47f, 0.3f, 1.02f}, {side * 0.47f, 1.3f, 0.88f}, 0.055f, 6);
        frame.Paint(Ink).Cylinder({side * 0.47f, 1.16f, 0.9f}, {side * 0.47f, 1.1f, 0.25f}, 0.05f, 6);
    });
    MeshRenderer& renderer = AddPart(rig.floor, "Frame", frame);

    MeshBuilder console;
    // The tilt holds for the whole console, since this builder draws nothing else. The box ends
    // 0.07 from its middle, so the panels at 0.075 clear both faces.
    console.Push({}, Euler(40, 0, 0)).Paint(Ink).BevelledBox({}, {1.06f, 0.46f, 0.14f}, 0.04f);
    console.Glow(1).Paint(Neon).Panel({0, 0, -0.075f}, {0.7f, 0.3f});
    console.Paint(rig.accent).Panel({0, 0, 0.075f}, {0.8f, 0.1f}, Axis::Forward);
    SetRecoil(rig, AddPart(rig.floor, "Console", console, {0, 1.38f, 0.9f}).Object(), "Rattle", {}, {0, 0, 4});

    AddBelt(rig);
    rig.dummy.Object().SetLocalPosition({0, BeltHeight, -0.2f});
    return renderer;
}

Renderer& BuildPullUpBar(const GymRig& rig)
{
    constexpr float BarHeight = 2.3f;
    constexpr float HalfWidth = 0.95f;

    MeshBuilder frame;
    OnBothSides([&](float side) {
        const float x = side * HalfWidth;
        frame.Paint(Ink).BevelledBox({x, 0.07f, 0}, {0.3f, 0.14f, 1.3f}, 0.04f);
        frame.Paint(rig.accent.Shaded(0.75f), rig.accent).Cylinder({x, 0.1f, 0}, {x, BarHeight + 0.2f, 0}, 0.1f);
        frame.Paint(Cream).Sphere({x, BarHeight + 0.26f, 0}, 0.14f, 6).Lathe({x, 1, 0}, {{0.11f, 0}, {0.11f, 0.25f}});
        frame.Paint(Steel);
        OnBothSides([&](float end) { frame.Cylinder({x, 0.12f, end * 0.55f}, {x, 0.85f, 0}, 0.04f, 4); });
    });
    MeshRenderer& renderer = AddPart(rig.floor, "Frame", frame);

    MeshBuilder bar;
    bar.Paint(Steel).Cylinder({-HalfWidth, 0, 0}, {HalfWidth, 0, 0}, 0.04f, 6).Paint(Ink);
    OnBothSides([&](float side) { bar.Cylinder({side * 0.22f, 0, 0}, {side * 0.6f, 0, 0}, 0.055f, 6); });
    // The bar is apart from the frame so that it alone dips 4 cm in a repetition, while the
    // outlined frame stands still.
    SetRecoil(rig, AddPart(rig.floor, "Bar", bar, {0, BarHeight, 0}).Object(), "Flex", {0, -0.04f, 0}, {});
    return renderer;
}

Renderer& BuildBenchPress(const GymRig& rig)
{
    // The barbell's resting place, from which the rack is sized. The hooks' top is at 1.05 + 0.035
    // = 1.085, exactly the underside of a bar of radius 0.035 at 1.12.
    constexpr Vec3 RackTop{0, 1.12f, -0.78f};

    MeshBuilder bench;
    bench.Paint(rig.accent.Shaded(0.8f), rig.accent).BevelledBox({0, 0.43f, -0.1f}, {0.56f, 0.14f, 1.7f}, 0.05f);
    OnBothSides([&](float side) {
        const float x = side * 0.55f;
        bench.Paint(Steel.Shaded(0.7f), Steel).Block({0, 0, side * 0.6f - 0.1f}, {0.4f, 0.37f, 0.12f}, {0.5f, 1});
        bench.Block({x, 0, RackTop.z - 0.08f}, {0.11f, RackTop.y + 0.16f, 0.11f});
        bench.Paint(Ink).Box({x, RackTop.y - 0.07f, RackTop.z + 0.02f}, {0.12f, 0.07f, 0.24f});
        bench.Block({x, 0, RackTop.z - 0.05f}, {0.18f, 0.1f, 0.7f});
    });
    // The two spare plates lie stacked: the lower one ends at 0.05 + 0.045 = 0.095, where the
    // upper one begins.
    AddWeightPlate(bench, {0.85f, 0.05f, 0.55f}, Axis::Up, 0.3f, Ink);
    AddWeightPlate(bench, {0.88f, 0.14f, 0.53f}, Axis::Up, 0.22f, rig.accent);
    MeshRenderer& renderer = AddPart(rig.floor, "Bench", bench);

    MeshBuilder barbell;
    barbell.Paint(Steel).Cylinder({-1.1f, 0, 0}, {1.1f, 0, 0}, 0.035f, 6);
    OnBothSides([&](float side) {
        AddWeightPlate(barbell, {side * 0.8f, 0, 0}, Axis::Right, 0.32f, Ink);
        AddWeightPlate(barbell, {side * 0.91f, 0, 0}, Axis::Right, 0.23f, rig.accent);
    });
    // Named by the stage's own constant, so that the stage and this part agree on it.
    SceneObject& shtanga = AddPart(rig.floor, SlotTrainer::TrainingStage::ShtangaObjectName, barbell, RackTop).Object();
    // Sits on the dummy, whose visibility thus switches it; on the barbell it would go on
    // following the hands of a hidden figure.
    rig.dummy.Object().Add<BarbellGrip>(shtanga, rig.dummyModel);
    return renderer;
}

} // namespace Vardello::Content
