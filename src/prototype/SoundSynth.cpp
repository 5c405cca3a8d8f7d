#include "prototype/SoundSynth.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShotSound.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Prototype::SoundSynth {

namespace {

constexpr float TwoPi = 2 * Pi;
constexpr int DeviceRate = 44100;

constexpr std::array<float, 4> AnthemRoots{220, 174.61f, 196, 164.81f};
constexpr std::array<int, 16> AnthemMelody{7, 6, 7, 2, 7, 6, 7, 4, 7, 6, 7, 2, 9, 7, 6, 4};
constexpr std::array<float, 3> MinorTriad{1, 1.1892071f, 1.4983071f};
constexpr std::array<float, 4> AmbientChord{220, 261.63f, 329.63f, 440};
constexpr std::array<float, 8> AmbientBells{440, 523.25f, 659.25f, 880, 659.25f, 523.25f, 493.88f, 440};

/// Ties go to even; a clip has at least one sample.
std::size_t SampleCount(float seconds)
{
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
    std::size_t echoDelay;
};

AudioClip::Samples RenderAnthem(const Anthem80sParams& p, const AnthemVoice& voice, int sampleRate)
{
    const float rate = static_cast<float>(sampleRate);
    const float beat = 60 / std::max(p.bpm, 1.f);
    const float bar = 4 * beat;
    const float step = beat / 4;
    const int bars = std::max(p.bars, 1);
    AudioClip::Samples samples(SampleCount(bar * static_cast<float>(p.bars) * rate));
    const float L = voice.noteLength;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const int barIndex = std::clamp(static_cast<int>(std::floor(t / bar)), 0, bars - 1);
        const float u = t - bar * static_cast<float>(barIndex);
        const float root = AnthemRoots[static_cast<std::size_t>(barIndex % 4)] * voice.transpose;

        const auto stepIndex = static_cast<int>(std::floor(u / step));
        const float q = (u - step * static_cast<float>(stepIndex)) / step;
        const float lead =
            root * std::pow(2.f, static_cast<float>(AnthemMelody[static_cast<std::size_t>(stepIndex % 16)]) / 12);
        const float envelope = (1 - std::exp(-80 * std::min(q, L))) *
                               std::exp(-18 * std::clamp((q - L) / std::max(1 - L, 0.0001f), 0.f, 1.f));
        const float leadSample = 0.5f * (SawWave(t * lead) + SawWave(t * lead * voice.detune)) * p.leadLevel * envelope;

        float pad = 0;
        for (const float interval : MinorTriad)
            pad += std::sin(t * voice.padRegister * root * interval * TwoPi * 0.5f);
        pad = pad / static_cast<float>(MinorTriad.size()) *
              ((std::sin(t * 3.7699115f) * 0.5f + 0.5f) * 0.2f + p.padLevel);

        const float beatEnvelope = std::exp(-8 * (u - beat * std::floor(u / beat)) / beat);
        const float bass = std::sin(t * voice.bassRegister * root * TwoPi) * beatEnvelope * p.bassLevel;

        float value = pad + leadSample + bass;
        if (voice.echoDelay > 0 && i >= voice.echoDelay)
            value += p.echoMix * samples[i - voice.echoDelay];
        samples[i] = SoftClip(value);
    }
    return samples;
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
    AudioClip::Samples samples(SampleCount(rate * durationSec));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float attack = attackSec <= 0 ? 1 : std::clamp(t / attackSec, 0.f, 1.f);
        const float envelope = std::exp(-decayCurve * t / decayLength);
        float sum = 0;
        for (std::size_t j = 0; j < frequencies.size(); ++j)
            sum += std::sin(t * (1 + 0.003f * static_cast<float>(j)) * frequencies[j] * TwoPi);
        samples[i] = envelope * attack * (sum / static_cast<float>(frequencies.size())) * 0.8f;
    }
    return MakeClip(std::move(samples), sampleRate, "ChimeSynth");
}

void PlayChimeAt(Vec3 position, const std::vector<float>& freqs, float duration, float volume)
{
    PlayClip(position, CreateChime(freqs, duration, DeviceRate, 0.01f, 3), volume, 0);
}

void PlayLootChime(Vec3 position, int tier)
{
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
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float slow = std::sin(t * 2.1991148f);
        const float swell = std::sin(t * Pi);
        float pad = 0;
        for (const float note : AmbientChord)
            pad += std::sin(t * (slow * 0.003f + 1) * note * TwoPi);
        pad /= static_cast<float>(AmbientChord.size());
        const float beatIndex = std::floor(t / beat);
        const float bellEnvelope = std::exp(-6 * (t - beat * beatIndex) / beat);
        const float bellNote = AmbientBells[static_cast<std::size_t>(static_cast<long long>(beatIndex) % 8)];
        const float bell = std::sin(t * bellNote * TwoPi);
        samples[i] = SoftClip(((swell * 0.5f + 0.5f) * 0.15f + 0.28f) * pad + bellEnvelope * 0.18f * bell);
    }
    return MakeClip(std::move(samples), sampleRate, "AmbientLoopSynth");
}

Ref<AudioSource> PlayAmbientLoop(float bpm, int bars, float volume)
{
    return PlayLoop(CreateAmbientLoop(bpm, bars, DeviceRate), volume, "AmbientMusic");
}

void StopAmbientLoop(const Ref<AudioSource>& src)
{
    if (!src)
        return;
    src->Stop();
    src->Object().Destroy();
}

AudioClipPtr CreateAnthemLoop80s(const Anthem80sParams& p, int sampleRate)
{
    const AnthemVoice voice{.transpose = std::pow(2.f, static_cast<float>(p.rootTransposeSemis) / 12),
                            .padRegister = std::pow(2.f, static_cast<float>(p.padOctaveOffset)),
                            .bassRegister = std::pow(2.f, static_cast<float>(p.bassOctaveOffset)),
                            .detune = std::pow(2.f, p.leadDetuneCents / 1200),
                            .noteLength = p.leadNoteLength01 <= 0 ? 0.001f : std::clamp(p.leadNoteLength01, 0.f, 1.f),
                            .echoDelay = SampleCount(p.echoDelaySec * static_cast<float>(sampleRate))};
    return MakeClip(RenderAnthem(p, voice, sampleRate), sampleRate, "Anthem80sSynthCustom");
}

AudioClipPtr CreateAnthemLoop80s(float bpm, int bars, int sampleRate)
{
    Anthem80sParams p = Anthem80sParams::Default();
    p.bpm = bpm;
    p.bars = bars;
    // The fixed sound has the pad an octave higher than the defaults, and no floor under the echo's delay.
    const AnthemVoice voice{.transpose = 1,
                            .padRegister = 1,
                            .bassRegister = 0.5f,
                            .detune = 1.003f,
                            .noteLength = 0.4f,
                            .echoDelay =
                                static_cast<std::size_t>(RoundHalfEven(0.28f * static_cast<float>(sampleRate)))};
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
    AudioClipPtr clip = CreateAnthemLoop80s(p, DeviceRate);
    if (!src) {
        src = PlayAnthemLoop80s(p, volume);
        return;
    }
    src->Stop();
    src->clip = std::move(clip);
    src->loop = true;
    src->volume = std::clamp(volume, 0.f, 1.f);
    src->spatial = false;
    if (!src->IsActiveAndEnabled()) {
        src->SetEnabled(true);
        src->Object().SetActive(true);
    }
    src->Play();
}

float SoftClip(float x)
{
    return x / (std::abs(x) + 1);
}

float SawWave(float freqTimesTime)
{
    return 2 * (freqTimesTime - std::floor(freqTimesTime)) - 1;
}

} // namespace Vardello::Prototype::SoundSynth
