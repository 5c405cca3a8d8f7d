#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// How much more a character can take before an attack of its own is broken off.
class Poise {
public:
    /// Raised with the new value whenever it changes.
    Event<float> EventChange;

    /// What is left, never below 0.
    float Current() const { return current; }
    /// Broken at or below 0, which is also where it starts.
    bool IsBroken() const { return current <= 0; }
    void Reset(float value);
    /// Takes the damage, never below 0, and returns whether that broke it.
    bool Damage(float damage);

private:
    void Change(float value);

    float current = 0;
};

} // namespace Engine
