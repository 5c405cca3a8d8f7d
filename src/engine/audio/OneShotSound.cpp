/*
 * Plays a clip on an object of its own, which outlives scene changes and destroys itself when the
 * sound is over. Play sets everything up; later updates move the object and fade the sound in.
 */
#include "engine/audio/OneShotSound.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {

OneShotSound* OneShotSound::Play(AudioClipPtr clip, const SoundEffect& effect)
{
    if (!clip)
        return nullptr;
    SceneObject& object = SceneObject::Create("OneShotAudio");
    Scenes::KeepAcrossScenes(object);
    OneShotSound& sound = object.Add<OneShotSound>();
    sound.effect = effect;
    // Kept as the full volume, because the fade overwrites the source's.
    sound.volume = Clamp01(effect.volume);
    sound.startedAt = Time::PreciseNow(effect.clock);
    // Sound runs on real time whatever clock fades it in.
    sound.endsAt = Time::PreciseNow(Clock::Unscaled) + clip->Length() / std::max(0.01f, effect.pitch) + Linger;

    AudioSource& source = object.Add<AudioSource>();
    sound.source = source;
    source.clip = std::move(clip);
    source.pitch = effect.pitch;
    source.spatial = effect.spatial;
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
    // Sets the place and the faded volume before the first moment is heard; otherwise a sound with
    // a fade would start loud.
    sound.OnLateUpdate();
    source.Play();
    return &sound;
}

void OneShotSound::OnUpdate()
{
    // At pitch 0.5 a clip of 2 seconds lasts 4, plus the linger.
    if (Time::PreciseNow(Clock::Unscaled) >= endsAt)
        Object().Destroy();
}

void OneShotSound::OnLateUpdate()
{
    // The followed object keeps the last place it stood at when it goes.
    if (effect.follow)
        effect.position = effect.follow->Position();
    Object().SetPosition(effect.position);
    const double elapsed = Time::PreciseNow(effect.clock) - startedAt;
    // With a fade of 2 seconds, 0.5 seconds in gives a quarter of the volume.
    const float swell = effect.fadeIn > 0 ? Clamp01(static_cast<float>(elapsed / effect.fadeIn)) : 1;
    if (source)
        source->volume = volume * swell;
}

} // namespace Engine
