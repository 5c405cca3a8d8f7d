/*
 * Sets time scales and checks their product after stepping the engine. Slow motion, pause,
 * developer speed and numbered layers each keep their own factor, so a test changes one and
 * expects the others to hold.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TimeScaleLayers = Testing::EngineTest;

TEST_F(TimeScaleLayers, MultiplyWithPauseHitStopAndDeveloperSpeedAndNoneUndoesAnother)
{
    Time::SetSlowMotion(0.5f);
    Time::SetTimeScale(100, 0.1f);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::UnscaledDelta() * 0.05f);

    Time::SetPaused(true);
    Time::SetDeveloperSpeed(2);
    Step();
    EXPECT_EQ(Time::Delta(), 0);
    Time::SetPaused(false);
    Step();
    // Lifting the pause brings back the other factors: 0.5 slow motion, 0.1 from the layer and 2
    // from developer speed make 0.1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    Time::SetSlowMotion(1);
    Time::SetDeveloperSpeed(1);
    Time::SetTimeScale(100, 1);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeScaleLayers, ALayerWaitsForItsDelayAndReturnsToOneAfterItsDurationInRealTime)
{
    Time::SetTimeScale(100, 0.5f);
    // The delay is 0.1 s and the duration 0.2 s, so layer 999 works from 0.1 to 0.3. The samples
    // fall at 0.05, 0.15, 0.25 and 0.35, clear of both edges.
    Time::SetTimeScale(999, 0.1f, 0.1f, 0.2f);
    const auto scaleAfter = [&](float seconds) {
        RunFor(seconds);
        return Time::Scale();
    };
    EXPECT_FLOAT_EQ(scaleAfter(0.05f), 0.5f) << "still in the delay";
    EXPECT_FLOAT_EQ(Time::TimeScale(999), 1);
    EXPECT_FLOAT_EQ(scaleAfter(0.1f), 0.05f);
    EXPECT_FLOAT_EQ(scaleAfter(0.1f), 0.05f) << "the pause runs on real time, however slow the game";
    EXPECT_FLOAT_EQ(scaleAfter(0.1f), 0.5f);

    // A new setting of a layer replaces the old one; until its delay has passed the layer keeps what it had.
    Time::SetTimeScale(100, 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(scaleAfter(0.05f), 0.5f);
    EXPECT_FLOAT_EQ(scaleAfter(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(scaleAfter(1), 0.25f) << "without a duration it holds";
}

} // namespace
