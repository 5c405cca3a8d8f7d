#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Vardello {

/// Finds each label, in the order given, the nearest place that no earlier one covers.
class LabelSpreader {
public:
    void Clear() { placed.clear(); }
    /// How far the label must move, straight right, left, up or down; zero when it is free or nothing near is.
    Vec2 Place(Vec2 center, Vec2 halfSize);
    /// Holds the room where it is, for what labels must not cover but which does not move itself.
    void Claim(Vec2 center, Vec2 halfSize) { placed.push_back({center, halfSize}); }

private:
    struct Label {
        Vec2 center;
        Vec2 halfSize;
    };

    bool IsFree(const Label& label) const;
    Vec2 FindOffset(const Label& label) const;

    std::vector<Label> placed;
};

} // namespace Vardello
