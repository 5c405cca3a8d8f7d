#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Vardello::Sound {

/// One sound and how it is played.
struct SoundEntry {
    std::string key;
    std::shared_ptr<const Engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    /// The pitch varies by up to this much either way.
    float pitchVariance = 0;
    /// The volume is lowered by up to this share.
    float volumeVariance = 0;
    /// In hertz; above 0 the sound plays muffled.
    float lowPassCutoff = 0;
};

/// The table of the game's sounds.
struct SoundData {
    std::vector<SoundEntry> entries;

    /// The first entry with that key, or null.
    const SoundEntry* GetEntry(std::string_view key) const;
};

} // namespace Vardello::Sound
