/*
 * Bundles one float per stat and combines bundles field by field, each time returning a new value
 * and leaving its operands alone. The results are brace-filled by position, so the order of the
 * fields matters.
 */
#pragma once

namespace Vardello {

/// An amount for each of the five trainable stats.
struct StatDepend {
    float Hands = 0;
    float Legs = 0;
    float Spin = 0;
    float Jump = 0;
    float HP = 0;

    static constexpr StatDepend Create(float hands, float legs, float spin, float jump, float hp)
    {
        return {hands, legs, spin, jump, hp};
    }

    // Goes through Multiply with the same factor in all five places.
    constexpr StatDepend Scale(float mult) const { return Multiply({mult, mult, mult, mult, mult}); }

    constexpr StatDepend Multiply(const StatDepend& other) const
    {
        return {Hands * other.Hands, Legs * other.Legs, Spin * other.Spin, Jump * other.Jump, HP * other.HP};
    }

    constexpr StatDepend Add(const StatDepend& other) const
    {
        return {Hands + other.Hands, Legs + other.Legs, Spin + other.Spin, Jump + other.Jump, HP + other.HP};
    }

    // Not the same as a nonzero Total: Hands 2 and Legs -2 total 0, yet this is true.
    constexpr bool HasAny() const { return Hands > 0 || Legs > 0 || Spin > 0 || Jump > 0 || HP > 0; }
    constexpr float Total() const { return Hands + Legs + Spin + Jump + HP; }
    bool operator==(const StatDepend&) const = default;
};

} // namespace Vardello
