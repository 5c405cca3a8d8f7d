#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// A wave that keeps its phase from one sample to the next, so that its frequency may change at any sample without a
/// click. The same calls always give the same samples.
class Oscillator {
public:
    /// Samples at the rate in hertz, starting at phase 0.
    explicit Oscillator(Waveform wave, int sampleRate = AudioClip::SampleRate);

    /// The wave at its phase, then a step on at the frequency in hertz.
    float Next(float frequency);

    /// A wave other than noise at a phase in [0, 1), from -1 to 1. A step above 0 (the phase that one sample moves)
    /// rounds off the square's and saw's jumps over that width, which would otherwise alias into a harsh whine.
    static float Shape(Waveform wave, float phase, float step = 0);

private:
    Waveform wave;
    float sampleSeconds;
    float phase = 0;
    RandomStream noise{1};
};

} // namespace Engine
