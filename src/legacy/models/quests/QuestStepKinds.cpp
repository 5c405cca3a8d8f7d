/*
 * Quest steps that watch the world's units and items and report progress to the quest step that
 * activated them. Activate remembers that step, then attaches to the unit registry now or when it
 * arrives; the item step counts owning or receiving its item, the kill step counts deaths of its
 * unit kind. Both mark the unit kinds concerned through a shared counter on the kind's model.
 * Deactivate takes marks and subscriptions back before EndListening clears the state they depend
 * on.
 */
#include "legacy/models/quests/QuestStepKinds.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/simple/DropsModel.h"
#include "legacy/models/units/UnitsModel.h"

#include <algorithm>
#include <limits>

namespace Content::Scripts::Data::Scripts {

IQuestTargetUnits* QuestStepOnUnits::Registry()
{
    return Utils::Service<IQuestTargetUnits>::Get();
}

std::string QuestStepOnUnits::KindKey(const IQuestTargetUnit& unit)
{
    // A unit without a kind model gives an empty key.
    const auto model = unit.KindModel();
    return model ? model->Key() : std::string();
}

void QuestStepOnUnits::WithRegistry(std::function<void(IQuestTargetUnits&)> attach)
{
    // The registry may appear later than the step; until then the attach call waits in the
    // subscription below.
    if (IQuestTargetUnits* units = Registry()) {
        attach(*units);
        return;
    }
    // Once only: the arrival ends its own subscription, and a later registry finds the step attached already.
    QuestTargetUnitsArrived().Subscribe(listening, [this, attach = std::move(attach)](IQuestTargetUnits& units) {
        QuestTargetUnitsArrived().Unsubscribe(listening);
        attach(units);
    });
}

void QuestStepOnUnits::BeginListening(DataModels::QuestStepModel& activated)
{
    step = activated.Self();
    // The number tells activations of this shared object apart. If the first activation gets 1 and
    // is deactivated, EndListening makes it 2, so the end of the first model's lifetime finds 1
    // outdated and leaves any later activation alone.
    const std::uint64_t current = ++activation;
    // The step objects belong to the configuration, which may outlive the root; its end must not leave them marking
    // kinds or listening to units for models that are gone.
    activated.Lifetime().Register([this, current] {
        if (activation == current)
            EndListening();
    });
}

void QuestStepOnUnits::EndListening()
{
    ++activation;
    listening.Reset();
    // This forgets the marked kinds without lowering their counters, which is why Deactivate
    // unmarks first.
    processedUnitModels.clear();
    step.reset();
}

void QuestStepOnUnits::Mark(const IQuestTargetUnit& unit)
{
    const auto model = unit.KindModel();
    // The set lets a kind count once per step object: three units of one kind raise its counter by
    // 1, not 3.
    if (model && processedUnitModels.insert(model->Key()).second)
        ++model->QuestTargetCounter;
}

void QuestStepOnUnits::Unmark(const IQuestTargetUnit& unit)
{
    const auto model = unit.KindModel();
    // Erasing succeeds only for a kind this object has marked, so marks made by other steps stay
    // counted.
    if (model && processedUnitModels.erase(model->Key()) > 0)
        --model->QuestTargetCounter;
}

void QuestStepOnUnits::AddProgressToOwner(float amount) const
{
    // The step is held weakly; progress is dropped once the step or its owner is gone.
    if (const auto activated = step.lock())
        if (const auto owner = activated->Owner())
            owner->AddProgress(amount);
}

std::optional<Engine::Vec3>
QuestStepOnUnits::NearestToPlayer(const std::function<bool(const IQuestTargetUnit&)>& qualifies)
{
    const auto* player = Utils::Service<IPlayerCharacter>::Get();
    const auto* units = Registry();
    if (!player || !units)
        return std::nullopt;
    const Engine::Vec3 from = player->Position();
    std::optional<Engine::Vec3> nearest;
    // Any finite distance beats infinity, so the first qualifying unit is taken. Squared lengths
    // give the same order as real ones: 3 and 4 compare as 9 and 16.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const IQuestTargetUnit* unit : units->Units()) {
        if (!qualifies(*unit))
            continue;
        const Engine::Vec3 position = unit->Position();
        // Strictly nearer: on a tie the first one met stays.
        if (const float distance = Engine::SqrLength(position - from); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = position;
        }
    }
    return nearest;
}

bool QuestStepCollectItem::Carries(const IQuestTargetUnit& unit) const
{
    // What a unit carries is read from the drop its spawner names; no drop key or an unknown drop
    // means it carries nothing.
    const std::string dropKey = unit.SpawnerDropKey();
    if (dropKey.empty())
        return false;
    const auto drop = Utils::Service<DataModels::DropsModel>::Require().TryGet(dropKey);
    return drop && std::ranges::find(drop->RewardKeys(), itemKeyToCollect) != drop->RewardKeys().end();
}

std::optional<Engine::Vec3> QuestStepCollectItem::TargetLocator() const
{
    // Both tests are needed: a unit of a marked kind may come from a spawner whose drop lacks the
    // item.
    return NearestToPlayer(
        [this](const IQuestTargetUnit& unit) { return processedUnitModels.contains(KindKey(unit)) && Carries(unit); });
}

void QuestStepCollectItem::Activate(DataModels::QuestStepModel& step)
{
    if (step.IsCompleted())
        return;
    QuestStep::Activate(step);
    auto& items = Utils::Service<DataModels::ItemsModel>::Require();
    // This must come before any progress is added, since the owner is reached through the step it
    // stores.
    BeginListening(step);
    const bool owned =
        std::ranges::any_of(items.All(), [this](const auto& item) { return item->ItemKey() == itemKeyToCollect; });
    // An item already in the inventory counts as 1 however many copies there are, and the step
    // then neither waits for another nor marks carriers.
    if (owned) {
        AddProgressToOwner(1);
        return;
    }
    itemReceived = items.onItemReceived.Add([this](const std::shared_ptr<DataModels::ItemModel>& item) {
        if (item->ItemKey() == itemKeyToCollect)
            AddProgressToOwner(1);
    });
    WithRegistry([this](IQuestTargetUnits& units) { MarkCarriers(units); });
}

void QuestStepCollectItem::MarkCarriers(IQuestTargetUnits& units)
{
    for (const IQuestTargetUnit* unit : units.Units())
        if (Carries(*unit))
            Mark(*unit);
    // Units that register later are marked the same way as those present now.
    units.OnUnitRegister.Subscribe(listening, [this](IQuestTargetUnit& unit) {
        if (Carries(unit))
            Mark(unit);
    });
}

void QuestStepCollectItem::Deactivate(DataModels::QuestStepModel& step)
{
    QuestStep::Deactivate(step);
    // The inventory may be gone by now, and there is no handle when the item was already owned at
    // activation.
    if (auto* items = Utils::Service<DataModels::ItemsModel>::Get(); items && itemReceived)
        items->onItemReceived.Remove(*itemReceived);
    // Unmarking has to happen before EndListening, which empties the set that Unmark checks.
    if (const auto* units = Registry())
        for (const IQuestTargetUnit* unit : units->Units())
            if (Carries(*unit))
                Unmark(*unit);
    EndListening();
}

void QuestStepCollectItem::EndListening()
{
    itemReceived.reset();
    QuestStepOnUnits::EndListening();
}

std::optional<Engine::Vec3> QuestStepKillEnemy::TargetLocator() const
{
    return NearestToPlayer([this](const IQuestTargetUnit& unit) { return KindKey(unit) == unitKey; });
}

void QuestStepKillEnemy::Activate(DataModels::QuestStepModel& step)
{
    if (step.IsCompleted())
        return;
    QuestStep::Activate(step);
    BeginListening(step);
    WithRegistry([this](IQuestTargetUnits& units) { Follow(units); });
}

void QuestStepKillEnemy::Follow(IQuestTargetUnits& units)
{
    units.OnUnitRegister.Subscribe(listening, [this](IQuestTargetUnit& unit) { OnArrive(unit); });
    units.OnUnitUnregister.Subscribe(listening, [this](IQuestTargetUnit& unit) { OnDepart(unit); });
    // Units already present go through the same path as later arrivals, so their deaths count too.
    for (IQuestTargetUnit* unit : units.Units())
        OnArrive(*unit);
}

void QuestStepKillEnemy::Deactivate(DataModels::QuestStepModel& step)
{
    QuestStep::Deactivate(step);
    // Departure is played for the units still present, dropping their marks and death
    // subscriptions while the listening handle and the set of kinds are still in place.
    if (auto* units = Registry()) {
        units->OnUnitRegister.Unsubscribe(listening);
        units->OnUnitUnregister.Unsubscribe(listening);
        for (IQuestTargetUnit* unit : units->Units())
            OnDepart(*unit);
    }
    EndListening();
}

void QuestStepKillEnemy::OnArrive(IQuestTargetUnit& unit)
{
    if (KindKey(unit) != unitKey)
        return;
    Mark(unit);
    // The kind is read again at death, so a unit that changed kind since it arrived adds no
    // progress.
    unit.SubscribeDeath(listening, [this](IQuestTargetUnit& dead) {
        if (KindKey(dead) == unitKey)
            AddProgressToOwner(1);
    });
}

void QuestStepKillEnemy::OnDepart(IQuestTargetUnit& unit)
{
    if (KindKey(unit) != unitKey)
        return;
    Unmark(unit);
    unit.UnsubscribeDeath(listening);
}

} // namespace Content::Scripts::Data::Scripts
