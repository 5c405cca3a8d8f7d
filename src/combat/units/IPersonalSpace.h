#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Keeps the player out of the room around people that the camera's slant needs: one who stands just before another,
/// as the camera looks, hides most of him on the screen. The world fills the slot; an empty one lets every move go.
class IPersonalSpace {
public:
    virtual ~IPersonalSpace() = default;
    /// The move from there, turned along the edge of any person's room that it would enter, or shortened to leave
    /// him no deeper in one that he already stands in.
    virtual Vec3 Allow(Vec3 from, Vec3 delta) const = 0;
};

} // namespace Vardello
