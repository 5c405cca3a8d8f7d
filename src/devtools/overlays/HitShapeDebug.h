#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>

namespace Vardello {
class Unit;
namespace Combat {
class StrikeHit;
}
} // namespace Vardello

/// How the combat overlay shows each kind of hit shape.
namespace Vardello::Cheats::HitShapeDebug {

struct RingInfo {
    /// How far from the attacker the label belongs.
    float radius = 0;
    std::string label;
};

/// The shape's outline on the ground; nothing for a targeted hit.
void Draw(const Combat::StrikeHit& hit, const Unit& owner, Color color);
/// Nothing for a hit that covers no area.
std::optional<RingInfo> TryGetAoeRingInfo(const Combat::StrikeHit& hit);
/// The text of the strike's hit shape; "n/a" for no hit.
std::string DescribeCurrentHit(const Combat::StrikeHit* hit, float strikeRange);

} // namespace Vardello::Cheats::HitShapeDebug
