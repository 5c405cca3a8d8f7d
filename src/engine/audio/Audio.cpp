/*
 * A thin front for the one global Mixer, so that callers need not include it or OpenAL. The volume
 * and listener set here are only stored; the mixer passes them to the device at its next update.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Audio {

bool OpenDevice()
{
    // A missing device is no error: the mixer ignores later sounds, and the game runs on.
    const bool opened = Global<Mixer>().Open();
    if (!opened)
        Log::Info("There is no sound device, so the game is silent.");
    return opened;
}

bool OpenLoopbackDevice()
{
    return Global<Mixer>().OpenLoopback();
}

std::vector<float> Capture(float seconds)
{
    return Global<Mixer>().Capture(seconds);
}

void Prepare(const std::vector<AudioClipPtr>& clips)
{
    Global<Mixer>().Prepare(clips);
}

int PlayingCount()
{
    return Global<Mixer>().PlayingCount();
}

float MasterVolume()
{
    return Global<Mixer>().masterVolume;
}

void SetMasterVolume(float volume)
{
    Global<Mixer>().masterVolume = Clamp01(volume);
}

void SetListener(SceneObject* listener)
{
    Global<Mixer>().listener = listener;
}

bool HasListener()
{
    return Global<Mixer>().listener;
}

} // namespace Engine::Audio
