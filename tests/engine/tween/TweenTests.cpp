/*
 * Runs tweens, sequences and the step player on one scene object and compares positions, scales
 * and callback counts after set stretches of time. The tests build a tween through chained calls,
 * let RunFor or Step advance it, then read the object back. MoveX is linear, so its expected
 * positions follow from elapsed time alone, and one shared counter stands behind the callbacks
 * that are counted.
 */
#include "engine/tween/SequencePlayer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Tweening : Testing::EngineTest {
    Tween MoveX(float x, float seconds) { return Tweens::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = SceneObject::Create("object");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(Eases, RunSmoothlyFromZeroToOne)
{
    // The cast relies on the enumerators running without gaps up to InOutBounce. Samples 0.001
    // apart may differ by 0.05 at most, so a larger jump in a curve fails.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.f), Evaluate(Ease(ease), (step + 1) / 1000.f), 0.05f) << ease;
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndYoyosHome)
{
    const Tween tween = MoveX(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    // Moved while the delay still runs, so the start is read as 2: half the way to 10 is 6, and a
    // quarter of the way back is 8.
    object.SetLocalPosition({2, 0, 0});
    RunFor(1);
    EXPECT_NEAR(X(), 6, 1e-3);
    RunFor(0.75f);
    EXPECT_NEAR(X(), 8, 1e-3);
    RunFor(0.75f);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, ASequenceChainsItsPartsAndRepeatsItsCallbacks)
{
    const Tween sequence = Tweens::Sequence(object).AppendCallback(count).Append(MoveX(4, 1));
    // The joined scale runs beside the move, so the length is 1 + 0.5 + 0.5. At 2.25 seconds the
    // second round is a quarter through its move.
    sequence.Join(Tweens::Scale(object, 3, 0.5f)).AppendInterval(0.5f).Append(MoveX(0, 0.5f)).SetLoops(Tween::Forever);
    EXPECT_EQ(sequence.Duration(), 2);
    RunFor(1.75f);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    RunFor(0.5f);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 2.5f, 1e-3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweening, KillingLeavesOrCompletesAndAnOwnersDeathIsSilent)
{
    MoveX(10, 1).OnComplete(count);
    RunFor(0.5f);
    Tweens::Kill(object);
    RunFor(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(calls, 0);

    MoveX(20, 1).OnComplete(count).Kill(KillMode::Complete);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 1);

    // Destroying the owner inside the tween's own update ends it without OnKill, so the count
    // stays 1. The object must not be read after this.
    MoveX(0, 1).OnKill(count).OnUpdate([this] { object.DestroyNow(); });
    RunFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, OneMayCompleteItselfFromItsOwnUpdate)
{
    const Tween tween = MoveX(10, 1).OnComplete(count);
    tween.OnUpdate([tween] { tween.Kill(KillMode::Complete); });
    Step();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, PunchesAndShakesComeToRestEvenWhilePaused)
{
    Time::SetPaused(true);
    Tweens::PunchScale(object, Vec3(0.5f), 0.3f).Unscaled();
    Tweens::ShakePosition(object, Vec3(1), 0.3f).Unscaled();
    RunFor(0.1f);
    EXPECT_GT(object.LocalScale().x, 1.4f);
    EXPECT_NE(object.LocalPosition(), Vec3(0));
    RunFor(0.2f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(Tweening, APlayerReplacesItsRunningPlayAndRetracesItsSteps)
{
    auto& player = object.Add<SequencePlayer>();
    player.steps = {SequenceStep::Move(object, Vec3(0), {4, 0, 0}, 1, Ease::Linear), SequenceStep::Wait(0.5f),
                    SequenceStep::Move(object, std::nullopt, {6, 0, 0}, 0.5f), SequenceStep::Call(count)};
    player.Play([] { FAIL() << "replaced"; });
    RunFor(0.5f);
    player.Play(count);
    RunFor(2);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(calls, 2);

    // Backwards from 6, half a second of moving and half of waiting leave 0.5 seconds of the first
    // move, from 4 to 2. The call step adds nothing to the count this way.
    player.PlayBackward();
    RunFor(1.5f);
    EXPECT_NEAR(X(), 2, 1e-3);
    RunFor(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(calls, 2);
}

} // namespace
