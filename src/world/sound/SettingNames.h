#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Settings {

/// The rows of the settings screen.
struct SettingNames : Consts<SettingNames> {
    VARDELLO_KEY(SOUND, "sound");
    VARDELLO_KEY(MUSIC, "music");
    VARDELLO_KEY(VIBRATION, "vibration");
    VARDELLO_KEY(LANGUAGE, "language");
    VARDELLO_KEY(PRIVACY, "privacy");
    VARDELLO_KEY(TERMS, "terms");
};

} // namespace Vardello::Settings
