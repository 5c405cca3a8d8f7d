#pragma once

#include "engine/core/Event.h"
#include "engine/scripting/Args.h"

#include <limits>

namespace Engine {

class Character;

/// A character's quick step aside: while it lasts the character dodges, and every strike that reaches it is taken by
/// the dash instead of the character.
class Dash {
public:
    /// The owner outlives this.
    explicit Dash(const Character& owner) : owner(owner) {}

    /// Raised for each strike dodged, with the pair (the attacker, the struck object).
    Event<const Scripting::Args&> EventDodge;

    bool IsDodging() const;
    /// Dodging for so many seconds from now on the owner's clock.
    void Start(float duration);
    /// Open to strikes again at once.
    void Stop() { until = -std::numeric_limits<float>::infinity(); }
    /// Takes a strike that reached the character while it dodged.
    void Dodge(const Scripting::Args& args);
    /// How many strikes it has dodged.
    int DodgedCount() const { return dodged; }

private:
    const Character& owner;
    float until = -std::numeric_limits<float>::infinity();
    int dodged = 0;
};

} // namespace Engine
