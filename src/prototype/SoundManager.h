#pragma once

#include "prototype/SoundSynth.h"

namespace Vardello::Prototype {

/// The sandbox's background music: the synthesised anthem, started when the component is created and stopped when it
/// is destroyed.
class SoundManager final : public Component {
public:
    bool autoStart = true;
    /// Filled with the defaults at creation while its tempo is not positive.
    SoundSynth::Anthem80sParams musicParams;
    /// Clamped to [0, 1] where it is applied.
    float musicVolume = 0.28f;
    /// Whether an edit of the fields while the scene runs renders and restarts the music.
    bool autoRestartOnValidate = true;
    Ref<AudioSource> musicSource;

    /// Plays the music, rendering it when there is no source yet.
    void StartMusic();
    void StopMusic();
    /// Renders the music again from the fields and restarts it.
    void RestartMusic();
    /// For whoever has just edited the fields (the workshop's console): restarts the music if autoRestartOnValidate
    /// is set.
    void OnValidate();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Vardello::Prototype
