/*
 * Makes a wave one sample at a time by shaping a running phase, which moves on by the share of a
 * cycle that a sample covers; noise is drawn from a random stream instead.
 */
#include "engine/audio/Oscillator.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The correction that rounds off a jump from 1 to -1 at phase 0, over a step to either side.
float SmoothedJump(float phase, float step)
{
    // At phase 0 this is -1 and just below phase 1 it nears 1, so the saw meets itself at 0 from
    // both sides.
    if (phase < step)
        return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step)
        return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

} // namespace

Oscillator::Oscillator(Waveform wave, int sampleRate)
    : wave(wave), sampleSeconds(1.f / static_cast<float>(std::max(sampleRate, 1)))
{
}

float Oscillator::Next(float frequency)
{
    // At most half a cycle, so that one subtraction below is enough to wrap the phase.
    const float step = Clamp(frequency * sampleSeconds, 0.f, 0.5f);
    const float value = wave == Waveform::Noise ? noise.Range(-1.f, 1.f) : Shape(wave, phase, step);
    phase += step;
    phase -= phase >= 1 ? 1 : 0;
    return value;
}

float Oscillator::Shape(Waveform wave, float phase, float step)
{
    // The square also jumps at 0.5, which is where this phase wraps.
    const float opposite = phase + (phase < 0.5f ? 0.5f : -0.5f);
    switch (wave) {
    case Waveform::Sine:
        return std::sin(2 * Pi * phase);
    case Waveform::Triangle:
        return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Square:
        return (phase < 0.5f ? 1 : -1) + SmoothedJump(phase, step) - SmoothedJump(opposite, step);
    case Waveform::Saw:
        return 2 * phase - 1 - SmoothedJump(phase, step);
    case Waveform::Noise:
        break;
    }
    return 0;
}

} // namespace Engine
