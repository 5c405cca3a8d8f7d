#pragma once

#include "engine/reactive/Lifetime.h"

#include <optional>

namespace Content::Scripts::UI {

/// A lifetime made on its first read and ended by Dispose; the next read after that makes a fresh one.
class LazyLifetime {
public:
    /// The current lifetime, made when there is none.
    Engine::Lifetime Get()
    {
        if (!controller)
            controller.emplace();
        return controller->GetLifetime();
    }
    /// Ends the current lifetime, if there is one, and forgets it.
    void Dispose() { controller.reset(); }
    bool Exists() const { return controller.has_value(); }

private:
    std::optional<Engine::LifetimeController> controller;
};

} // namespace Content::Scripts::UI
