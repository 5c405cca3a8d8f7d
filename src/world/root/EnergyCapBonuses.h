#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

namespace Vardello {

namespace Map {
class MapZone;
}
namespace Quests {
class QuestStorage;
}

/// Raises the global energy cap for a story quest, for purchases and for every opened zone, and keeps it current.
class EnergyCapBonuses : public Tracked {
public:
    static constexpr double QuestBonus = 20;

    /// The cell remembers that the quest's bonus was earned; it must outlive this object.
    EnergyCapBonuses(Quests::QuestStorage& quests, Savable<bool>& questBonusUnlocked);

    /// The part of the cap that open zones give.
    static double FromOpenZones();

private:
    void AddModifiers();
    void BindZone(Map::MapZone& zone);
    void UnlockQuestBonus();

    Savable<bool>& questBonusUnlocked;
};

} // namespace Vardello
