#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Quests {

/// Counts down the preparation of timed steps and settles those whose time has run out.
class QuestTimerSystem : public Component {
    void OnUpdate() override;
};

} // namespace Vardello::Quests
