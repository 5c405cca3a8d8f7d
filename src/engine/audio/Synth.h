#pragma once

#include "engine/audio/Oscillator.h"

#include <optional>
#include <string_view>

namespace Engine {

class AssetNode;

/// One layer of a synthesised sound: an oscillator through two filters and an envelope. Times are in seconds.
struct Tone {
    Waveform wave = Waveform::Sine;
    float start = 0;
    float duration = 0.2f;
    float volume = 1;
    /// Hertz. It glides, evenly in pitch, to endFrequency if that is above 0.
    float frequency = 440;
    float endFrequency = 0;
    /// The level rises over the attack, dies away at the decay rate (per second), and fades out over the release.
    float attack = 0.003f;
    float decay = 0;
    float release = 0.02f;
    /// Cut-offs in hertz, 0 for none. The low-pass sweeps to endLowPass if that is above 0.
    float lowPass = 0;
    float endLowPass = 0;
    float highPass = 0;
    /// A wobble of the pitch: its rate in hertz and its depth as a share of the frequency.
    float vibratoRate = 0;
    float vibratoDepth = 0;

    /// Reads an object with any of these fields, the wave in lower case; "note" ("C#4") may stand for "frequency".
    static Tone Read(const AssetNode& node);
};

/// How Synth::Saturate bends loud samples.
enum class Clipping {
    /// tanh, scaled so that full scale stays full scale.
    Tanh,
    /// x / (|x| + 1) of the driven sample: never reaching full scale, and gentler on what is quiet.
    Rational,
};

/// Mixes tones into the samples of a clip. The same calls always give the same samples.
class Synth {
public:
    /// A sound at the clip rate that grows to hold what is added.
    Synth() = default;
    /// The same, at a rate of its own in hertz.
    explicit Synth(int sampleRate);
    /// A seamless loop of that length: what runs past its end comes in at its start.
    static Synth Loop(float seconds, int sampleRate = AudioClip::SampleRate);
    /// The frequency of a note such as "A4", "C#3" or "Eb5"; nothing for any other text.
    static std::optional<float> NoteFrequency(std::string_view note);

    Synth& Add(const Tone& tone);
    /// Mixes in finished samples, which is far cheaper than making a repeated drum or note again.
    Synth& Add(std::span<const float> sound, float start, float volume = 1);
    /// Repeats everything so far after the delay, each time weaker by the feedback, which is below 1.
    Synth& Echo(float delay, float feedback);
    /// Soft clipping, for punch; 1 is gentle and 5 is harsh.
    Synth& Saturate(float drive, Clipping curve = Clipping::Tanh);
    /// One sample through Saturate's curve.
    static float Clip(float value, float drive, Clipping curve);
    /// Scales the sound so that its loudest sample is the peak.
    Synth& Normalize(float peak = 0.9f);

    const AudioClip::Samples& Samples() const { return samples; }
    int SampleRate() const { return rate; }

private:
    AudioClip::Samples samples;
    int rate = AudioClip::SampleRate;
    bool looping = false;
};

} // namespace Engine
