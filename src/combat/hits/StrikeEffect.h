#pragma once

#include "combat/combos/Combo.h"

#include <memory>
#include <vector>

namespace Vardello {
class Unit;
}

namespace Vardello::Combat::Hits {

/// The performance of a strike that an effect accompanies.
struct StrikeEffectData {
    /// The attacker, or a preview's dummy.
    Ref<Unit> unit;
    Ref<Unit> target;
    /// Outlives the performance.
    const Combo::StrikeRef* strikeRef = nullptr;
    bool isPreview = false;

    /// A preview plays while the game is paused.
    Clock TimeSource() const { return isPreview ? Clock::Unscaled : Clock::Scaled; }
};

/// A visual companion of a strike; it never damages anything. A combo holds prototypes, and each performance works on
/// copies, so that two units can play one combo at the same time.
class StrikeEffect {
public:
    virtual ~StrikeEffect() = default;
    virtual std::unique_ptr<StrikeEffect> Clone() const = 0;

    /// When the strike is set up.
    virtual void Configure(const StrikeEffectData& effectData) { data = effectData; }
    /// Every frame of the cast window and of the strike window; progress runs from 0 to 1 over each.
    virtual void ProcessCast(float /*deltaTime*/, float /*progress*/) {}
    virtual void ProcessStrike(float /*deltaTime*/, float /*progress*/) {}
    /// When the strike ends, however it does.
    virtual void OnFinish() {}
    /// At the impact, whether or not anyone was hit. Never in a preview.
    virtual void OnImpact() {}

protected:
    /// The strike's hit shape if it is a Hit, else null.
    template <class Hit>
    const Hit* HitAs() const
    {
        return dynamic_cast<const Hit*>(data.strikeRef->hit.get());
    }

    StrikeEffectData data;
};

/// Gives an effect its Clone.
template <class Effect, class Base = StrikeEffect>
class CopyableStrikeEffect : public Base {
public:
    std::unique_ptr<StrikeEffect> Clone() const final
    {
        return std::make_unique<Effect>(static_cast<const Effect&>(*this));
    }
};

/// The effects of the strike that one fighter is performing. Each call reaches all of them, in order.
class StrikeEffects {
public:
    /// Finishes those of an earlier strike, and starts copies of this one's.
    void Configure(const StrikeEffectData& data);
    void ProcessCast(float deltaTime, float progress);
    void ProcessStrike(float deltaTime, float progress);
    void OnImpact();
    /// Afterwards there are none.
    void OnFinish();

private:
    std::vector<std::unique_ptr<StrikeEffect>> playing;
};

} // namespace Vardello::Combat::Hits
