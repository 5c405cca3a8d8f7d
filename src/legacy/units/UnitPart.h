#pragma once

#include "engine/core/Tracked.h"

namespace Content::Scripts::Units {

/// A part of a unit that others remember through a Ref: a combo remembers its owner, the animation-driven hits their
/// receivers. Its life ends with the unit's, when the unit is destroyed, and not only when its memory goes.
class UnitPart : public Engine::Tracked {
protected:
    /// The unit outlives the part's memory, or ends first.
    explicit UnitPart(const Engine::Tracked& unit);
};

} // namespace Content::Scripts::Units
