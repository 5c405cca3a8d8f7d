#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Consts.h"

#include <string>
#include <vector>

namespace Vardello::Combat {

/// The anchors of a preview stage at which effects can appear.
struct StrikePreviewVfxRootNames : Consts<StrikePreviewVfxRootNames> {
    VARDELLO_KEY(PLAYERS_BACK, "players_back");
    VARDELLO_KEY(PLAYERS_BACK_2, "players_back_2");
    VARDELLO_KEY(PLAYERS_HEAD, "players_head");
    VARDELLO_KEY(PLAYERS_FRONT, "players_front");
    VARDELLO_KEY(PLAYERS_FEET, "players_feet");
};

/// One particle effect of a preview.
struct VfxEffectData {
    Template vfxTemplate;
    /// One of StrikePreviewVfxRootNames; empty is the stage itself.
    std::string rootName;
    /// 0 leaves it to the particles.
    float customDuration = 0;
    float startDelay = 0;
};

/// The short cinematic that shows a strike on a dummy before the real one lands. Times are in unscaled seconds.
struct StrikePreview {
    bool IsValid() const { return preset && duration > 0; }

    /// The stage: a template with a StrikePreviewPreset on its root.
    Template preset;
    float duration = 0;
    /// A start of 0 is the camera's present field of view.
    float startFov = 0;
    float endFov = 0;
    float fovSwitchDuration = 0;
    std::vector<VfxEffectData> vfxEffects;
};

} // namespace Vardello::Combat
