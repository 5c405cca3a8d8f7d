/*
 * Wraps ready samples or a function that makes them as one kind of clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace Engine {

AudioClip::AudioClip(Samples samples, int sampleRate, std::string name)
    : AudioClip([samples = std::move(samples)] { return samples; }, sampleRate, std::move(name))
{
}

AudioClip::AudioClip(std::function<Samples()> make, int sampleRate, std::string name)
    : make(std::move(make)), rate(std::max(1, sampleRate)), name(std::move(name))
{
}

float AudioClip::Length() const
{
    // The first call renders the whole clip to count its samples: 48000 at 32000 hertz give 1.5
    // seconds.
    if (!length)
        length = static_cast<float>(static_cast<double>(Render().size()) / rate);
    return *length;
}

} // namespace Engine
