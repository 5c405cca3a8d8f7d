#pragma once

#include "foundation/Prelude.h"

#include <functional>

namespace Vardello {

/// Tells whoever spawned a unit, once, that it has left the world: for its pool, or by being destroyed.
class DespawnNotifier : public Component {
public:
    /// Replaces any earlier callback.
    void Init(std::function<void()> callback) { onDestroyed = std::move(callback); }
    /// Calls the callback, if one is set, and forgets it.
    void NotifyAndDetach();

private:
    void OnDestroy() override { NotifyAndDetach(); }

    std::function<void()> onDestroyed;
};

} // namespace Vardello
