#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"
#include "world/sound/SoundNames.h"

#include <map>
#include <optional>

namespace Engine {
class AudioSource;
}

namespace Vardello::Sound {

/// Plays effects by key and the ambient music, and keeps the two saved volumes. Unknown keys are silent.
class SoundManager : public Component {
public:
    /// In unscaled seconds: keeps one effect from piling up in a burst.
    static constexpr float MinDelayBetweenSameSound = 0.1f;

    /// Those left unset are created.
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> softSource;

    void PlayOneShot(std::string_view key);
    void PlayAmbient(std::string_view key);
    void StopAmbient();

    /// Volumes are clamped to [0, 1]; the master volume is not saved.
    float SfxVolume() const;
    float MusicVolume() const;
    void SetSfxVolume(float value);
    void SetMusicVolume(float value);
    void SetMasterVolume(float value);

private:
    void OnCreate() override;
    void OnStart() override;

    void EnsureSources();
    void ApplySfxVolume();
    /// False when the key has just been played.
    bool TakeTurn(std::string_view key);

    std::optional<Savable<float>> sfxVolume;
    std::optional<Savable<float>> musicVolume;
    std::map<std::string, double, std::less<>> lastPlayedTimes;
};

/// Plays an effect through the scene's sound manager, if it has one.
void PlayOneShot(std::string_view key);

} // namespace Vardello::Sound
