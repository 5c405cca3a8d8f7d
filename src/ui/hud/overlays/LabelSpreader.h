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
