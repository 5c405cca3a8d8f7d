#pragma once

#include "combat/combos/Combo.h"

#include <functional>

namespace Vardello::Combat {

/// Something that may hold a strike back until it has played its own part.
class IStrikeInterceptor {
public:
    virtual ~IStrikeInterceptor() = default;

    /// True to go on at once; false when the strike should wait for the callback.
    virtual bool OnStrikeBegin(const Strike* strike, const Combo::StrikeRef* strikeRef,
                               std::function<void()> continueCallback) = 0;
};

} // namespace Vardello::Combat
