/*
 * Checks how a melee sequence turns clip times and phase speeds into ratios and durations, and how
 * its runs share a pool of runners. The timing tests build a sequence or skill, swap clips on its
 * tracks and compare the answers with hand-worked fractions. The last test starts real tasks and
 * steps the engine until each one reports that it is over.
 */
#include "engine/scene/ObjectPool.h"
#include "legacy/melee/RunMeleeSequence.h"
#include "legacy/melee/Skill.h"
#include "support/EngineTest.h"

using namespace Melee;

namespace {

class MeleeSequenceTest : public Testing::EngineTest {
protected:
    /// Plays the holder's sequence once, and marks when it is over.
    static Engine::Task<> Play(RunMeleeSequence& holder, std::shared_ptr<CancelMeleeSequence> token,
                               AttackDuration duration, Engine::AnimationClipPtr clip, bool& done)
    {
        // The flag is set only once Run has returned, so it marks the end of a cancelled run as
        // well as of a full one. Holder and flag are held by reference and must outlive the task.
        co_await holder.Run("Jab", std::move(token), Engine::Clock::Scaled, {}, duration, std::move(clip), {});
        done = true;
    }

    /// A sequence whose phases clip is (time, duration), or none.
    static MeleeSequence WithPhases(std::optional<std::pair<float, float>> phases)
    {
        MeleeSequence sequence;
        auto& track = *sequence.Tracks()[MeleeSequence::TRACK_PHASES];
        // A new sequence already has a clip on this track, so front() is valid. Left in place, it
        // would stand beside the clip added below.
        track.Remove(*track.Clips().front());
        if (phases)
            track.Add(std::make_shared<ClipMeleePhases>(phases->first, phases->second));
        return sequence;
    }
};

TEST_F(MeleeSequenceTest, DilationFollowsThePhaseSpeeds)
{
    const MeleeSequence sequence = WithPhases(std::pair{0.2f, 0.3f});
    // The phases take 0.2, 0.3 and 0.5 of the clip. At double speed the strike shrinks to 0.15, so
    // each share is divided by the new total, 0.2 + 0.15 + 0.5 = 0.85.
    const AttackRatio ratios = sequence.GetPhasesDilatedRatios({1, 2, 1});
    EXPECT_FLOAT_EQ(ratios.Anticipation, 0.2f / 0.85f);
    EXPECT_FLOAT_EQ(ratios.Strike, 0.15f / 0.85f);
    EXPECT_FLOAT_EQ(ratios.Recovery, 0.5f / 0.85f);
    // 0.5 is where the strike ends, so 0.2 + 0.15 of the dilated time has passed.
    EXPECT_FLOAT_EQ(sequence.GetDilated(0.5f, {1, 2, 1}), 0.35f / 0.85f);
    for (const float t : {0.f, 0.3f, 0.75f, 1.f})
        EXPECT_NEAR(sequence.GetDilated(t, {1, 1, 1}), t, 1e-6f) << t;
}

TEST_F(MeleeSequenceTest, StoppedPhasesAndAMissingClipHaveTheirOwnRatios)
{
    const MeleeSequence stopped = WithPhases(std::pair{0.2f, 0.3f});
    const AttackRatio none = stopped.GetPhasesDilatedRatios({0, 0, 0});
    // Speeds of zero must give zeros; a NaN from a division by zero would fail this comparison
    // too.
    EXPECT_EQ(none.Anticipation + none.Strike + none.Recovery, 0);
    EXPECT_EQ(stopped.GetDilated(0.6f, {0, 0, 0}), 0);

    const MeleeSequence removed = WithPhases(std::nullopt);
    // With no phases clip the whole animation counts as anticipation, so dilation at equal speeds
    // changes nothing, and a time beyond the end is held at 1.
    const AttackRatio whole = removed.GetPhasesRatios();
    EXPECT_EQ(whole.Anticipation, 1);
    EXPECT_EQ(whole.Strike, 0);
    EXPECT_FLOAT_EQ(removed.GetDilated(0.4f, {1, 1, 1}), 0.4f);
    EXPECT_FLOAT_EQ(removed.GetDilated(1.5f, {1, 1, 1}), 1);
    EXPECT_EQ(removed.Duration(), 0);
}

TEST_F(MeleeSequenceTest, SkillDurationsAndTheCancelSpanMoveWithTheSpeeds)
{
    SkillSettings settings;
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->length = 2;
    settings.m_Animation = clip;
    Skill skill(std::move(settings));
    // Default clips: phases (0.3, 0.3), cancel (0.2, 0.5).
    const AttackDuration normal = skill.GetDuration({}, {1, 1, 1});
    // Of the 2 s clip, 0.3 is 0.6 s for each of the first two phases, and the 0.4 left over is 0.8
    // s of recovery.
    EXPECT_FLOAT_EQ(normal.Anticipation, 0.6f);
    EXPECT_FLOAT_EQ(normal.Strike, 0.6f);
    EXPECT_FLOAT_EQ(normal.Recovery, 0.8f);
    const AttackDuration fast = skill.GetDuration({}, {2, 2, 2});
    EXPECT_FLOAT_EQ(fast.Total(), normal.Total() / 2);

    // The span in which cancelling is refused runs from 0.2 to 0.2 + 0.5 = 0.7. With the strike at
    // speed 3 the total is 0.3 + 0.1 + 0.4 = 0.8 and the end moves to (0.3 + 0.1 + 0.1) / 0.8 =
    // 0.625, so 0.68 is already past it.
    EXPECT_TRUE(skill.CanCancel(0.1f, {1, 1, 1}));
    EXPECT_FALSE(skill.CanCancel(0.5f, {1, 1, 1}));
    EXPECT_TRUE(skill.CanCancel(0.8f, {1, 1, 1}));
    // A faster strike brings the end of the span earlier.
    EXPECT_TRUE(skill.CanCancel(0.68f, {1, 3, 1}));

    auto& phases = *skill.Sequence().Value().Tracks()[MeleeSequence::TRACK_PHASES];
    phases.Remove(*phases.Clips().front());
    // The same skill answers from its edited tracks, so durations must not be kept from earlier
    // calls.
    const AttackDuration whole = skill.GetDuration({}, {1, 1, 1});
    EXPECT_FLOAT_EQ(whole.Anticipation, 2);
    EXPECT_EQ(whole.Strike + whole.Recovery, 0);
}

TEST_F(MeleeSequenceTest, TheWarpProgressesOverItsSpanAndAWarpOfNoLengthIsDoneAtOnce)
{
    struct Case {
        float time, duration, t, ratio;
    };
    // A ratio of -1 means that t lies outside the span. For 0.1 + 0.4, t = 0.3 gives (0.3 - 0.1) /
    // 0.4 = 0.5. A span of no length gives 1 at its exact time instead of dividing by zero.
    const Case cases[] = {
        {0.1f, 0.4f, 0.05f, -1}, {0.1f, 0.4f, 0.1f, 0}, {0.1f, 0.4f, 0.3f, 0.5f},
        {0.1f, 0.4f, 0.6f, -1},  {0.3f, 0, 0.3f, 1},    {0.3f, 0, 0.31f, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.time << " + " << test.duration << " at " << test.t);
        Skill skill;
        auto& warp = *skill.Sequence().Value().Tracks()[MeleeSequence::TRACK_MOTION_WARPING];
        warp.Remove(*warp.Clips().front());
        warp.Add(std::make_shared<ClipMeleeMotionWarping>(test.time, test.duration));
        // Phases without a strike or recovery leave the animation's times as they are.
        auto& phases = *skill.Sequence().Value().Tracks()[MeleeSequence::TRACK_PHASES];
        phases.Remove(*phases.Clips().front());
        EXPECT_NEAR(skill.MotionWarpingRatio(test.t, {1, 1, 1}, {}), test.ratio, 1e-5f);
    }
}

TEST_F(MeleeSequenceTest, TwoRunsOfOneSkillPlayOnRunnersOfTheirOwn)
{
    RunMeleeSequence holder;
    auto clip = std::make_shared<Engine::AnimationClip>();
    const AttackDuration duration{1, 1, 1};
    auto first = std::make_shared<CancelMeleeSequence>();
    auto second = std::make_shared<CancelMeleeSequence>();
    bool firstDone = false;
    bool secondDone = false;
    Engine::StartTask(scope, Play(holder, first, duration, clip, firstDone));
    Engine::StartTask(scope, Play(holder, second, duration, clip, secondDone));
    Engine::ObjectPool::Pool& pool = Engine::ObjectPool::PoolOf(holder.Template());
    // No frame has been stepped yet, so each run must take its runner from the pool before it
    // first waits.
    EXPECT_EQ(pool.Count() - pool.IdleCount(), 2);
    first->Cancel();
    ASSERT_TRUE(RunUntil([&] { return firstDone; }, 0.1f));
    EXPECT_FALSE(secondDone);
    // The second run lasts 1 + 1 + 1 = 3 s, so 4 s leaves it room to end by itself, untouched by
    // the first token.
    ASSERT_TRUE(RunUntil([&] { return secondDone; }, 4));
    EXPECT_EQ(pool.IdleCount(), pool.Count());
    EXPECT_GE(pool.Count(), RunMeleeSequence::PREWARM_COUNTER);
}

} // namespace
