#pragma once

#include <limits>

namespace Engine {

class Character;

/// Whether strikes pass through a character: for a while on its own clock, or until lifted.
class Invincibility {
public:
    /// The owner outlives this.
    explicit Invincibility(const Character& owner) : owner(owner) {}

    bool IsInvincible() const;
    /// Invincible for so many seconds from now, unless it already is without a limit.
    void Set(float duration);
    void SetUnlimited() { unlimited = true; }
    /// Vulnerable again at once, whatever made it invincible.
    void Lift();

private:
    const Character& owner;
    float until = -std::numeric_limits<float>::infinity();
    bool unlimited = false;
};

} // namespace Engine
