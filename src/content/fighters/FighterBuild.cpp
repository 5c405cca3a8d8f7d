/*
 * Works out where a fighter's joints lie and, from them, its height and radius. Joint ignores the
 * scale, which only Height and Radius apply.
 */
#include "content/fighters/FighterBuild.h"

namespace Vardello::Content {

namespace {

constexpr float HeadHeight = 0.46f;

} // namespace

Vec3 FighterBuild::Joint(BodyPart part, Side side) const
{
    const auto sign = static_cast<float>(side);
    switch (part) {
    case BodyPart::Hips:
        return {0, 0.78f, 0};
    case BodyPart::Chest:
        return {0, 0.9f, 0};
    case BodyPart::Head:
        return {0, 1.34f, 0};
    case BodyPart::Arm:
        // A broader chest moves the shoulders outwards, and the rest of the arm follows, as each
        // lower joint is measured from the one above.
        return {sign * 0.33f * Bulk(BodyPart::Chest).x, 1.25f, 0};
    case BodyPart::Forearm:
        return Joint(BodyPart::Arm, side) - Axis::Up * ArmLength;
    case BodyPart::Hand:
        // At a bulk of 1 the left hand is at x = -0.33, y = 1.25 - 0.26 - 0.28 = 0.71.
        return Joint(BodyPart::Forearm, side) - Axis::Up * ForearmLength;
    case BodyPart::Thigh:
        return {sign * 0.13f * Bulk(BodyPart::Hips).x, 0.74f, 0};
    case BodyPart::Shin:
        return Joint(BodyPart::Thigh, side) - Axis::Up * ThighLength;
    case BodyPart::Foot:
        break;
    }
    return Joint(BodyPart::Shin, side) - Axis::Up * ShinLength;
}

float FighterBuild::Height() const
{
    // With default proportions this is 1.34 + 0.46 = 1.8.
    return (Joint(BodyPart::Head).y + HeadHeight * Bulk(BodyPart::Head).y) * scale;
}

float FighterBuild::Radius() const
{
    return (Joint(BodyPart::Arm).x + 0.12f * Bulk(BodyPart::Arm).x) * scale;
}

} // namespace Vardello::Content
