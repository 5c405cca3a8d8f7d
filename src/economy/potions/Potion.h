#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <optional>

namespace Vardello {
class Unit;
}

namespace Vardello::Potions {

/// A potion with a few charges. Only the player's are saved.
class Potion {
public:
    virtual ~Potion() = default;

    Event<> OnChargesChanged;

    /// A new save starts with full charges.
    void Initialize(Unit& carrier, int max);
    Unit* Owner() const { return owner; }
    int Charges() const { return charges; }
    int MaxCharges() const { return maxCharges; }

    virtual std::string PotionName() const = 0;
    bool CanUse(const Unit* unit) const;
    /// Spends a charge on the unit, if CanUse.
    void Use(Unit* unit);
    /// Adds charges up to the maximum.
    void Restore(int amount);
    virtual void Tick(float /*deltaTime*/) {}

private:
    virtual bool CanUseInternal(const Unit& unit) const = 0;
    virtual void UseInternal(Unit& unit) = 0;

    void SetCharges(int value);

    std::optional<Savable<int>> savedCharges;
    int charges = 0;
    int maxCharges = 0;
    Ref<Unit> owner;
};

} // namespace Vardello::Potions
