/*
 * Renders tones into samples and mixes them into one buffer, which grows with each sound or, for a
 * loop, keeps its length and wraps. A tone is rendered on its own and then mixed in like any
 * finished sound, and echoes are copies of the mix laid over it in the same way. Echo, saturation
 * and normalising work on what has been added so far, so their place among the calls changes the
 * result.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// In the order of Waveform, since Tone::Read casts an index into this straight to that enum.
constexpr std::array<std::string_view, 5> WaveNames{"sine", "triangle", "square", "saw", "noise"};
/// Echoes are followed until they are this faint.
constexpr float Inaudible = 0.01f;

std::size_t ToSamples(float seconds, int rate)
{
    return static_cast<std::size_t>(std::max(0, RoundToInt(static_cast<double>(seconds) * rate)));
}

/// What a value is multiplied by at each of so many samples to get from one end to the other; 1 without an end.
float GlideFactor(float from, float to, std::size_t count)
{
    // From 100 to 400 over 2 samples the factor is 4^(1/2) = 2: the samples get 100 and 200, and
    // 400 would come just after the last.
    return from > 0 && to > 0 ? std::pow(to / from, 1.f / static_cast<float>(count)) : 1;
}

/// The simplest low-pass filter.
struct OnePole {
    float Filter(float input, float cutoff, float sampleSeconds)
    {
        // The level moves by the share angle / (angle + 1) of its distance to the input. For a
        // cut-off above 0 that stays below 1, so the level cannot overshoot.
        const float angle = 2 * Pi * cutoff * sampleSeconds;
        return level += (input - level) * angle / (angle + 1);
    }

    float level = 0;
};

AudioClip::Samples Render(const Tone& tone, int rate)
{
    const float sampleSeconds = 1.f / static_cast<float>(rate);
    AudioClip::Samples samples(ToSamples(tone.duration, rate));
    const float glide = GlideFactor(tone.frequency, tone.endFrequency, samples.size());
    const float sweep = GlideFactor(tone.lowPass, tone.endLowPass, samples.size());
    // The factor for one sample; over a second the factors multiply up to e^-decay.
    const float fade = std::exp(-tone.decay * sampleSeconds);
    Oscillator oscillator(tone.wave, rate), vibrato(Waveform::Sine, rate);
    OnePole firstLowPass, secondLowPass, rumble;
    float frequency = tone.frequency, cutoff = tone.lowPass, level = tone.volume;

    // Once the decay has made the tone inaudible the rest is left silent, which saves the work on
    // a long tail.
    for (std::size_t i = 0; i < samples.size() && std::abs(level) > 1e-5f; ++i) {
        const float wobble = tone.vibratoDepth != 0 ? vibrato.Next(tone.vibratoRate) * tone.vibratoDepth : 0;
        float value = oscillator.Next(frequency * (1 + wobble));
        // Two poles in a row cut more steeply than one.
        if (cutoff > 0)
            value = secondLowPass.Filter(firstLowPass.Filter(value, cutoff, sampleSeconds), cutoff, sampleSeconds);
        // What a low-pass lets through is taken away, which leaves the highs.
        if (tone.highPass > 0)
            value -= rumble.Filter(value, tone.highPass, sampleSeconds);

        const float time = static_cast<float>(i) * sampleSeconds;
        // The divisors are at least one sample long, so an attack or release of 0 does not divide
        // by zero. Halfway through the attack the rise is 0.5; the smallest of rise, fall and 1
        // counts, so a tone too short for both ramps still ends softly.
        const float rise = time / std::max(tone.attack, sampleSeconds);
        const float fall = (tone.duration - time) / std::max(tone.release, sampleSeconds);
        samples[i] = value * level * std::min({rise, fall, 1.f});
        frequency *= glide;
        cutoff *= sweep;
        // The decay waits until the attack is over, so that a slow attack still reaches the full
        // volume.
        level *= rise < 1 ? 1 : fade;
    }
    return samples;
}

} // namespace

Tone Tone::Read(const AssetNode& node)
{
    node.AllowOnly({"wave", "start", "duration", "volume", "note", "frequency", "endFrequency", "attack", "decay",
                    "release", "lowPass", "endLowPass", "highPass", "vibratoRate", "vibratoDepth"});
    Tone tone;
    if (const auto wave = node.Find("wave"))
        tone.wave = static_cast<Waveform>(wave->IndexIn(WaveNames));
    if (const auto note = node.Find("note")) {
        const auto frequency = Synth::NoteFrequency(note->As<std::string>());
        if (!frequency)
            note->Fail("is not a note such as \"C#4\"");
        tone.frequency = *frequency;
    }
    // The note has been read by now, so a "frequency" given beside it wins.
    node.Read("start", tone.start);
    node.Read("duration", tone.duration);
    node.Read("volume", tone.volume);
    node.Read("frequency", tone.frequency);
    node.Read("endFrequency", tone.endFrequency);
    node.Read("attack", tone.attack);
    node.Read("decay", tone.decay);
    node.Read("release", tone.release);
    node.Read("lowPass", tone.lowPass);
    node.Read("endLowPass", tone.endLowPass);
    node.Read("highPass", tone.highPass);
    node.Read("vibratoRate", tone.vibratoRate);
    node.Read("vibratoDepth", tone.vibratoDepth);
    return tone;
}

Synth::Synth(int sampleRate) : rate(std::max(sampleRate, 1)) {}

Synth Synth::Loop(float seconds, int sampleRate)
{
    Synth synth(sampleRate);
    // At least one sample, because Add takes positions modulo the length.
    synth.samples.resize(std::max<std::size_t>(1, ToSamples(seconds, synth.rate)));
    synth.looping = true;
    return synth;
}

std::optional<float> Synth::NoteFrequency(std::string_view note)
{
    // A letter's index is its semitones above C, with spaces holding the places of the sharps: D
    // is 2, E is 4, F is 5 and A is 9.
    constexpr std::string_view semitones = "C D EF G A B";
    if (note.size() < 2 || note[0] == ' ' || semitones.find(note[0]) == std::string_view::npos)
        return std::nullopt;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = ParseInteger(note.substr(accidental == 0 ? 1 : 2));
    if (!octave)
        return std::nullopt;
    // A4 comes to 9 - 9 + 0 = 0. C#4 comes to 0 + 1 - 9 = -8, which gives 440 * 2^(-8/12), about
    // 277 hertz.
    const float aboveA4 =
        static_cast<float>(semitones.find(note[0])) + accidental - 9 + 12 * (static_cast<float>(*octave) - 4);
    return 440 * std::exp2(aboveA4 / 12);
}

Synth& Synth::Add(const Tone& tone)
{
    return Add(Render(tone, rate), tone.start);
}

Synth& Synth::Add(std::span<const float> sound, float start, float volume)
{
    // A loop wraps a late start back into its length; any other sound grows first, so that the
    // wrap in the mixing below can come only after the last sample.
    std::size_t at = ToSamples(start, rate);
    if (looping)
        at %= samples.size();
    else
        samples.resize(std::max(samples.size(), at + sound.size()));

    for (const float value : sound) {
        samples[at] += value * volume;
        if (++at == samples.size())
            at = 0;
    }
    return *this;
}

Synth& Synth::Echo(float delay, float feedback)
{
    // A copy, because Add writes to the samples, and may reallocate them, while it reads its
    // input.
    const AudioClip::Samples dry = samples;
    // The cap makes the volumes shrink, so that the loop ends. A feedback of 0.5 gives six echoes,
    // the last at about 0.016.
    feedback = std::min(feedback, 0.9f);
    float start = delay;
    for (float volume = feedback; volume > Inaudible; volume *= feedback, start += delay)
        Add(dry, start, volume);
    return *this;
}

Synth& Synth::Saturate(float drive, Clipping curve)
{
    // A drive of 0 would make the tanh curve divide by zero.
    if (drive > 0)
        for (float& value : samples)
            value = Clip(value, drive, curve);
    return *this;
}

float Synth::Clip(float value, float drive, Clipping curve)
{
    const float driven = value * drive;
    // At a drive of 2, a sample of 0.5 becomes about 0.79 by tanh and 0.5 by the rational curve.
    return curve == Clipping::Tanh ? std::tanh(driven) / std::tanh(drive) : driven / (std::abs(driven) + 1);
}

Synth& Synth::Normalize(float peak)
{
    float loudest = 0;
    for (const float value : samples)
        loudest = std::max(loudest, std::abs(value));
    // Silence has no loudest sample to scale by and stays as it is.
    if (loudest > 0)
        for (float& value : samples)
            value *= peak / loudest;
    return *this;
}

} // namespace Engine
