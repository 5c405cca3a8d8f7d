#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Vardello::Systems {

/// Pooled particle effects that are playing, with any ribbons below them. Each goes back to its pool, as it came, when
/// its time is up.
class PlayingEffects {
public:
    /// One effect that is playing, and the time that it has left.
    struct Effect {
        Ref<ParticleSystem> particle;
        float duration = 0;
        Clock clock = Clock::Scaled;
        Clock ownClock = Clock::Scaled;
        /// The objects that were moved to another layer, each with its own.
        std::vector<std::pair<Ref<SceneObject>, int>> ownLayers;

        bool UseUnscaledTime() const { return clock == Clock::Unscaled; }
    };

    struct Options {
        SceneObject* parent = nullptr;
        /// Negative: until the particles have run out.
        float lifetime = -1;
        Clock clock = Clock::Scaled;
        /// Negative: the template's own.
        int layer = -1;
    };

    /// Null when the template's root has no particle system.
    ParticleSystem* Play(const Template& effect, Vec3 position, Quat rotation, const Options& options);
    /// What the effect has emitted lives on.
    static void StopEmission(ParticleSystem& particle);
    /// Once a frame.
    void CountDown();
    void Interrupt(const ParticleSystem* particle);
    void InterruptAll();

private:
    static void MoveToLayer(SceneObject& object, int layer, Effect& effect);
    void ReturnAt(std::size_t index);

    std::vector<Effect> effects;
};

} // namespace Vardello::Systems
