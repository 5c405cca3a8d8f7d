#pragma once

#include "foundation/util/ReasonLocks.h"

namespace Vardello {

/// What keeps a unit from moving, from being targeted, and from being hurt at all. A reason taken twice must be
/// released twice.
class UnitLocks {
public:
    void LockMovement(std::string_view reason) { movementBlocks.Take(reason); }
    void UnlockMovement(std::string_view reason) { movementBlocks.Release(reason); }
    void ClearAllMovementBlocks() { movementBlocks.Clear(); }
    bool IsMovementBlocked() const { return movementBlocks.IsHeld(); }
    /// How many different reasons block movement.
    int CountLocks() const { return movementBlocks.ReasonCount(); }

    void SetUntargetable(std::string_view reason) { untargetableBlocks.Take(reason); }
    void ClearUntargetable(std::string_view reason) { untargetableBlocks.Release(reason); }
    void ClearAllUntargetable() { untargetableBlocks.Clear(); }
    bool IsUntargetable() const { return untargetableBlocks.IsHeld(); }
    int CountUntargetableLocks() const { return untargetableBlocks.ReasonCount(); }

    /// A sheltered unit takes no damage: not even a blow already on its way, which untargetable alone lets land.
    void Shelter(std::string_view reason) { shelterBlocks.Take(reason); }
    void Unshelter(std::string_view reason) { shelterBlocks.Release(reason); }
    bool IsSheltered() const { return shelterBlocks.IsHeld(); }

protected:
    ~UnitLocks() = default;

private:
    ReasonLocks movementBlocks;
    ReasonLocks untargetableBlocks{"unknown"};
    ReasonLocks shelterBlocks;
};

} // namespace Vardello
