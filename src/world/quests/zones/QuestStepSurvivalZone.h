#pragma once

#include "world/quests/zones/QuestStepZone.h"

namespace Vardello::Quests::Zones {

/// A zone in which the player must stay alive.
class QuestStepSurvivalZone : public QuestStepZone {
public:
    /// The player cannot leave, and every enemy appears inside.
    bool forceHoldPlayer = false;

    ZoneTypes ZoneType() const override { return ZoneTypes::Survival; }
    /// The nearest world position inside the zone.
    Vec3 ClampInside(Vec3 position) const;

private:
    Vec3 GetSpawnPosition(bool outside) const override;
    /// Never while the zone holds the player in; otherwise half of the time.
    bool ShouldSpawnOutside() const override;
};

} // namespace Vardello::Quests::Zones
