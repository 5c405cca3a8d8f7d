#include "TestNodes.h"
#include "engine/scripting/Runner.h"
#include "engine/scripting/Sequence.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

/// Plays its clips twice as late as they are marked, as a sequence with slowed phases does.
class SlowSequence final : public Sequence {
public:
    using Sequence::Sequence;
    float GetDilated(float time) const override { return std::min(time * 2, 1.f); }
};

struct Sequences : EngineTest {
    /// A clip that writes the time of the run at which it started.
    std::shared_ptr<Clip> Mark(float time, std::string name)
    {
        struct RecordTime final : InstantInstruction {
            RecordTime(Trace trace, std::string name) : trace(std::move(trace)), name(std::move(name)) {}
            std::string Title() const override { return "Record Time"; }
            void Do(const Args&) const override
            {
                *trace += fmt::format("{}@{:.2f} ", name, Time::Now(Clock::Unscaled) - startedAt);
            }
            Trace trace;
            std::string name;
            float startedAt = Time::Now(Clock::Unscaled);
        };
        return std::make_shared<InstructionClip>(time,
                                                 Instructions({std::make_shared<RecordTime>(trace, std::move(name))}));
    }

    template <class S = Sequence>
    std::unique_ptr<S> Make(float seconds, std::vector<std::shared_ptr<Clip>> clips)
    {
        std::vector<std::shared_ptr<Track>> tracks{
            std::make_shared<Track>(std::vector{std::make_shared<Clip>(0.2f, 0.3f)}),
            std::make_shared<InstructionTrack>(std::move(clips))};
        auto sequence = std::make_unique<S>(std::move(tracks));
        sequence->SetDuration(seconds);
        return sequence;
    }

    Trace trace = std::make_shared<std::string>();
    SceneObject& self = SceneObject::Create("self");
};

TEST_F(Sequences, RunTheirInstructionClipsAtTheirTimesUntilDone)
{
    const auto sequence = Make(1, {Mark(1, "end"), Mark(0, "start"), Mark(0.5f, "middle")});
    const TaskHandle run = StartTask(scope, sequence->Run(Args(&self)));
    EXPECT_EQ(*trace, "start@0.00 ");
    EXPECT_TRUE(sequence->IsRunning());
    RunFor(1.1f);
    EXPECT_EQ(*trace, "start@0.00 middle@0.50 end@1.00 ");
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(sequence->IsRunning());

    EXPECT_TRUE(sequence->GetTrack<InstructionTrack>());
    EXPECT_NEAR(sequence->GetTrack<Track>()->First<Clip>()->DurationToEnd(), 0.5f, 1e-6f);
}

TEST_F(Sequences, FollowTheirClockAndDilation)
{
    Time::SetPaused(true);
    const auto paused = Make(1, {Mark(0.5f, "scaled")});
    StartTask(scope, paused->Run(Args(&self)));
    const auto unscaled = Make<SlowSequence>(1, {Mark(0.25f, "slow")});
    unscaled->SetTimeMode(Clock::Unscaled);
    StartTask(scope, unscaled->Run(Args(&self)));
    RunFor(1.1f);
    EXPECT_EQ(*trace, "slow@0.50 ");
    EXPECT_TRUE(paused->IsRunning());
    Time::SetPaused(false);
}

TEST_F(Sequences, WithoutLengthStartEveryClipAtOnce)
{
    const auto sequence = Make(0, {Mark(0.9f, "late"), Mark(0, "early")});
    const TaskHandle run = StartTask(scope, sequence->Run(Args(&self)));
    EXPECT_EQ(*trace, "early@0.00 late@0.00 ");
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(Sequences, CancelledByCallOrTokenStopTheirClipsAndStartNoMore)
{
    for (const bool byToken : {false, true}) {
        SCOPED_TRACE(byToken ? "by token" : "by call");
        trace->clear();
        auto waiting = std::make_shared<InstructionClip>(0.25f, Instructions({Wait(1), Record(trace, "waited")}));
        const auto sequence = Make(1, {waiting, Mark(0.75f, "late")});
        const auto token = std::make_shared<Cancellable>();
        sequence->SetCancellationToken(token);
        const TaskHandle run = StartTask(scope, sequence->Run(Args(&self)));
        RunFor(0.5f);
        byToken ? token->Cancel() : sequence->Cancel();
        RunFor(2);
        EXPECT_EQ(*trace, "");
        EXPECT_FALSE(run.IsRunning());
        EXPECT_FALSE(sequence->IsRunning());
    }
}

TEST_F(Sequences, RunnersPlayTheirOwnCopiesOfOneSequence)
{
    const auto shared = Make(1, {Mark(0.5f, "half")});
    auto& first = SceneObject::Create("runner 1").Add<Runner<Sequence>>(*shared);
    auto& second = SceneObject::Create("runner 2").Add<Runner<Sequence>>(*shared);
    EXPECT_EQ(first.Value().Tracks(), shared->Tracks());
    StartTask(scope, first.Value().Run(Args(&self)));
    RunFor(0.25f);
    StartTask(scope, second.Value().Run(Args(&self)));
    first.Value().Cancel();
    RunFor(0.5f);
    EXPECT_EQ(*trace, "half@0.75 ");
}

TEST_F(Sequences, ARunOutlivedByItsCallerEndsWhenTheSequenceIsDestroyed)
{
    auto sequence = Make(1, {Mark(0.5f, "never")});
    const TaskHandle run = StartTask(scope, sequence->Run(Args(&self)));
    sequence.reset();
    RunFor(1);
    EXPECT_EQ(*trace, "");
    EXPECT_FALSE(run.IsRunning());
}

} // namespace
} // namespace Testing::Scripting
