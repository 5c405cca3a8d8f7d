/*
 * Synthesises the sandbox's chimes and music as sample buffers and plays them. The Create
 * functions compute a clip sample by sample from oscillators and envelopes. The chime players hand
 * such a clip to PlayClip as a one-shot sound, the music players to PlayLoop as a looping source
 * kept across scenes. Both anthem variants share RenderAnthem and differ in the AnthemVoice they
 * pass. Whoever starts a loop keeps its source and ends it with StopAmbientLoop.
 */
#include "prototype/SoundSynth.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShotSound.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Prototype::SoundSynth {

namespace {

constexpr int DeviceRate = 44100;

constexpr std::array<float, 4> AnthemRoots{220, 174.61f, 196, 164.81f};
// Semitones above the bar's root, one per sixteenth: 7 over 220 is 220 * 2^(7/12), about 329.6 Hz.
constexpr std::array<int, 16> AnthemMelody{7, 6, 7, 2, 7, 6, 7, 4, 7, 6, 7, 2, 9, 7, 6, 4};
constexpr std::array<float, 3> MinorTriad{1, 1.1892071f, 1.4983071f};
constexpr std::array<float, 4> AmbientChord{220, 261.63f, 329.63f, 440};
constexpr std::array<float, 8> AmbientBells{440, 523.25f, 659.25f, 880, 659.25f, 523.25f, 493.88f, 440};

/// Ties go to even; a clip has at least one sample.
std::size_t SampleCount(float seconds)
{
    // The argument is a sample count already: 0.45 s at 44100 arrives as 19845. Zero and negative
    // lengths become one sample.
    return static_cast<std::size_t>(std::max(1.0, RoundHalfEven(seconds)));
}

AudioClipPtr MakeClip(AudioClip::Samples samples, int sampleRate, std::string name)
{
    return std::make_shared<AudioClip>(std::move(samples), sampleRate, std::move(name));
}

/// How the fixed variant of the anthem differs from the parameterised one.
struct AnthemVoice {
    float transpose;
    float padRegister;
    float bassRegister;
    float detune;
    float noteLength;
    float echoDelaySeconds;
};

/// The voices summed, echoed and soft-clipped as a whole, at their own length: the echo of a loop's end is cut there.
AudioClip::Samples Clipped(const AudioClip::Samples& dry, int sampleRate, float echoDelay = 0, float echoMix = 0)
{
    Synth mix(sampleRate);
    mix.Add(dry, 0);
    if (echoMix > 0)
        mix.Echo(std::max(echoDelay, 1.f / static_cast<float>(sampleRate)), echoMix);
    // Clipped after the echo, because the added copies can push the sum beyond full scale.
    AudioClip::Samples samples = mix.Saturate(1, Clipping::Rational).Samples();
    samples.resize(dry.size());
    return samples;
}

// Sums three voices for each sample: a lead of two saws in sixteenths, a slowly swelling chord and
// a bass struck on each beat. At 120 bpm a beat is 0.5 s, a bar 2 s and a step 0.125 s, so four
// bars take 352800 samples at 44100.
AudioClip::Samples RenderAnthem(const Anthem80sParams& p, const AnthemVoice& voice, int sampleRate)
{
    const float rate = static_cast<float>(sampleRate);
    const float beat = 60 / std::max(p.bpm, 1.f);
    const float bar = 4 * beat;
    const float step = beat / 4;
    // At least 1, so that the clamp of the bar index below has a valid range; the length itself
    // follows p.bars, and 0 bars give one sample.
    const int bars = std::max(p.bars, 1);
    AudioClip::Samples samples(SampleCount(bar * static_cast<float>(p.bars) * rate));
    // Made outside the loop, one for each voice: Next takes just a frequency, so the phase has to
    // carry over from sample to sample.
    Oscillator lead(Waveform::Saw, sampleRate), detunedLead(Waveform::Saw, sampleRate);
    Oscillator bass(Waveform::Sine, sampleRate), padSwell(Waveform::Sine, sampleRate);
    std::array<Oscillator, MinorTriad.size()> pad{Oscillator(Waveform::Sine, sampleRate),
                                                  Oscillator(Waveform::Sine, sampleRate),
                                                  Oscillator(Waveform::Sine, sampleRate)};
    const float L = voice.noteLength;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // At 120 bpm, t = 2.3 lies in bar 1 with u = 0.3, step 2 and q = 0.4. The root there is
        // 174.61 without transposition, and the melody's 7 makes it about 261.6 Hz.
        const int barIndex = std::clamp(static_cast<int>(std::floor(t / bar)), 0, bars - 1);
        const float u = t - bar * static_cast<float>(barIndex);
        const float root = AnthemRoots[static_cast<std::size_t>(barIndex % 4)] * voice.transpose;

        const auto stepIndex = static_cast<int>(std::floor(u / step));
        const float q = (u - step * static_cast<float>(stepIndex)) / step;
        const float note =
            root * std::pow(2.f, static_cast<float>(AnthemMelody[static_cast<std::size_t>(stepIndex % 16)]) / 12);
        // With L = 0.4 it rises to 98 % within the first twentieth of the step, holds until L,
        // then falls to e^-18 by the step's end, so the next note starts from near silence. The
        // lower bound on 1 - L avoids a division by zero when L is 1.
        const float envelope = (1 - std::exp(-80 * std::min(q, L))) *
                               std::exp(-18 * std::clamp((q - L) / std::max(1 - L, 0.0001f), 0.f, 1.f));
        const float leadSample =
            0.5f * (lead.Next(note) + detunedLead.Next(note * voice.detune)) * p.leadLevel * envelope;

        float chord = 0;
        for (std::size_t j = 0; j < pad.size(); ++j)
            chord += pad[j].Next(voice.padRegister * root * MinorTriad[j] * 0.5f);
        // The average of the three notes, swelling at 0.6 Hz between padLevel and padLevel + 0.2.
        chord = chord / static_cast<float>(pad.size()) * ((padSwell.Next(0.6f) * 0.5f + 0.5f) * 0.2f + p.padLevel);

        // Back to 1 at each beat and down to e^-8 before the next, so the bass sounds four times a
        // bar.
        const float beatEnvelope = std::exp(-8 * (u - beat * std::floor(u / beat)) / beat);
        samples[i] = chord + leadSample + bass.Next(voice.bassRegister * root) * beatEnvelope * p.bassLevel;
    }
    return Clipped(samples, sampleRate, voice.echoDelaySeconds, p.echoMix);
}

Ref<AudioSource> PlayLoop(AudioClipPtr clip, float volume, std::string objectName)
{
    SceneObject& object = SceneObject::Create(std::move(objectName));
    Scenes::KeepAcrossScenes(object);
    AudioSource& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = std::clamp(volume, 0.f, 1.f);
    source.spatial = false;
    source.Play();
    return source;
}

} // namespace

Anthem80sParams Anthem80sParams::Default()
{
    return {.bpm = 118,
            .bars = 4,
            .rootTransposeSemis = 0,
            .padOctaveOffset = -1,
            .bassOctaveOffset = -1,
            .leadLevel = 0.45f,
            .padLevel = 0.28f,
            .bassLevel = 0.22f,
            .echoDelaySec = 0.28f,
            .echoMix = 0.3f,
            .leadDetuneCents = 3,
            .leadNoteLength01 = 0.4f};
}

AudioClipPtr CreateChime(const std::vector<float>& frequenciesHz, float durationSec, int sampleRate, float attackSec,
                         float decayCurve)
{
    const std::vector<float> frequencies = frequenciesHz.empty() ? std::vector<float>{880} : frequenciesHz;
    const float rate = static_cast<float>(sampleRate);
    const float decayLength = std::max(durationSec, 0.001f);
    // Each partial a touch sharper than the one before, so that they shimmer against each other.
    std::vector<float> partials;
    for (std::size_t j = 0; j < frequencies.size(); ++j)
        partials.push_back((1 + 0.003f * static_cast<float>(j)) * frequencies[j]);
    std::vector<Oscillator> voices(partials.size(), Oscillator(Waveform::Sine, sampleRate));
    AudioClip::Samples samples(SampleCount(rate * durationSec));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // Without an attack the chime starts at full level, which also avoids dividing by zero;
        // with 0.01 s at 44100 the ramp takes 441 samples.
        const float attack = attackSec <= 0 ? 1 : std::clamp(t / attackSec, 0.f, 1.f);
        // At the end of the duration exp(-decayCurve) is left: with a curve of 3 about 5 %.
        const float envelope = std::exp(-decayCurve * t / decayLength);
        float sum = 0;
        for (std::size_t j = 0; j < voices.size(); ++j)
            sum += voices[j].Next(partials[j]);
        // The average keeps the sum within one voice's range however many partials there are, and
        // 0.8 leaves some headroom, as no clipping follows.
        samples[i] = envelope * attack * (sum / static_cast<float>(voices.size())) * 0.8f;
    }
    return MakeClip(std::move(samples), sampleRate, "ChimeSynth");
}

void PlayChimeAt(Vec3 position, const std::vector<float>& freqs, float duration, float volume)
{
    PlayClip(position, CreateChime(freqs, duration, DeviceRate, 0.01f, 3), volume, 0);
}

void PlayLootChime(Vec3 position, int tier)
{
    // Tiers below 2, negative ones included, take 784 and tiers above 3 take 1046.5; the chord
    // adds 1.25 and 1.5 times the base.
    const float base = tier < 2 ? 784 : tier == 2 ? 880 : tier == 3 ? 988 : 1046.5f;
    PlayClip(position, CreateChime({base, 1.25f * base, 1.5f * base}, 0.45f, DeviceRate, 0.01f, 3), 1, 0);
}

void PlayClip(Vec3 position, AudioClipPtr clip, float volume, float spatialBlend)
{
    if (!clip)
        return;
    // The engine's sounds are either flat or heard from their place, with a linear roll-off from 2 to 50.
    OneShotSound::Play(std::move(clip), {.volume = std::clamp(volume, 0.f, 1.f),
                                         .spatial = std::clamp(spatialBlend, 0.f, 1.f) > 0,
                                         .position = position});
    if (!Audio::HasListener())
        Log::Warning("[SoundSynth] No audio listener was found in the scene; add one to the main camera.");
}

AudioClipPtr CreateAmbientLoop(float bpm, int bars, int sampleRate)
{
    const float rate = static_cast<float>(sampleRate);
    const float beat = 60 / std::max(bpm, 1.f);
    AudioClip::Samples samples(SampleCount(beat * static_cast<float>(bars) * 4 * rate));
    Oscillator drift(Waveform::Sine, sampleRate), swell(Waveform::Sine, sampleRate), bell(Waveform::Sine, sampleRate);
    std::vector<Oscillator> chord(AmbientChord.size(), Oscillator(Waveform::Sine, sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The chord's pitch wavers by 0.3 % at 0.35 Hz, and its level swells at 0.5 Hz.
        const float waver = 1 + 0.003f * drift.Next(0.35f);
        float pad = 0;
        for (std::size_t j = 0; j < chord.size(); ++j)
            pad += chord[j].Next(waver * AmbientChord[j]);
        pad /= static_cast<float>(chord.size());
        const float beatIndex = std::floor(t / beat);
        const float bellEnvelope = std::exp(-6 * (t - beat * beatIndex) / beat);
        // One bell note a beat, so the tune repeats after eight beats, or two bars.
        const float bellNote = AmbientBells[static_cast<std::size_t>(static_cast<long long>(beatIndex) % 8)];
        samples[i] =
            ((swell.Next(0.5f) * 0.5f + 0.5f) * 0.15f + 0.28f) * pad + bellEnvelope * 0.18f * bell.Next(bellNote);
    }
    return MakeClip(Clipped(samples, sampleRate), sampleRate, "AmbientLoopSynth");
}

Ref<AudioSource> PlayAmbientLoop(float bpm, int bars, float volume)
{
    return PlayLoop(CreateAmbientLoop(bpm, bars, DeviceRate), volume, "AmbientMusic");
}

// Ends any loop that PlayLoop made, the anthem too. The caller's reference is not cleared, so the
// caller has to drop it, as SoundManager does.
void StopAmbientLoop(const Ref<AudioSource>& src)
{
    if (!src)
        return;
    src->Stop();
    src->Object().Destroy();
}

AudioClipPtr CreateAnthemLoop80s(const Anthem80sParams& p, int sampleRate)
{
    // Turns musical steps into factors: 12 semitones give 2, an octave offset of -1 gives 0.5 and
    // 3 cents about 1.0017.
    const AnthemVoice voice{.transpose = std::pow(2.f, static_cast<float>(p.rootTransposeSemis) / 12),
                            .padRegister = std::pow(2.f, static_cast<float>(p.padOctaveOffset)),
                            .bassRegister = std::pow(2.f, static_cast<float>(p.bassOctaveOffset)),
                            .detune = std::pow(2.f, p.leadDetuneCents / 1200),
                            .noteLength = p.leadNoteLength01 <= 0 ? 0.001f : std::clamp(p.leadNoteLength01, 0.f, 1.f),
                            .echoDelaySeconds = p.echoDelaySec};
    return MakeClip(RenderAnthem(p, voice, sampleRate), sampleRate, "Anthem80sSynthCustom");
}

AudioClipPtr CreateAnthemLoop80s(float bpm, int bars, int sampleRate)
{
    // RenderAnthem takes just the levels, the echo mix, the tempo and the bars from p; pitch, note
    // length and echo delay come from the voice.
    Anthem80sParams p = Anthem80sParams::Default();
    p.bpm = bpm;
    p.bars = bars;
    // The fixed sound has the pad an octave higher than the defaults.
    const AnthemVoice voice{.transpose = 1,
                            .padRegister = 1,
                            .bassRegister = 0.5f,
                            .detune = 1.003f,
                            .noteLength = 0.4f,
                            .echoDelaySeconds = 0.28f};
    return MakeClip(RenderAnthem(p, voice, sampleRate), sampleRate, "Anthem80sSynth");
}

Ref<AudioSource> PlayAnthemLoop80s(const Anthem80sParams& p, float volume)
{
    return PlayLoop(CreateAnthemLoop80s(p, DeviceRate), volume, "AnthemMusic80s");
}

Ref<AudioSource> PlayAnthemLoop80s(float bpm, int bars, float volume)
{
    return PlayLoop(CreateAnthemLoop80s(bpm, bars, DeviceRate), volume, "AnthemMusic80s");
}

void RestartAnthemLoop80s(Ref<AudioSource>& src, const Anthem80sParams& p, float volume)
{
    // Without a source the new one renders the clip itself: rendering it here too would cost a second render.
    if (!src) {
        src = PlayAnthemLoop80s(p, volume);
        return;
    }
    // The source and its object are kept and just get a new clip, so references held elsewhere
    // stay valid.
    src->Stop();
    src->clip = CreateAnthemLoop80s(p, DeviceRate);
    src->loop = true;
    src->volume = std::clamp(volume, 0.f, 1.f);
    src->spatial = false;
    // Both are switched on before Play, so a source that was disabled is started again too.
    if (!src->IsActiveAndEnabled()) {
        src->SetEnabled(true);
        src->Object().SetActive(true);
    }
    src->Play();
}

float SoftClip(float x)
{
    return Synth::Clip(x, 1, Clipping::Rational);
}

float SawWave(float freqTimesTime)
{
    // The fraction is the phase, also below zero: -0.25 minus its floor of -1 is 0.75.
    return Oscillator::Shape(Waveform::Saw, freqTimesTime - std::floor(freqTimesTime));
}

} // namespace Vardello::Prototype::SoundSynth
