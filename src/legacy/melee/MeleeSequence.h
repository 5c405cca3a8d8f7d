#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scripting/Condition.h"
#include "engine/scripting/Kinds.h"
#include "engine/scripting/Sequence.h"
#include "engine/tween/Ease.h"
#include "legacy/melee/MeleeTypes.h"

#include <memory>

namespace Engine {
class AssetNode;
}

namespace Melee {

/// The token with which an attack ends the play of its sequence early.
class CancelMeleeSequence final : public Engine::Scripting::Cancellable {};

/// Where anticipation ends and recovery begins: anticipation [0, Time), strike [Time, TimeEnd), recovery the rest.
class ClipMeleePhases final : public Engine::Scripting::Clip {
public:
    /// The shortest strike a phases clip may mark, as a fraction of the sequence.
    static constexpr float MIN_DURATION = 0.01f;
    /// Anticipation to 0.3 and strike for 0.3 of the sequence unless given.
    explicit ClipMeleePhases(float time = 0.3f, float duration = 0.3f) : Clip(time, duration) {}
};

/// The span in which the attack cannot be cancelled.
class ClipMeleeCancel final : public Engine::Scripting::Clip {
public:
    /// Uncancellable from 0.2 for 0.5 of the sequence unless given.
    explicit ClipMeleeCancel(float time = 0.20000002f, float duration = 0.5f) : Clip(time, duration) {}
};

/// From when root motion may move the character.
class ClipMeleeRootMotionPosition final : public Engine::Scripting::Clip {
public:
    /// From 0.3 of the sequence unless given.
    explicit ClipMeleeRootMotionPosition(float time = 0.3f, float duration = 0) : Clip(time, duration) {}
};

/// From when root motion may turn the character.
class ClipMeleeRootMotionRotation final : public Engine::Scripting::Clip {
public:
    /// From 0.3 of the sequence unless given.
    explicit ClipMeleeRootMotionRotation(float time = 0.3f, float duration = 0) : Clip(time, duration) {}
};

/// The span over which the attacker, and perhaps its target, are carried to where the warp puts them.
class ClipMeleeMotionWarping final : public Engine::Scripting::Clip {
public:
    /// The pair that the warp's conditions and locations are evaluated on.
    using Args = Engine::Scripting::Args;

    /// The attacker goes to the spot before its target unless told otherwise.
    explicit ClipMeleeMotionWarping(float time = 0, float duration = 0.3f);

    /// Whether the warp applies to the pair, how it eases, and where it puts the attacker and its target.
    bool CheckConditions(const Args& args) const { return m_Conditions.Check(args); }
    Engine::Ease Easing() const { return m_Easing; }
    Engine::Scripting::Location GetLocationSelf(const Args& args) const { return m_Self.Get(args); }
    Engine::Scripting::Location GetLocationTarget(const Args& args) const { return m_Target.Get(args); }

    /// The fields behind the readers above.
    Engine::Scripting::ConditionList m_Conditions;
    Engine::Ease m_Easing = Engine::Ease::InOutQuad;
    Engine::Scripting::PropertyGetLocation m_Self;
    Engine::Scripting::PropertyGetLocation m_Target;
};

/// A track made with one clip of its kind: the default one, or the one given.
template <class C>
class TrackMelee : public Engine::Scripting::Track {
public:
    /// The kind of clip that the track holds.
    using ClipType = C;
    /// With the default clip, or with the one given (none for null).
    TrackMelee() : TrackMelee(std::make_shared<C>()) {}
    explicit TrackMelee(std::shared_ptr<C> clip)
    {
        if (clip)
            Add(std::move(clip));
    }
};

/// The tracks of a melee sequence, one of each clip kind, in the order of the TRACK_ indices.
class TrackMeleePhases final : public TrackMelee<ClipMeleePhases> {
    using TrackMelee::TrackMelee;
};
class TrackMeleeCancel final : public TrackMelee<ClipMeleeCancel> {
    using TrackMelee::TrackMelee;
};
class TrackMeleeRootMotionPosition final : public TrackMelee<ClipMeleeRootMotionPosition> {
    using TrackMelee::TrackMelee;
};
class TrackMeleeRootMotionRotation final : public TrackMelee<ClipMeleeRootMotionRotation> {
    using TrackMelee::TrackMelee;
};
class TrackMeleeMotionWarping final : public TrackMelee<ClipMeleeMotionWarping> {
    using TrackMelee::TrackMelee;
};

/// The timeline of a skill's animation: its phases, the span that cannot be cancelled, when root motion may move and
/// turn the character, the warp, and instructions at chosen times. Because each phase can play at its own speed,
/// it maps a fraction of the animation to the fraction of the speed-adjusted attack (dilation).
class MeleeSequence : public Engine::Scripting::Sequence {
public:
    /// The index of each track in the sequence.
    static constexpr int TRACK_PHASES = 0;
    static constexpr int TRACK_CANCEL = 1;
    static constexpr int TRACK_ROOT_MOTION_POSITION = 2;
    static constexpr int TRACK_ROOT_MOTION_ROTATION = 3;
    static constexpr int TRACK_MOTION_WARPING = 4;
    static constexpr int TRACK_INSTRUCTIONS = 5;

    /// The six tracks with their default clips, and no instructions.
    MeleeSequence();
    /// The tracks given, in the order of the TRACK_ indices.
    explicit MeleeSequence(std::vector<std::shared_ptr<Engine::Scripting::Track>> tracks);
    /// A copy for a runner of its own: the tracks are shared.
    MeleeSequence(const MeleeSequence& other);

    /// Reads {"phases": [time, duration] or null, "cancel", "rootMotionPosition", "rootMotionRotation": time or null,
    /// "motionWarping": {"time", "duration", "conditions", "easing", "self", "target"} or null, "instructions"}.
    /// A track that is left out keeps its default clip; null empties it.
    static MeleeSequence Read(const Engine::AssetNode& node);

    /// Plays once with these settings, until done or the token is cancelled.
    Engine::Task<> Run(Engine::Clock timeMode, AttackSpeed speed, AttackDuration duration,
                       Engine::AnimationClipPtr animation, std::shared_ptr<CancelMeleeSequence> cancellable,
                       Engine::Scripting::Args args);
    /// Ends the current play at its next frame.
    void Cancel(const Engine::Scripting::Args&) { Sequence::Cancel(); }

    /// (Time, Duration, DurationToEnd) of the phases clip; (1, 0, 0) without one.
    AttackRatio GetPhasesRatios() const;
    /// The phase ratios as shares of the speed-adjusted attack.
    AttackRatio GetPhasesDilatedRatios(AttackSpeed speeds) const;
    /// Where a fraction of the animation falls in the speed-adjusted attack.
    float GetDilated(float t, AttackSpeed speeds) const;

    /// What the sequence's runner reads: the length in seconds at the current speeds, the clock, the token that
    /// ends a play, and the dilation at the current speeds.
    float Duration() const override;
    Engine::Clock TimeMode() const override { return m_TimeMode; }
    std::shared_ptr<const Engine::Scripting::Cancellable> CancellationToken() const override { return m_Cancellable; }
    float GetDilated(float t) const override { return GetDilated(t, m_Speed); }

    /// The first clip of a track when it is a C, else null.
    template <class C>
    C* FirstClip(int track) const
    {
        return track < static_cast<int>(Tracks().size()) ? Tracks()[track]->First<C>() : nullptr;
    }

private:
    Engine::Clock m_TimeMode = Engine::Clock::Scaled;
    AttackSpeed m_Speed;
    AttackDuration m_Duration;
    std::shared_ptr<CancelMeleeSequence> m_Cancellable;
    Engine::AnimationClipPtr m_Animation;
};

/// The munition of melee weapons: there is nothing to it.
class MeleeMunition {
public:
    /// A melee weapon's munition copies and prints as nothing.
    MeleeMunition Clone() const { return {}; }
    std::string ToString() const { return {}; }
};

} // namespace Melee
