/*
 * Builds three sandbox figures out of primitive shapes and ties each to the prototype component
 * that moves it: a striker with stretchable arms, a body on elastic legs that walks in a circle,
 * and a figure posed by clips. The components reach the parts through references or through bone
 * names, so the names given to the nodes matter. The walker at the end drives the legged body and
 * tells its legs the velocity to step for.
 */
#include "content/prototype/SandboxRigs.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "prototype/LegController.h"
#include "prototype/ProgrammaticAnimationController.h"
#include "prototype/TestAnim.h"

#include <cmath>

namespace Vardello::Content {

namespace {

constexpr Color Skin = Color::Hex(0xF2C6A0);
constexpr Color Gi = Color::Hex(0x3D7BD9);
constexpr Color Belt = Color::Hex(0x222831);

SceneObject& Shape(PrimitiveType type, SceneObject& parent, std::string name, Vec3 position, Vec3 scale, Color color)
{
    SceneObject& shape = Primitives::Create(type, &parent);
    shape.SetName(std::move(name));
    shape.SetLocalPosition(position);
    shape.SetLocalScale(scale);
    shape.Get<Renderer>().material = Materials::Lit(color);
    return shape;
}

/// An arm hangs from its shoulder: the bone is the shoulder, and the shape hangs below it along -y, so a stretch of
/// the bone's y scale lengthens it.
SceneObject& Arm(SceneObject& body, std::string name, float side)
{
    SceneObject& shoulder = body.AddChild(std::move(name), {0.45f * side, 1.45f, 0});
    // The quarter turn about x carries the bone's +y to +z, so the sleeve at 0.35 and the fist at
    // 0.75 along y reach out ahead of the body.
    shoulder.SetLocalRotation(Euler(90, 0, 0));
    Shape(PrimitiveType::Capsule, shoulder, "Sleeve", {0, 0.35f, 0}, {0.22f, 0.35f, 0.22f}, Gi);
    Shape(PrimitiveType::Sphere, shoulder, "Fist", {0, 0.75f, 0}, Vec3(0.24f), Skin);
    return shoulder;
}

/// A clip that turns the arms and bows the body, for the pose preview.
AnimationClipPtr PoseClip(std::string name, float leftTurn, float rightTurn, float bow)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = 0.6f;
    const auto turn = [](std::string bone, Vec3 degrees) {
        // Each track turns its bone from no rotation to the given angles over the clip's full 0.6
        // seconds, eased at both keys.
        return BoneTrack{.bone = std::move(bone),
                         .rotations = {{0, Quat(), KeyEase::Smooth}, {0.6f, Euler(degrees), KeyEase::Smooth}}};
    };
    // These names must match the nodes of the posed figure. For example, Hit1 turns "Left" by 100
    // degrees about z and bows "Torso" by 10 about x.
    clip->tracks = {turn("Left", {0, 0, leftTurn}), turn("Right", {0, 0, rightTurn}), turn("Torso", {bow, 0, 0})};
    return clip;
}

} // namespace

Prototype::ProgrammaticAnimationController& AddStrikeRig(SceneObject& parent, Vec3 position)
{
    SceneObject& rig = parent.AddChild("StrikeRig", position);
    Shape(PrimitiveType::Capsule, rig, "Torso", {0, 1, 0}, {0.7f, 0.55f, 0.45f}, Gi);
    Shape(PrimitiveType::Sphere, rig, "Head", {0, 1.85f, 0}, Vec3(0.42f), Skin);
    Shape(PrimitiveType::Cylinder, rig, "Belt", {0, 0.8f, 0}, {0.72f, 0.04f, 0.47f}, Belt);
    SceneObject& left = Arm(rig, "Left", -1);
    SceneObject& right = Arm(rig, "Right", 1);
    auto& controller = rig.Add<Prototype::ProgrammaticAnimationController>();
    controller.direction = rig;
    // The bones are the shoulders, not the shapes, so a scale on one carries its sleeve and fist
    // along.
    controller.bones = {{.key = "Left", .tf = left}, {.key = "Right", .tf = right}};
    return controller;
}

Prototype::LegController& AddLeggedBody(SceneObject& parent, Vec3 position)
{
    SceneObject& body = SceneObject::CreateInactive("LeggedBody", &parent);
    // Set before the walker is added, because the walker derives the centre of its circle from
    // this position.
    body.SetLocalPosition(position);
    SceneObject& torso = Shape(PrimitiveType::Cylinder, body, "Body", {0, 1.25f, 0}, {0.6f, 0.35f, 0.6f}, Gi);
    // The torso's scale applies to its child: 1.5 times 0.35 puts the head 0.525 above the torso's
    // centre, at a height of 1.775, and 0.7 times 0.6 makes it 0.42 wide.
    Shape(PrimitiveType::Sphere, torso, "Head", {0, 1.5f, 0}, {0.7f, 0.7f, 0.7f}, Skin);
    auto& legs = body.Add<Prototype::LegController>();
    legs.bodyCylinder = torso;
    for (const float side : {-1.f, 1.f}) {
        SceneObject& hip = body.AddChild(side < 0 ? "HipL" : "HipR", {0.18f * side, 0.95f, 0});
        // The leg shapes belong to the parent and not to the body, so the body's moves and turns
        // do not drag them along. The hips are the body's children and do travel with it.
        SceneObject& segment =
            Shape(PrimitiveType::Cylinder, parent, side < 0 ? "LegL" : "LegR", position, {0.14f, 0.5f, 0.14f}, Belt);
        legs.legs.push_back(
            Prototype::LegController::ElasticLeg{.segment = segment, .anchor = hip, .lateralOffset = 0.12f * side});
    }
    body.Add<CircleWalker>().legs = legs;
    body.SetActive(true);
    return legs;
}

Prototype::TestAnim& AddPosedFigure(SceneObject& parent, Vec3 position)
{
    SceneObject& figure = SceneObject::CreateInactive("PosedFigure", &parent);
    figure.SetLocalPosition(position);
    // The shoulders hang under this node, so a bow of the torso takes the chest, head and arms
    // with it.
    SceneObject& torso = figure.AddChild("Torso", {0, 0.8f, 0});
    Shape(PrimitiveType::Capsule, torso, "Chest", {0, 0.35f, 0}, {0.7f, 0.5f, 0.45f}, Color::Hex(0xD94A4A));
    Shape(PrimitiveType::Sphere, torso, "Head", {0, 1.05f, 0}, Vec3(0.42f), Skin);
    for (const float side : {-1.f, 1.f}) {
        SceneObject& shoulder = torso.AddChild(side < 0 ? "Left" : "Right", {0.45f * side, 0.65f, 0});
        Shape(PrimitiveType::Capsule, shoulder, "Sleeve", {0, -0.35f, 0}, {0.22f, 0.35f, 0.22f}, Color::Hex(0xD94A4A));
    }
    auto& animator = figure.Add<Animator>(AnimatorController::FromClips({
        PoseClip("Idle", 10, -10, 0),
        PoseClip("Hit1", 100, -10, 10),
        PoseClip("Hit2", 10, -100, 10),
        PoseClip("Hit3", 150, -150, -15),
    }));
    auto& preview = figure.Add<Prototype::TestAnim>();
    preview.animator = animator;
    figure.SetActive(true);
    return preview;
}

void CircleWalker::OnCreate()
{
    // The centre lies one radius along -x from the start, so at angle zero the offset leads back
    // to the starting place and the figure does not jump.
    centre = Object().LocalPosition() - Vec3(radius, 0, 0);
}

void CircleWalker::OnUpdate()
{
    if (!walking || !legs) {
        // While standing, the legs are still told a zero velocity, or they would keep the last one
        // they were given.
        if (legs)
            legs->SetMoveVelocity({});
        return;
    }
    // Speed over radius gives radians per second. At speed 2 and radius 4, half a second adds 0.25
    // radians, which is 1 unit along the circle. The radius must not be zero.
    angle += speed / radius * Time::Delta();
    const Vec3 offset{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    Object().SetLocalPosition(centre + offset);
    // The direction of travel along the circle, of length 1: at angle zero the offset points along
    // +x and the heading along +z. Times the speed, it is the velocity the legs get.
    const Vec3 heading{-std::sin(angle), 0, std::cos(angle)};
    Object().SetLocalRotation(LookRotation(heading));
    legs->SetMoveVelocity(heading * speed);
}

} // namespace Vardello::Content
