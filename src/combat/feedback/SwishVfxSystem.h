#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Vardello {
class ComboExecutor;
class Unit;
} // namespace Vardello

namespace Vardello::Systems {

/// Keeps track of the player's executor for as long as the player is in play. It draws nothing itself: the swish of a
/// strike is one of that strike's own effects.
class SwishVfxSystem : public Component {
public:
    /// The live system, or null.
    static SwishVfxSystem* Instance();

    const std::vector<Ref<ComboExecutor>>& HookedExecutors() const { return hookedExecutors; }

private:
    void OnCreate() override;

    void Hook(const Unit& unit);
    void Unhook(const Unit& unit);

    std::vector<Ref<ComboExecutor>> hookedExecutors;
};

} // namespace Vardello::Systems
