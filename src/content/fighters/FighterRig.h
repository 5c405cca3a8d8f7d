#pragma once

#include "content/fighters/FighterBuild.h"

#include <vector>

namespace Vardello::Content {

/// A fighter's bones. Clips do not turn arms and legs joint by joint: they place the goals "LeftFist", "RightFist",
/// "LeftHeel" and "RightHeel", in metres from the floor between the feet, and the rig bends each limb to reach its
/// goal. So feet stay planted while the body moves, and a blow that overreaches stretches the limb, as in a cartoon.
///
/// Clips also move "Pivot" (the whole fighter with its goals, about its waist), "Hips", "Chest" and "Head", and may
/// scale the hands and feet. Turning a heel turns the foot and the knee; turning a fist swings the elbow round the arm.
class FighterRig final : public Component {
public:
    explicit FighterRig(const FighterBuild& build) : build(build) {}

    /// Adds the bones below the rig's object, standing straight.
    void AddBones();
    /// In the order of BoneIndex.
    std::vector<SceneObject*> Bones() const { return {bones.begin(), bones.end()}; }
    SceneObject& Bone(BodyPart part, Side side = Side::Right) const { return *bones[BoneIndex(part, side)]; }
    /// Bends the four limbs to their goals.
    void SolveLimbs();

private:
    struct Limb {
        Side side;
        Ref<SceneObject> goal;
    };

    /// Where a limb is joined to the body, and how that part of the body is turned.
    struct Socket {
        Vec3 position;
        Quat rotation;
    };

    void SolveArm(const Limb& arm, const Socket& chest);
    void SolveLeg(const Limb& leg, const Socket& hips);
    /// Places the three bones from the given part on, with the middle joint towards bend, and returns the turn of the
    /// second.
    Quat Reach(BodyPart upper, Side side, Vec3 from, Vec3 goal, Vec3 bend);

    FighterBuild build;
    std::array<Ref<SceneObject>, BoneCount> bones;
    std::vector<Limb> arms;
    std::vector<Limb> legs;
};

} // namespace Vardello::Content
