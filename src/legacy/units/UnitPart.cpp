#include "legacy/units/UnitPart.h"

#include "engine/core/Ref.h"

namespace Content::Scripts::Units {

UnitPart::UnitPart(const Engine::Tracked& unit)
{
    // Held through a Ref: a unit whose memory goes without a destruction ends its life after its parts are gone.
    unit.WhenEnded([self = Engine::Ref<UnitPart>(this)] {
        if (UnitPart* part = self)
            part->EndLife();
    });
}

} // namespace Content::Scripts::Units
