/*
 * Gives code the keys by which it asks for sounds; SoundManager looks them up when it plays, so a
 * key without a clip in the table stays silent.
 */
#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Sound {

/// The keys of the sounds.
struct SoundNames : Consts<SoundNames> {
    VARDELLO_KEY(UI_CLICK);
    VARDELLO_KEY(UI_CLICK_UPGRADE);
    VARDELLO_KEY(UI_CLICK_SPIN);
    VARDELLO_KEY(UI_CLICK_PURCHASE);
    VARDELLO_KEY(COMBAT_HIT);
    VARDELLO_KEY(COMBAT_HIT_PLAYER);
    VARDELLO_KEY(COMBAT_DEATH);
    VARDELLO_KEY(MOVE_FOOTSTEP);
    VARDELLO_KEY(ITEM_POTION_USE);
    VARDELLO_KEY(ITEM_LOOT_PICKUP);
    VARDELLO_KEY(MUSIC_AMBIENT);
};

} // namespace Vardello::Sound
