#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Engine {
class AssetNode;
}

namespace Vardello::Content {

/// The look that all effects of a combo share; assets/combos/auras.json lists them.
struct Aura {
    /// What flies about.
    enum class Motif { Sparks, Flames, Stones, Mist, Glitter };

    /// Throws std::out_of_range for an unknown name.
    static const Aura& Named(std::string_view name);
    /// The aura that an asset names; fails with its place.
    static const Aura& Read(const AssetNode& node);

    std::string name;
    Color color;
    /// The hot core of a flash.
    Color highlight;
    Motif motif = Motif::Sparks;
    /// Scales how large its effects are, and how much they throw; about 1.
    float intensity = 1;
};

} // namespace Vardello::Content
