#pragma once

#include "engine/reactive/Lifetime.h"

namespace Content::Scripts::UI {

/// Something that can be handed wherever bindings need a lifetime: a window, a view, a world record.
class ILifetimeScope {
public:
    /// The lifetime that bindings made for this scope now belong to.
    virtual Engine::Lifetime GetLifetime() = 0;

protected:
    ~ILifetimeScope() = default;
};

} // namespace Content::Scripts::UI
