#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Quests {

class RuntimeQuest;

/// When a quest ends, the camps whose enemies it asked for hold their refill until the player has stepped away from
/// them, so that the rewards of a fight do not come up among a fresh group of the same enemies. One per scene with
/// quests.
class QuestCampRest final : public Component {
public:
    /// Holds the refill of every camp of an enemy kind that the quest's steps asked for.
    static void RestCampsOf(const RuntimeQuest& quest);

private:
    void OnStart() override;
};

} // namespace Vardello::Quests
