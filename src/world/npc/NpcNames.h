#pragma once

#include "foundation/services/Consts.h"

namespace Vardello {

/// The keys of the NPCs, and of the player as a speaker.
struct NpcNames : Consts<NpcNames> {
    VARDELLO_KEY(PLAYER, "player");
    VARDELLO_KEY(RICK, "rick");
    VARDELLO_KEY(LEO, "leo");
    VARDELLO_KEY(TIM, "tim");
    VARDELLO_KEY(BUSTER, "buster");
    VARDELLO_KEY(GIRLBOMBER, "girl_bomber");
    VARDELLO_KEY(PUNKJACK, "punk_jack");
    VARDELLO_KEY(CAM_TRIGGER_1, "cam_trigger_1");
};

} // namespace Vardello
