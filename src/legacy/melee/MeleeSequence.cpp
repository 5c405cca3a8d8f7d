/*
 * Builds the timeline of a melee attack, from defaults or from an asset node, and converts
 * animation fractions into fractions of the speed-adjusted attack. Read turns each member into a
 * track through the helpers in the anonymous namespace and passes the list to the constructor. The
 * order of that list must match the TRACK_ indices, because FirstClip finds a track by position.
 * Run stores the settings of one play in the object before it hands over to Sequence::Run, and the
 * dilation methods work from the phases clip.
 */
#include "legacy/melee/MeleeSequence.h"

#include "engine/core/Assets.h"
#include "engine/scripting/Read.h"
#include "legacy/melee/scripting/LocationChoices.h"

#include <algorithm>
#include <array>

namespace Melee {

using Engine::Scripting::Track;

// This default for m_Self is also what ReadWarp falls back on when "self" is left out.
ClipMeleeMotionWarping::ClipMeleeMotionWarping(float time, float duration)
    : Clip(time, duration), m_Self(Scripting::GetLocationMeleeSelfToTarget::Create())
{
}

MeleeSequence::MeleeSequence()
    : Sequence({std::make_shared<TrackMeleePhases>(), std::make_shared<TrackMeleeCancel>(),
                std::make_shared<TrackMeleeRootMotionPosition>(), std::make_shared<TrackMeleeRootMotionRotation>(),
                std::make_shared<TrackMeleeMotionWarping>(), std::make_shared<Engine::Scripting::InstructionTrack>()})
{
}

MeleeSequence::MeleeSequence(std::vector<std::shared_ptr<Track>> tracks) : Sequence(std::move(tracks)) {}

// The copy holds the same token as the original until its own Run stores another.
MeleeSequence::MeleeSequence(const MeleeSequence& other)
    : Sequence(other), m_TimeMode(other.m_TimeMode), m_Speed(other.m_Speed), m_Duration(other.m_Duration),
      m_Cancellable(other.m_Cancellable), m_Animation(other.m_Animation)
{
}

namespace {

/// A melee track from its member: absent keeps the default clip, null leaves it empty, else the clip read.
template <class T, class ReadClip>
std::shared_ptr<Track> ReadTrack(const Engine::AssetNode& node, std::string_view member, ReadClip read)
{
    const auto found = node.Find(member);
    if (!found)
        return std::make_shared<T>();
    // Passing null picks the constructor that adds no clip. A null member therefore yields an
    // empty track, and a given one holds just the clip read here, without a default clip ahead of
    // it.
    auto track = std::make_shared<T>(nullptr);
    if (!found->Raw().IsNull())
        track->Add(read(*found));
    return track;
}

template <class C>
std::shared_ptr<C> ReadSpan(const Engine::AssetNode& node)
{
    const auto values = node.As<std::vector<float>>();
    if (values.size() != 2)
        node.Fail("expected [time, duration]");
    return std::make_shared<C>(values[0], values[1]);
}

template <class C>
std::shared_ptr<C> ReadPoint(const Engine::AssetNode& node)
{
    return std::make_shared<C>(node.As<float>());
}

std::shared_ptr<ClipMeleeMotionWarping> ReadWarp(const Engine::AssetNode& node)
{
    node.AllowOnly({"time", "duration", "conditions", "easing", "self", "target"});
    auto clip = std::make_shared<ClipMeleeMotionWarping>(node.Get<float>("time", 0), node.Get<float>("duration", 0.3f));
    clip->m_Conditions = Engine::Scripting::ReadConditions(node, "conditions");
    // The two arrays are parallel: "OutQuad" at index 2 picks Ease::OutQuad at index 2. Add or
    // reorder entries in both together.
    static constexpr std::array<std::string_view, 3> eases{"Linear", "InOutQuad", "OutQuad"};
    static constexpr std::array<Engine::Ease, 3> values{Engine::Ease::Linear, Engine::Ease::InOutQuad,
                                                        Engine::Ease::OutQuad};
    if (const auto easing = node.Find("easing"))
        clip->m_Easing = values[easing->IndexIn(eases)];
    // The current value is moved in as the fallback and the result assigned back, so an absent
    // member keeps its default.
    clip->m_Self = Engine::Scripting::ReadProperty(node, "self", std::move(clip->m_Self));
    clip->m_Target = Engine::Scripting::ReadProperty(node, "target", std::move(clip->m_Target));
    return clip;
}

} // namespace

MeleeSequence MeleeSequence::Read(const Engine::AssetNode& node)
{
    node.AllowOnly({"phases", "cancel", "rootMotionPosition", "rootMotionRotation", "motionWarping", "instructions"});
    std::vector<std::shared_ptr<Track>> tracks{
        ReadTrack<TrackMeleePhases>(node, "phases", ReadSpan<ClipMeleePhases>),
        ReadTrack<TrackMeleeCancel>(node, "cancel", ReadSpan<ClipMeleeCancel>),
        ReadTrack<TrackMeleeRootMotionPosition>(node, "rootMotionPosition", ReadPoint<ClipMeleeRootMotionPosition>),
        ReadTrack<TrackMeleeRootMotionRotation>(node, "rootMotionRotation", ReadPoint<ClipMeleeRootMotionRotation>),
        ReadTrack<TrackMeleeMotionWarping>(node, "motionWarping", ReadWarp),
    };
    const auto instructions = node.Find("instructions");
    // The cast gives both branches a common pointer type. A null member still goes to
    // InstructionTrack::Read, unlike the tracks above, where null is handled by ReadTrack.
    tracks.push_back(instructions ? std::shared_ptr<Track>(Engine::Scripting::InstructionTrack::Read(*instructions))
                                  : std::make_shared<Engine::Scripting::InstructionTrack>());
    return MeleeSequence(std::move(tracks));
}

Engine::Task<> MeleeSequence::Run(Engine::Clock timeMode, AttackSpeed speed, AttackDuration duration,
                                  Engine::AnimationClipPtr animation, std::shared_ptr<CancelMeleeSequence> cancellable,
                                  Engine::Scripting::Args args)
{
    // These must be stored before the wait below, since the sequence's runner reads them back
    // through the overrides. They belong to the object, so a second Run on it replaces the
    // settings of the first; use a copy for each runner.
    m_TimeMode = timeMode;
    m_Speed = speed;
    m_Duration = duration;
    m_Animation = std::move(animation);
    m_Cancellable = std::move(cancellable);
    co_await Sequence::Run(std::move(args));
}

float MeleeSequence::Duration() const
{
    return m_Animation ? m_Duration.Total() : 0;
}

AttackRatio MeleeSequence::GetPhasesRatios() const
{
    const ClipMeleePhases* phases = FirstClip<ClipMeleePhases>(TRACK_PHASES);
    if (!phases)
        return {1, 0, 0};
    return {phases->Time(), phases->Duration(), phases->DurationToEnd()};
}

// Divides each ratio by its speed and scales the results to sum to 1. Ratios 0.3, 0.3, 0.4 at
// speeds 1, 2, 1 become 0.3, 0.15, 0.4 with total 0.85, so the shares are about 0.353, 0.176 and
// 0.471.
AttackRatio MeleeSequence::GetPhasesDilatedRatios(AttackSpeed speeds) const
{
    // Checked apart from GetPhasesRatios so that the (1, 0, 0) of a missing clip is not divided by
    // a speed, where an anticipation speed of 0 would turn it into all zeros.
    if (!FirstClip<ClipMeleePhases>(TRACK_PHASES))
        return {1, 0, 0};
    const AttackRatio ratios = GetPhasesRatios();
    // A phase that does not play takes no share.
    const auto share = [](float ratio, float speed) { return speed > 0 ? ratio / speed : 0.f; };
    const float a = share(ratios.Anticipation, speeds.Anticipation);
    const float s = share(ratios.Strike, speeds.Strike);
    const float r = share(ratios.Recovery, speeds.Recovery);
    const float total = a + s + r;
    if (total <= 0)
        return {0, 0, 0};
    return {a / total, s / total, r / total};
}

// Adds up how much of each phase's dilated share has passed at t. With the ratios and speeds of
// the example above, t = 0.45 takes all of anticipation (0.353) and half of strike (0.088), giving
// about 0.441.
float MeleeSequence::GetDilated(float t, AttackSpeed speeds) const
{
    const AttackRatio own = GetPhasesRatios();
    const AttackRatio dilated = GetPhasesDilatedRatios(speeds);
    const auto part = [](float into, float length, float share) {
        // The clamp makes a phase not yet reached count 0 and a finished one count its full share;
        // a phase of zero length is skipped to avoid dividing by zero.
        return length > 0 ? share * std::clamp(into, 0.f, length) / length : 0.f;
    };
    return part(t, own.Anticipation, dilated.Anticipation) + part(t - own.Anticipation, own.Strike, dilated.Strike) +
           part(t - own.Anticipation - own.Strike, own.Recovery, dilated.Recovery);
}

} // namespace Melee
