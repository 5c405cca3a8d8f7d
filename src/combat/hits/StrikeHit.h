#pragma once

namespace Vardello {
class ComboExecutor;
}

namespace Vardello::Combat {

/// Decides whom a strike hits. One instance serves every unit that plays the combo, so whatever it remembers between
/// the two calls is kept per owner.
class StrikeHit {
public:
    virtual ~StrikeHit() = default;

    /// When the strike is set up, before its effects are.
    virtual void OnStrikeBegin(const ComboExecutor& /*executor*/) {}
    /// At the impact: deals the strike's damage and returns how many units it hit.
    virtual int Apply(const ComboExecutor& executor) = 0;
};

} // namespace Vardello::Combat
