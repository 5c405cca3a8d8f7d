#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Vardello {

class Unit;
namespace Combat {
struct Strike;
}

/// One hit that reached a unit.
struct HitInfo {
    /// False only for a graze, which needs the precision roll to be switched on.
    bool isPrecision = true;
    Ref<Unit> attacker{};
    Ref<Unit> victim{};
    /// Null for damage that no strike dealt.
    const Combat::Strike* strike = nullptr;
    /// After every multiplier and the victim's defence.
    float amount = 0;
    /// The combo behind a hit by the player; else empty.
    std::string comboKey{};
};

} // namespace Vardello
