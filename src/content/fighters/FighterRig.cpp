#include "content/fighters/FighterRig.h"

#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

constexpr float PivotHeight = 0.9f;
constexpr float MaxStretch = 1.45f;

BodyPart Below(BodyPart part, int steps)
{
    return static_cast<BodyPart>(static_cast<int>(part) + steps);
}

/// The turn of a segment that hangs down its y axis, so that it points the given way with its x axis along the hinge.
Quat SegmentRotation(Vec3 direction, Vec3 hinge)
{
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(direction, hinge)));
}

} // namespace

void FighterRig::AddBones()
{
    SceneObject& frame = Object().AddChild("Pivot", {0, PivotHeight, 0}).AddChild("Frame", {0, -PivotHeight, 0});

    SceneObject* parent = &frame;
    Vec3 parentJoint;
    for (const BodyPart part : {BodyPart::Hips, BodyPart::Chest, BodyPart::Head}) {
        parent = &parent->AddChild(Utils::EnumNames<BodyPart>::GetName(part), build.Joint(part) - parentJoint);
        parentJoint = build.Joint(part);
        bones[BoneIndex(part)] = parent;
    }

    // The segments of a limb are siblings, so that stretching one does not shear the next.
    for (const Side side : {Side::Left, Side::Right}) {
        const std::string prefix = side == Side::Left ? "Left" : "Right";
        for (const BodyPart part : Utils::EnumNames<BodyPart>::All())
            if (IsPaired(part))
                bones[BoneIndex(part, side)] =
                    frame.AddChild(prefix + Utils::EnumNames<BodyPart>::GetName(part), build.Joint(part, side));
        arms.push_back({side, frame.AddChild(prefix + "Fist")});
        legs.push_back({side, frame.AddChild(prefix + "Heel")});
    }
}

void FighterRig::SolveLimbs()
{
    const SceneObject& hipsBone = Bone(BodyPart::Hips);
    const SceneObject& chestBone = Bone(BodyPart::Chest);
    const Socket hips{hipsBone.LocalPosition(), hipsBone.LocalRotation()};
    const Socket chest{hips.position + hips.rotation * chestBone.LocalPosition(),
                       hips.rotation * chestBone.LocalRotation()};
    for (const Limb& arm : arms)
        SolveArm(arm, chest);
    for (const Limb& leg : legs)
        SolveLeg(leg, hips);
}

void FighterRig::SolveArm(const Limb& arm, const Socket& chest)
{
    const Vec3 shoulder =
        chest.position + chest.rotation * (build.Joint(BodyPart::Arm, arm.side) - build.Joint(BodyPart::Chest));
    // Goals are written for the standard build; on another they keep their place relative to the shoulder.
    const Vec3 broadening = build.Joint(BodyPart::Arm, arm.side) - FighterBuild().Joint(BodyPart::Arm, arm.side);
    const Vec3 goal = arm.goal->LocalPosition() + chest.rotation * broadening;

    const Vec3 right = chest.rotation * Axis::Right;
    const Vec3 outAndBack = chest.rotation * Vec3(0.45f * static_cast<float>(arm.side), -0.15f, -0.15f);
    const Vec3 elbow = arm.goal->LocalRotation() * (glm::cross(right, Normalized(goal - shoulder)) + outAndBack);
    Bone(BodyPart::Hand, arm.side).SetLocalRotation(Reach(BodyPart::Arm, arm.side, shoulder, goal, elbow));
}

void FighterRig::SolveLeg(const Limb& leg, const Socket& hips)
{
    const Vec3 hip =
        hips.position + hips.rotation * (build.Joint(BodyPart::Thigh, leg.side) - build.Joint(BodyPart::Hips));
    const Vec3 broadening = build.Joint(BodyPart::Thigh, leg.side) - FighterBuild().Joint(BodyPart::Thigh, leg.side);
    const Vec3 goal = leg.goal->LocalPosition() + broadening;

    const Quat foot = leg.goal->LocalRotation();
    Reach(BodyPart::Thigh, leg.side, hip, goal,
          glm::cross(Normalized(goal - hip), foot * Axis::Right) + foot * Axis::Forward * 0.1f);
    Bone(BodyPart::Foot, leg.side).SetLocalRotation(foot);
}

Quat FighterRig::Reach(BodyPart upper, Side side, Vec3 from, Vec3 goal, Vec3 bend)
{
    const bool isArm = upper == BodyPart::Arm;
    float first = isArm ? FighterBuild::ArmLength : FighterBuild::ThighLength;
    float second = isArm ? FighterBuild::ForearmLength : FighterBuild::ShinLength;
    const float stretch = Clamp(Distance(from, goal) / (first + second), 1.f, MaxStretch);
    first *= stretch;
    second *= stretch;
    const float span = Clamp(Distance(from, goal), 0.1f, first + second);

    // LookRotation gives a sound frame even where the goal is at the socket, or the bend is along the limb.
    const Quat frame = LookRotation(goal - from, bend);
    const Vec3 along = frame * Axis::Forward, aside = frame * Axis::Up;
    const float toMiddle = (span * span + first * first - second * second) / (2 * span);
    const Vec3 middle = from + along * toMiddle + aside * std::sqrt(std::max(0.f, first * first - toMiddle * toMiddle));
    const Vec3 end = from + along * span;

    // A knee points to the front of its limb, and an elbow to the back.
    const Vec3 hinge = frame * Axis::Right * (isArm ? -1.f : 1.f);
    const auto place = [&](int step, Vec3 start, Vec3 finish) {
        SceneObject& bone = Bone(Below(upper, step), side);
        bone.SetLocalPosition(start);
        bone.SetLocalRotation(SegmentRotation(Normalized(finish - start), hinge));
        bone.SetLocalScale({1, stretch, 1});
    };
    place(0, from, middle);
    place(1, middle, end);
    Bone(Below(upper, 2), side).SetLocalPosition(end);
    return Bone(Below(upper, 1), side).LocalRotation();
}

} // namespace Vardello::Content
