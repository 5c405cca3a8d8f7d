#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/scripting/Args.h"

#include <string>

namespace Engine {

class Character;

/// What a character's guard needs of a shield. A shield is shared configuration: every character that carries it
/// keeps its own state in its Guard.
class IShield {
public:
    virtual ~IShield() = default;

    /// Among the shields of the equipped weapons, the highest priority guards; the first equipped wins a tie.
    virtual int Priority() const = 0;
    virtual std::string Name() const = 0;
    /// The defence of a fresh guard, which strikes wear down.
    virtual float GetDefense(Character& character) const = 0;
    /// Seconds after the last loss of defence before it starts to come back.
    virtual float GetCooldown(Character& character) const = 0;
    /// Seconds that defence takes to come back from nothing to full.
    virtual float GetRecovery(Character& character) const = 0;
    /// How the raised guard of the defender meets a strike; the pair is (attacker, defender).
    virtual ShieldOutput CanDefend(Character& defender, const Scripting::Args& args, const ShieldInput& input) = 0;
    /// The guard went up or down: for its animation.
    virtual void OnRaise(Character& /*character*/) {}
    virtual void OnLower(Character& /*character*/) {}
};

} // namespace Engine
