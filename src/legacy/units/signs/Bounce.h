#pragma once

#include "foundation/ui/BobbingSign.h"

namespace Content::Scripts::Signs {

/// The bouncing sign above an NPC that has something to say.
class QuestSign final : public Vardello::BobbingSign {};
/// The bouncing marker above a unit that a quest step asks for.
class QuestUnitMarker final : public Vardello::BobbingSign {};

} // namespace Content::Scripts::Signs
