/*
 * Renders sound into memory and measures it, so that playback can be checked by level and pitch
 * without anyone listening. Tests that need a mix open a loopback device first, start sounds on a
 * source or as one-shots, and then capture; capturing also moves playback on, so the captured
 * lengths add up against the length of a clip. Levels are compared as ratios to an earlier
 * capture, which keeps the tests free of absolute gains. The synthesiser is checked directly on
 * its samples, with no device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShotSound.h"
#include "engine/audio/Synth.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

AudioClipPtr Beep(float frequency, float seconds)
{
    return std::make_shared<AudioClip>(
        Synth().Add({.duration = seconds, .volume = 0.3f, .frequency = frequency, .release = 0}).Samples());
}

// Root mean square, so a sine of peak 0.3 gives about 0.21. The span must not be empty, as the sum
// is divided by its size.
float Loudness(std::span<const float> samples)
{
    float sum = 0;
    for (const float value : samples)
        sum += value * value;
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

// Counts the crossings from below zero to zero or above and scales them to one second. A window of
// 0.1 s therefore resolves steps of 10 Hz, which the tolerances of the tests allow for. It suits
// plain waves that rise through zero once per cycle.
float Frequency(std::span<const float> samples)
{
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * AudioClip::SampleRate / static_cast<float>(samples.size());
}

class AudioTest : public Testing::EngineTest {
protected:
    /// The mix, once the last change has faded in.
    static std::vector<float> Listen()
    {
        // The first 0.05 s is thrown away so that a fading change does not colour the result. One
        // call uses up 0.15 s of whatever is playing.
        Audio::Capture(0.05f);
        return Audio::Capture(0.1f);
    }

    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, LookingForTheSoundDeviceLeavesTheLibrariesBelowQuiet)
{
    // With a device or without one, as on a machine with no sound card, the game's own line is all that shows.
    ::testing::internal::CaptureStderr();
    // The capture has to begin before this call, and it takes in what libraries print to the error
    // stream themselves.
    Audio::OpenDevice();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, Not(HasSubstr("ALSA lib")));
    EXPECT_THAT(printed, Not(HasSubstr("AL lib")));
}

TEST_F(AudioTest, OneShotsOverlapAndEnd)
{
    ASSERT_TRUE(Audio::OpenLoopbackDevice());
    const AudioClipPtr beep = Beep(500, 0.5f);
    source.PlayOneShot(beep);
    const std::vector<float> alone = Listen();
    EXPECT_GT(Loudness(alone), 0.05f);
    EXPECT_NEAR(Frequency(alone), 500, 15);

    source.PlayOneShot(beep, 0.5f);
    // The second beep starts 0.15 s after the first, which is 75 whole cycles at 500 Hz, so the
    // two are in phase and their levels add up to 1 + 0.5.
    EXPECT_NEAR(Loudness(Listen()) / Loudness(alone), 1.5f, 0.05f);
    // Pitch also acts on one-shots that are already playing. It halves the time they have left, so
    // both are over before the last capture.
    source.pitch = 2;
    EXPECT_NEAR(Frequency(Audio::Capture(0.05f)), 1000, 40);
    Audio::Capture(0.3f);
    EXPECT_LT(Loudness(Listen()), 0.001f);
}

TEST_F(AudioTest, MusicLoopsThroughVolumeFilterAndDistanceAndOutlastsAFloodOfEffects)
{
    ASSERT_TRUE(Audio::OpenLoopbackDevice());
    // 0.1 s at 6000 Hz holds 600 whole cycles, so the loop joins without a click.
    source.clip = Beep(6000, 0.1f);
    source.loop = true;
    source.Play();
    const float full = Loudness(Listen());
    // The effects are silent, so a drop in level could only mean that the music lost its place to
    // them.
    for (int i = 0; i < 100; ++i)
        source.PlayOneShot(source.clip, 0);
    EXPECT_NEAR(Loudness(Listen()) / full, 1, 0.05f);

    source.lowPassCutoff = 800;
    EXPECT_LT(Loudness(Listen()) / full, 0.1f);
    source.lowPassCutoff = 0;
    Audio::SetMasterVolume(0.5f);
    EXPECT_NEAR(Loudness(Listen()) / full, 0.5f, 0.05f);
    // The master volume is still 0.5, and the distance halves the level again, which makes 0.25.
    source.spatial = true;
    source.Object().SetPosition({0, 0, 15.5f});
    EXPECT_NEAR(Loudness(Listen()) / full, 0.25f, 0.05f);

    source.Object().SetActive(false);
    EXPECT_LT(Loudness(Listen()), 0.001f);
}

/// A sine made sample by sample, as a caller that synthesises its own sound does.
AudioClipPtr SineAt(int rate, float frequency, float seconds)
{
    AudioClip::Samples samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(2 * Pi * frequency * static_cast<float>(i) / static_cast<float>(rate));
    return std::make_shared<AudioClip>(std::move(samples), rate, "Sine");
}

TEST_F(AudioTest, AClipPlaysAtItsOwnSampleRate)
{
    ASSERT_TRUE(Audio::OpenLoopbackDevice());
    const AudioClipPtr clip = SineAt(44100, 500, 0.45f);
    EXPECT_FLOAT_EQ(clip->Length(), 0.45f);
    EXPECT_EQ(clip->Name(), "Sine");
    source.PlayOneShot(clip);
    // Were the clip's rate of 44100 mistaken for another, the pitch would shift by the ratio of
    // the two.
    EXPECT_NEAR(Frequency(Listen()), 500, 15);
}

TEST_F(AudioTest, ASoundEffectFollowsItsObjectAtItsPitchAndThenGoes)
{
    ASSERT_TRUE(Audio::OpenLoopbackDevice());
    EXPECT_FALSE(OneShotSound::Play(nullptr, {}));
    const AudioClipPtr clip = SineAt(44100, 400, 1);
    SceneObject& striker = SceneObject::Create("Striker");
    // At pitch 1.5 the tone of 400 Hz sounds at 600 Hz, and the clip of 1 s lasts only 0.67 s; the
    // captures up to the flat sound's own add up to 0.55 s, so it is still heard there.
    const Ref<OneShotSound> sound = OneShotSound::Play(clip, {.pitch = 1.5f, .follow = striker});
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Object().Name(), "OneShotAudio");
    const float near = Loudness(Listen());
    EXPECT_NEAR(Frequency(Audio::Capture(0.1f)), 600, 20);

    // Halfway from 2 to 50 units, the linear roll-off leaves half the level.
    striker.SetPosition({0, 0, 26});
    Step();
    EXPECT_NEAR(Loudness(Listen()) / near, 0.5f, 0.05f);
    striker.DestroyNow();
    Step();
    EXPECT_EQ(sound->Object().Position(), Vec3(0, 0, 26)) << "it stays where its object was last";

    const Ref<OneShotSound> flat = OneShotSound::Play(clip, {.spatial = false, .position = {0, 0, 40}});
    // The first sound is still there at half level. Tones of 600 and 400 Hz add by power, not by
    // level: the root of 1 + 0.25 is about 1.12.
    EXPECT_NEAR(Loudness(Listen()) / near, std::sqrt(1.25f), 0.06f) << "a flat sound is heard in full far away";
    EXPECT_TRUE(RunUntil([&] { return !sound && !flat; }, 1.2f)) << "each goes once its clip has played";
}

TEST_F(AudioTest, WithoutADeviceNothingIsSynthesised)
{
    // The samples are made by a function that throws, so the test fails if anything asks for them.
    // No device is opened here, and the source still has to count as playing.
    source.clip = std::make_shared<AudioClip>([]() -> AudioClip::Samples { throw std::logic_error("made"); });
    source.loop = true;
    source.Play();
    source.PlayOneShot(source.clip);
    Step();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(SynthTest, NotesGlidesAndLoops)
{
    EXPECT_FLOAT_EQ(Synth::NoteFrequency("A4").value(), 440);
    EXPECT_NEAR(Synth::NoteFrequency("Eb5").value(), 622.25f, 0.01f);
    EXPECT_FALSE(Synth::NoteFrequency("H2"));

    const AudioClip::Samples glide =
        Synth().Add({.wave = Waveform::Saw, .duration = 2, .frequency = 200, .endFrequency = 800}).Samples();
    // The window runs from 0.9 to 1.1 s, around the middle of the glide. Equal ratios in equal
    // times give 400 Hz there, while a straight line from 200 to 800 would give 500.
    EXPECT_NEAR(Frequency(std::span(glide).subspan(AudioClip::SampleRate * 0.9, AudioClip::SampleRate / 5)), 400, 10);

    // The note runs from 0.9 to 1.2 s, so its last 0.2 s lands at the start of the loop. A sine of
    // peak 0.5 has a level of 0.5 / √2, or 0.354.
    const AudioClip::Samples loop = Synth::Loop(1).Add({.start = 0.9f, .duration = 0.3f}).Normalize(0.5f).Samples();
    ASSERT_EQ(loop.size(), std::size_t{AudioClip::SampleRate});
    EXPECT_NEAR(Loudness(std::span(loop).first(AudioClip::SampleRate / 10)), 0.354f, 0.01f) << "the tail wraps round";
}

TEST(SynthTest, ARateOfItsOwnKeepsTheTimesOfEchoesAndOscillators)
{
    const std::vector<float> click{1};
    const AudioClip::Samples echoed = Synth(1000).Add(click, 0.1f).Echo(0.25f, 0.5f).Samples();
    // The click is at sample 100 and an echo follows every 250 samples at half the level, so the
    // sixth is at 1600 with 1/64. That leaves 7 samples of 1601 that are not zero.
    ASSERT_EQ(echoed.size(), 1601U) << "six echoes are loud enough to keep";
    EXPECT_FLOAT_EQ(echoed[100], 1);
    EXPECT_FLOAT_EQ(echoed[350], 0.5f);
    EXPECT_FLOAT_EQ(echoed[1600], 1 / 64.f);
    EXPECT_EQ(std::ranges::count(echoed, 0.f), 1594);

    Oscillator quarter(Waveform::Sine, 1000);
    // 250 Hz at a rate of 1000 moves a quarter of a cycle per sample, and each call returns the
    // value before it moves on.
    for (const float expected : {0.f, 1.f, 0.f, -1.f, 0.f})
        EXPECT_NEAR(quarter.Next(250), expected, 1e-5f);
    EXPECT_EQ(Synth::Loop(2, 1000).Samples().size(), 2000U);
}

TEST(SynthTest, TheRationalCurveLeavesFullScaleUnreached)
{
    // The expected values follow x / (1 + |x|), with x multiplied by the drive first: -3 gives
    // -3/4, and 0.5 at drive 2 gives 1/2.
    EXPECT_FLOAT_EQ(Synth::Clip(1, 1, Clipping::Rational), 0.5f);
    EXPECT_FLOAT_EQ(Synth::Clip(-3, 1, Clipping::Rational), -0.75f);
    EXPECT_FLOAT_EQ(Synth::Clip(0.5f, 2, Clipping::Rational), 0.5f) << "the drive bends before the curve";
    // Plain tanh(3) is about 0.995, so the curve has to be scaled to bring 1 back to 1.
    EXPECT_FLOAT_EQ(Synth::Clip(1, 3, Clipping::Tanh), 1) << "while tanh keeps full scale full";
    const std::vector<float> loud{1e6f, -1e6f};
    const AudioClip::Samples clipped = Synth().Add(loud, 0).Saturate(1, Clipping::Rational).Samples();
    for (const float value : clipped)
        EXPECT_LT(std::abs(value), 1);
}

} // namespace
