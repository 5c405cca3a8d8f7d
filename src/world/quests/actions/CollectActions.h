#pragma once

#include "foundation/services/Consts.h"
#include "world/quests/QuestStepAction.h"

namespace Vardello {
class Unit;
}

namespace Vardello::Quests::Actions {

/// What a step can collect besides currencies.
struct QuestResourceKeys : Consts<QuestResourceKeys> {
    VARDELLO_KEY(ENERGY);
};

/// Makes one kind of enemy drop what a step collects.
struct QuestDropConfig {
    bool enableQuestDrop = false;
    std::string enemyKey;
    /// In percent.
    int dropChance = 100;
    /// The look of a quest currency's pickup.
    Template customView;
    Color lootColor = Colors::White;
};

/// Counts gains of energy or of a wallet currency, or the drops of a currency that only this quest knows.
/// Spending takes no progress back.
class QuestStepActionCollectResources : public QuestStepAction {
public:
    enum class QuestStepResourceType { Energy, RealCurrency, QuestCurrency };

    std::string resourceKey;
    QuestDropConfig questDrop;

    /// What it counts, from the key: energy, a currency of the wallet, or one that only this quest knows.
    QuestStepResourceType GetResourceTypePublic() const { return GetResourceType(); }
    const std::string& GetResourceKey() const { return resourceKey; }
    SceneObject* TargetLocator() const override;
    bool AsksFor(const std::string& unitKey) const override
    {
        return questDrop.enableQuestDrop && questDrop.enemyKey == unitKey;
    }

private:
    void OnActivate() override;
    void OnDeactivate() override;

    QuestStepResourceType GetResourceType() const;
    bool Carries(const Unit& unit) const;
    void RollDrop(Unit& unit) const;
    void WatchPlayer();
    void CountGain(double newValue);

    double lastValue = 0;
};

/// Names an item, and leaves its step to progress that reaches the quest from elsewhere.
class QuestStepActionCollectItem : public QuestStepAction {
public:
    std::string itemKey;
};

} // namespace Vardello::Quests::Actions
