#include "engine/audio/AudioClip.h"

namespace Engine {

float AudioClip::Length() const
{
    if (!length)
        length = static_cast<float>(Render().size()) / SampleRate;
    return *length;
}

} // namespace Engine
