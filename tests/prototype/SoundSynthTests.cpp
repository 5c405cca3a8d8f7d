/*
 * Checks sounds that are computed in code, and the manager that plays the generated music. The
 * synth tests render clips to samples and compare lengths, single values and bounds with the
 * formulas behind them. One test sends a chime through the mixer and captures the output; the last
 * follows the manager's single audio source through start, stop, restart and edits of its
 * parameters.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "prototype/SoundManager.h"
#include "prototype/SoundSynth.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Vardello::Prototype {
namespace {

using namespace SoundSynth;

class SoundSynthTest : public Testing::EngineTest {};

TEST_F(SoundSynthTest, AChimeIsItsPartialsUnderAnEnvelope)
{
    // With no frequencies given, the chime falls back to a lone 880 Hz tone. Half a second at
    // 44100 Hz makes 22050 samples.
    const AudioClipPtr chime = CreateChime({}, 0.5f, 44100, 0.01f, 3);
    EXPECT_EQ(chime->Name(), "ChimeSynth");
    EXPECT_EQ(chime->Rate(), 44100);
    const AudioClip::Samples samples = chime->Render();
    ASSERT_EQ(samples.size(), 22050U);
    // 880 Hz, a tenth into its attack and barely decayed.
    const float t = 44 / 44100.f;
    // Sample 44 is at about 0.001 s: decay 0.994, attack 0.0998, sine -0.694 and gain 0.8 multiply
    // to about -0.055.
    EXPECT_NEAR(samples[44], std::exp(-3 * t / 0.5f) * (t / 0.01f) * std::sin(t * 880 * 6.2831855f) * 0.8f, 1e-5);

    // Zero length and zero attack together: a plain division of time by attack would be 0 / 0
    // here, but the one sample must come out as 0.
    const AudioClip::Samples blip = CreateChime({440, 660}, 0, 44100, 0, 3)->Render();
    ASSERT_EQ(blip.size(), 1U) << "a clip holds at least one sample";
    EXPECT_EQ(blip[0], 0);
}

TEST_F(SoundSynthTest, TheAnthemLoopsForFourBarsInsideTheClip)
{
    const AudioClip::Samples anthem = CreateAnthemLoop80s(Anthem80sParams::Default(), 44100)->Render();
    // 16 beats at 118 a minute last 8.1356 s, which is 358779.66 samples, rounded up to a whole
    // one.
    ASSERT_EQ(anthem.size(), 358780U);
    EXPECT_EQ(anthem[0], 0);
    EXPECT_TRUE(std::ranges::all_of(anthem, [](float s) { return std::abs(s) < 1; }));
    EXPECT_GT(*std::ranges::max_element(anthem), 0.3f) << "it is heard";
    EXPECT_EQ(CreateAnthemLoop80s(118, 4, 44100)->Name(), "Anthem80sSynth");

    Anthem80sParams slowest = Anthem80sParams::Default();
    // One bar of 4 beats at 1 beat a minute lasts 240 s, so 240000 samples at 1000 Hz. The low
    // rate keeps the rendering small.
    slowest.bpm = 0;
    slowest.bars = 1;
    EXPECT_EQ(CreateAnthemLoop80s(slowest, 1000)->Render().size(), 240000U) << "a tempo below 1 counts as 1";
    EXPECT_EQ(CreateAmbientLoop(0, 1, 1000)->Render().size(), 240000U);
    EXPECT_EQ(CreateAmbientLoop(120, 2, 44100)->Name(), "AmbientLoopSynth");
}

TEST_F(SoundSynthTest, ShapesStayInRange)
{
    // The bound is strict: even 1e6 must not round to 1 in float.
    for (const float x : {-1000.f, -1.f, 0.f, 0.5f, 1e6f})
        EXPECT_LT(std::abs(SoftClip(x)), 1);
    EXPECT_FLOAT_EQ(SoftClip(1), 0.5f);
    // The wave climbs from -1 to 1 over each whole unit and only the fraction counts: 3.75 gives 2
    // * 0.75 - 1 = 0.5.
    EXPECT_FLOAT_EQ(SawWave(0.25f), -0.5f);
    EXPECT_FLOAT_EQ(SawWave(3.75f), 0.5f);
}

TEST_F(SoundSynthTest, TheLootChimeIsHeardThroughTheMixer)
{
    // The loopback device has to be open before the chime plays, since Capture reads the mixed
    // sound from it.
    ASSERT_TRUE(Audio::OpenLoopbackDevice());
    PlayLootChime({}, 0);
    SceneObject* shot = Scenes::FindByName("OneShotAudio");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(WasLogged("[SoundSynth] No audio listener")) << "the scene has no listener";
    Step();
    const std::vector<float> heard = Audio::Capture(0.1f);
    EXPECT_GT(*std::ranges::max_element(heard), 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(Scenes::FindByName("OneShotAudio")) << "it goes when its clip has ended";
}

TEST_F(SoundSynthTest, TheMusicKeepsOneSourceUntilItStops)
{
    SoundManager& manager = SceneObject::Create("Sound").Add<SoundManager>();
    // No call to StartMusic precedes this: adding the component is enough to start the music.
    ASSERT_TRUE(manager.musicSource);
    EXPECT_EQ(manager.musicParams.bpm, 118) << "the defaults fill an empty tempo";
    const Ref<AudioSource> first = manager.musicSource;
    EXPECT_EQ(first->Object().Name(), "AnthemMusic80s");
    EXPECT_TRUE(first->loop);
    EXPECT_FLOAT_EQ(first->volume, 0.28f);
    // Starting while music plays keeps the current source, so repeated calls do not stack sounds.
    manager.StartMusic();
    EXPECT_EQ(manager.musicSource, first);

    manager.StopMusic();
    // The stopped source is checked only after a frame, which gives its removal time to take
    // effect.
    Step();
    EXPECT_FALSE(first);
    manager.StartMusic();
    EXPECT_TRUE(manager.musicSource);

    manager.musicParams.bpm = 140;
    const Ref<AudioSource> second = manager.musicSource;
    manager.RestartMusic();
    EXPECT_EQ(manager.musicSource, second) << "a restart renders again on the same source";
    EXPECT_NEAR(manager.musicSource->clip->Length(), 16 * 60 / 140.f, 1e-3);

    manager.autoRestartOnValidate = false;
    manager.musicParams.bpm = 100;
    // With automatic restart off, the clip keeps its 6.86 s from 140 beats a minute although the
    // field now says 100. Once it is on, the same call renders the 9.6 s clip.
    manager.OnValidate();
    EXPECT_NEAR(manager.musicSource->clip->Length(), 16 * 60 / 140.f, 1e-3) << "an edit is kept for later";
    manager.autoRestartOnValidate = true;
    manager.OnValidate();
    EXPECT_NEAR(manager.musicSource->clip->Length(), 16 * 60 / 100.f, 1e-3);
}

} // namespace
} // namespace Vardello::Prototype
