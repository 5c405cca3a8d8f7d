#pragma once

#include "engine/core/Global.h"

/// The gym's developer switches.
namespace Vardello::SlotTrainer::SlotTrainerCVars {

inline constexpr const char* SkipSlotAnimationName = "slot_skip_anim";

/// While set, the slot-machine screen shows each result without spinning its reels.
inline bool& SkipSlotAnimation()
{
    return Engine::Global<bool, struct SkipSlotAnimationTag>();
}

} // namespace Vardello::SlotTrainer::SlotTrainerCVars
