#pragma once

#include "combat/units/IPersonalSpace.h"

namespace Vardello {

class Npc;

/// The room around every person of the town who has a body: a half-ellipse on the ground, deep towards the camera and
/// behind, as narrow as the person's own footprint at the sides. A move that would enter it slides along its edge.
/// One per scene with people.
class PersonalSpace final : public Component, public IPersonalSpace {
public:
    /// Half the room's width, and its depth towards the camera and away from it, from the person's middle on the
    /// ground: where the hero stops he covers no more than a person's legs, nor a person his.
    static constexpr float Side = 1;
    static constexpr float InFront = 1.9f;
    static constexpr float Behind = 1.6f;

    Vec3 Allow(Vec3 from, Vec3 delta) const override;

private:
    void OnCreate() override;
};

} // namespace Vardello
