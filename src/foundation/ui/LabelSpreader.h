#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <optional>
#include <vector>

namespace Vardello {

/// Finds each label, in the order given, the nearest place that no earlier one covers.
class LabelSpreader {
public:
    /// Forgets every label. When bounds are given, a label placed after it that shows in part is brought wholly inside,
    /// where it fits, and one that lies wholly outside is left where it is.
    void Clear(std::optional<Rect> bounds = std::nullopt)
    {
        placed.clear();
        within = bounds;
    }
    /// How far the label must move: into the bounds, then straight right, left, up or down, or else aslant, or else
    /// straight as far as the bounds reach; zero when it is free or no place is.
    Vec2 Place(Vec2 center, Vec2 halfSize);
    /// The same, except that where no place is free it places nothing and gives none.
    std::optional<Vec2> TryPlace(Vec2 center, Vec2 halfSize);
    /// Holds the room where it is, for what labels must not cover but which does not move itself.
    void Claim(Vec2 center, Vec2 halfSize) { placed.push_back({center, halfSize}); }
    /// The same for the room of a rectangle.
    void Claim(const Rect& room) { Claim(room.Center(), room.Size() / 2.f); }

private:
    struct Label {
        Vec2 center;
        Vec2 halfSize;
    };

    bool IsFree(const Label& label) const;
    bool IsOutside(const Label& label) const;
    bool IsInside(const Label& label) const;
    Vec2 IntoBounds(const Label& label) const;
    /// None when no place is free.
    std::optional<Vec2> FindOffset(const Label& label) const;
    /// The nearest free place straight beyond the reach of FindOffset, within the bounds.
    std::optional<Vec2> BeyondReach(const Label& label) const;

    std::vector<Label> placed;
    std::optional<Rect> within;
};

} // namespace Vardello
