#pragma once

#include "world/sound/SoundData.h"

namespace Vardello::Content {

/// The effects of assets/sounds/effects.json and the music of assets/sounds/music.json. The files are checked now;
/// a sound is synthesised when it is first heard.
std::shared_ptr<Sound::SoundData> LoadSoundData();

} // namespace Vardello::Content
