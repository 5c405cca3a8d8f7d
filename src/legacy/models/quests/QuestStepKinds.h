#pragma once

#include "engine/core/Tracked.h"
#include "legacy/core/Callbacks.h"
#include "legacy/models/quests/QuestConfigs.h"
#include "legacy/models/quests/QuestTargets.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace Content::Scripts::Data::Scripts {

/// What the steps whose targets are units share: the kinds they mark with a quest sign, and the listening of one
/// activation, which ends at the deactivation or, should the older root end first, with the step model.
class QuestStepOnUnits : public QuestStep {
public:
    /// The kinds whose unit models carry this step's mark, each counted once however many of its units there are.
    std::set<std::string> processedUnitModels;

protected:
    /// The registry of the older units; null while none is in the scene.
    static IQuestTargetUnits* Registry();
    /// The kind key of a unit; empty for one without a model.
    static std::string KindKey(const IQuestTargetUnit& unit);

    /// Hands the registry to the attachment now, or, while there is none, as soon as one arrives in this activation.
    void WithRegistry(std::function<void(IQuestTargetUnits&)> attach);
    /// Remembers the step whose owner the progress goes to.
    void BeginListening(DataModels::QuestStepModel& step);
    /// Ends the activation's subscriptions and forgets its marks and step.
    virtual void EndListening();
    /// Adds 1 to the kind's counter when the kind is not marked yet.
    void Mark(const IQuestTargetUnit& unit);
    /// Takes the kind's mark back when it has one.
    void Unmark(const IQuestTargetUnit& unit);
    /// Through the owner quest of the remembered step, so that it lands on whichever step is active.
    void AddProgressToOwner(float amount) const;
    /// The position of the unit nearest to the player among those that qualify; none without a player or a unit.
    static std::optional<Engine::Vec3> NearestToPlayer(const std::function<bool(const IQuestTargetUnit&)>& qualifies);

    /// Owns the subscriptions of the present activation.
    Engine::Scope listening;

private:
    std::weak_ptr<DataModels::QuestStepModel> step;
    /// Tells an activation's end-of-life notice whether that activation is still the present one.
    std::uint64_t activation = 0;
};

/// A step that waits for the player to own an item; it marks the kinds whose spawners drop the item.
class QuestStepCollectItem final : public QuestStepOnUnits {
public:
    std::string itemKeyToCollect;

    /// Where the nearest marked unit that drops the item stands.
    std::optional<Engine::Vec3> TargetLocator() const override;
    /// Completes at once when the item is owned already; otherwise listens for it and marks its carriers.
    void Activate(DataModels::QuestStepModel& step) override;
    void Deactivate(DataModels::QuestStepModel& step) override;

private:
    void MarkCarriers(IQuestTargetUnits& units);
    /// The unit's spawner drops the item.
    bool Carries(const IQuestTargetUnit& unit) const;
    void EndListening() override;

    std::optional<DataModels::Callbacks<>::Id> itemReceived;
};

/// A step that counts the kills of one unit kind.
class QuestStepKillEnemy final : public QuestStepOnUnits {
public:
    std::string unitKey;

    /// Where the nearest unit of the kind stands.
    std::optional<Engine::Vec3> TargetLocator() const override;
    /// Marks the kind and counts the deaths of its units, those here and those that come.
    void Activate(DataModels::QuestStepModel& step) override;
    void Deactivate(DataModels::QuestStepModel& step) override;

private:
    void Follow(IQuestTargetUnits& units);
    void OnArrive(IQuestTargetUnit& unit);
    void OnDepart(IQuestTargetUnit& unit);
};

} // namespace Content::Scripts::Data::Scripts
