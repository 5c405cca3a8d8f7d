#pragma once

#include "engine/core/Tracked.h"
#include "legacy/models/quests/QuestTargets.h"

#include <memory>
#include <vector>

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Systems {

/// The older units of the character cache as the quest steps see them: a view of each unit while it is registered,
/// told on when it joins and before it leaves.
class UnitQuestTargets final : public IQuestTargetUnits, public Engine::Tracked {
public:
    UnitQuestTargets();

    /// Fills the quests' slot, when it is empty, with views of the cache, and tells the steps that wait for it.
    static void Install();

    std::vector<IQuestTargetUnit*> Units() const override;

private:
    class View;

    void OnRegister(Units::Unit& unit);
    void OnUnregister(Units::Unit& unit);

    std::vector<std::shared_ptr<View>> views;
};

} // namespace Content::Scripts::Systems
