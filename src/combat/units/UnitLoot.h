#pragma once

#include "combat/units/LootList.h"
#include "foundation/Prelude.h"

#include <functional>

namespace Vardello {

class Unit;

/// The loot that a unit will drop. It is rolled in advance, so that labels can show it and quests can add to it.
class UnitLoot {
public:
    Event<Unit&> OnPrerolledLootChanged;

    const Loot::LootList& PrerolledLoot() const { return prerolledLoot; }
    void AddPrerolledLoot(Loot::LootPtr loot);
    /// Both raise the event only when something went.
    void RemovePrerolledLoot(const std::function<bool(const Loot::ALootable&)>& matches);
    void ClearPrerolledLoot();

protected:
    ~UnitLoot() = default;

    void SetPrerolledLoot(Loot::LootList loot);

private:
    virtual Unit& LootCarrier() = 0;

    Loot::LootList prerolledLoot;
};

} // namespace Vardello
