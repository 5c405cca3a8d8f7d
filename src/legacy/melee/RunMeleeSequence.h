#pragma once

#include "engine/scene/Template.h"
#include "engine/scripting/Runner.h"
#include "legacy/melee/MeleeSequence.h"

#include <memory>
#include <string>

namespace Melee {

/// The component of a pooled runner: its own copy of a skill's sequence, so that many characters can play one skill
/// at once.
using RunnerMeleeSequence = Engine::Scripting::Runner<MeleeSequence>;

/// A skill's sequence, and the template of the runners that play it, made on first use.
class RunMeleeSequence {
public:
    /// Runners that a skill's pool makes ahead of need.
    static constexpr int PREWARM_COUNTER = 3;

    /// With the six default tracks, or with the sequence given.
    RunMeleeSequence() : m_Sequence(std::make_shared<MeleeSequence>()) {}
    explicit RunMeleeSequence(const MeleeSequence& sequence) : m_Sequence(std::make_shared<MeleeSequence>(sequence)) {}

    /// The sequence that the runner plays.
    MeleeSequence& Value() { return *m_Sequence; }
    const MeleeSequence& Value() const { return *m_Sequence; }
    /// The runner template, made from the sequence when first asked for.
    const Engine::Template& Template();

    template <class T>
    /// The sequence's first track of the kind, or null.
    T* GetTrack() const
    {
        return m_Sequence->GetTrack<T>();
    }
    /// The sequence's dilation and dilated phase ratios at these speeds.
    float GetDilated(float t, AttackSpeed speeds) const { return m_Sequence->GetDilated(t, speeds); }
    AttackRatio GetPhasesDilatedRatios(AttackSpeed speeds) const { return m_Sequence->GetPhasesDilatedRatios(speeds); }

    /// Plays the sequence on a runner of the pool and gives the runner back when it ends without an error.
    Engine::Task<> Run(std::string name, std::shared_ptr<CancelMeleeSequence> cancellable, Engine::Clock timeMode,
                       AttackSpeed speed, AttackDuration duration, Engine::AnimationClipPtr animation,
                       Engine::Scripting::Args args);

private:
    // Shared with the template, which copies it into each runner it makes.
    std::shared_ptr<MeleeSequence> m_Sequence;
    Engine::Template runnerTemplate;
};

} // namespace Melee
