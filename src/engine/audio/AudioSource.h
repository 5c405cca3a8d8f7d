#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds: one clip of its own, and any number of one-shots on top. Changes to the fields reach the sounds that
/// are playing within the frame. Switching it off silences it. Sound ignores the time scale.
class AudioSource final : public Component {
public:
    /// What Play plays, and whether it repeats.
    AudioClipPtr clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    /// Hertz above which the sound is muffled; 0 for none.
    float lowPassCutoff = 0;
    /// A spatial source is heard from its object: in full within minDistance, fading to nothing at maxDistance.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 30;

    /// Raised for each sound that is started, with its volume scale, also when there is no sound device.
    Event<const AudioClip&, float> OnPlayed;

    /// Starts the clip from its beginning.
    void Play();
    /// Plays a clip once, at the source's volume times the scale.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip that Play started is still running, heard or not.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioClipPtr playing;
    double startTime = 0;
};

} // namespace Engine
