#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

/// How one sound effect is played.
struct SoundEffect {
    float volume = 1;
    float pitch = 1;
    /// Seconds, on the clock below, over which the sound swells from silence to its volume.
    float fadeIn = 0;
    Clock clock = Clock::Unscaled;
    /// A spatial sound fades linearly from full at 2 units to nothing at 50; a flat one is heard alike everywhere.
    bool spatial = true;
    /// Where it is heard from: the followed object while that lives, else the position.
    Vec3 position;
    Ref<SceneObject> follow;
};

/// A sound that plays once on an object of its own, which goes when the sound has ended. Kept across scenes, so that a
/// sound outlives the scene that started it.
class OneShotSound final : public Component {
public:
    static constexpr float MinDistance = 2;
    static constexpr float MaxDistance = 50;
    /// The extra seconds the object lingers after its clip, so that the device's last samples are heard.
    static constexpr float Linger = 0.1f;

    /// Starts the clip on a new object "OneShotAudio"; null, and nothing plays, for a missing clip.
    static OneShotSound* Play(AudioClipPtr clip, const SoundEffect& effect);

    AudioSource& Source() const { return *source; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<AudioSource> source;
    SoundEffect effect;
    float volume = 1;
    double startedAt = 0;
    double endsAt = 0;
};

} // namespace Engine
