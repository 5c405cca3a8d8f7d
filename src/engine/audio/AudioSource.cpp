/*
 * Starts and stops a component's sounds through the global Mixer, but times its own clip by the
 * unscaled clock, so that IsPlaying answers alike with or without a device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::Play()
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // Kept apart from the public field, which may change while this clip still runs.
    playing = clip;
    startTime = Time::PreciseNow(Clock::Unscaled);
    Mixer& mixer = Global<Mixer>();
    // Without this the earlier run would sound on under the new one.
    mixer.Stop(*this, Mixer::Role::Clip);
    mixer.Start(*this, clip, Mixer::Role::Clip, 1);
    OnPlayed.Raise(*clip, 1);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale)
{
    if (!oneShot || !IsActiveAndEnabled())
        return;
    Global<Mixer>().Start(*this, oneShot, Mixer::Role::OneShot, volumeScale);
    OnPlayed.Raise(*oneShot, volumeScale);
}

void AudioSource::Stop()
{
    playing.reset();
    Mixer& mixer = Global<Mixer>();
    mixer.Stop(*this, Mixer::Role::Clip);
    mixer.Stop(*this, Mixer::Role::OneShot);
}

bool AudioSource::IsPlaying() const
{
    // Pitch shortens the run: at 2, a clip of 3 seconds ends after 1.5.
    return playing && (loop || (Time::PreciseNow(Clock::Unscaled) - startTime) * pitch < playing->Length());
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace Engine
