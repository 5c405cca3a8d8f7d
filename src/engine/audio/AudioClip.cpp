#include "engine/audio/AudioClip.h"

namespace Engine {

std::span<const float> AudioClip::Data() const
{
    if (!samples)
        samples = make();
    return *samples;
}

} // namespace Engine
