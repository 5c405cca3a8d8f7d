#pragma once

#include "foundation/Prelude.h"

#include <array>

namespace Vardello::Content {

/// The parts of the body that carry shapes. Those from Arm on come in pairs.
enum class BodyPart { Hips, Chest, Head, Arm, Forearm, Hand, Thigh, Shin, Foot };

inline constexpr int BodyPartCount = 9;

constexpr bool IsPaired(BodyPart part)
{
    return part >= BodyPart::Arm;
}

/// The value is the sign of x on that side.
enum class Side { Left = -1, Right = 1 };

/// A fighter's proportions. Every build has the same joint heights and limb lengths, so every clip fits it.
struct FighterBuild {
    /// The lengths of the limbs' segments, from joint to joint, at a scale of 1.
    static constexpr float ArmLength = 0.26f;
    static constexpr float ForearmLength = 0.28f;
    static constexpr float ThighLength = 0.33f;
    static constexpr float ShinLength = 0.31f;

    /// Of the whole fighter; at 1 it is about 1.8 m tall.
    float scale = 1;
    /// How the shapes on each part are stretched.
    std::array<Vec3, BodyPartCount> bulk;

    FighterBuild() { bulk.fill(Vec3(1)); }

    Vec3 Bulk(BodyPart part) const { return bulk[static_cast<int>(part)]; }
    /// Where the part's joint lies while the fighter stands straight with its arms down.
    Vec3 Joint(BodyPart part, Side side = Side::Right) const;
    float Height() const;
    /// To the outside of a shoulder.
    float Radius() const;
};

/// The place of a part among the bones of the skinned mesh.
constexpr int BoneIndex(BodyPart part, Side side = Side::Right)
{
    const int leftOffset = BodyPartCount - static_cast<int>(BodyPart::Arm);
    return static_cast<int>(part) + (IsPaired(part) && side == Side::Left ? leftOffset : 0);
}

inline constexpr int BoneCount = BoneIndex(BodyPart::Foot, Side::Left) + 1;

} // namespace Vardello::Content
