/*
 * Presents the cached units to the quests as views behind the IQuestTargetUnit interface. The
 * registry starts with the units already cached, then follows the cache's register and unregister
 * events and raises its own with the matching view. The views are shared pointers in one list, and
 * each checks that its unit is still there before reading from it.
 */
#include "legacy/units/systems/UnitQuestTargets.h"

#include "foundation/services/LegacyService.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/spawners/Spawner.h"

#include <algorithm>

namespace Content::Scripts::Systems {

/// One registered unit.
class UnitQuestTargets::View final : public IQuestTargetUnit, public std::enable_shared_from_this<View> {
public:
    explicit View(Units::Unit& unit) : unit(&unit) {}

    bool Shows(const Units::Unit& other) const { return unit.Get() == &other; }
    bool IsLive() const { return unit != nullptr; }

    std::shared_ptr<DataModels::UnitModel> KindModel() const override
    {
        DataModels::UnitModel* kind = unit ? unit->Model() : nullptr;
        // Shares ownership with the model's present owners; a new shared_ptr made from the raw
        // pointer would count separately and delete the model twice.
        return kind ? std::static_pointer_cast<DataModels::UnitModel>(kind->shared_from_this()) : nullptr;
    }
    std::string SpawnerDropKey() const override
    {
        const Spawners::Spawner* spawner = unit ? unit->Spawner.Get() : nullptr;
        return spawner ? spawner->DropKey() : std::string();
    }
    Engine::Vec3 Position() const override { return unit ? unit->Position() : Engine::Vec3(); }
    void SubscribeDeath(const Engine::Tracked& owner, std::function<void(IQuestTargetUnit&)> handler) override
    {
        if (!unit)
            return;
        // The unit may die after its view is gone: the handler then hears nothing.
        unit->EventOnUnitDie.Subscribe(owner, [self = weak_from_this(), handler = std::move(handler)](Units::Unit&) {
            if (const auto view = self.lock())
                handler(*view);
        });
    }
    void UnsubscribeDeath(const Engine::Tracked& owner) override
    {
        if (unit)
            unit->EventOnUnitDie.Unsubscribe(owner);
    }

private:
    Engine::Ref<Units::Unit> unit;
};

UnitQuestTargets::UnitQuestTargets()
{
    auto& cache = Utils::CharacterUnitCache::Cache();
    // Units that registered earlier raise no event for this object, so they are taken from the
    // cache here.
    for (Units::Unit* unit : cache.Values())
        views.push_back(std::make_shared<View>(*unit));
    cache.OnRegister.Subscribe(*this, &UnitQuestTargets::OnRegister);
    cache.OnUnregister.Subscribe(*this, &UnitQuestTargets::OnUnregister);
}

void UnitQuestTargets::Install()
{
    if (Utils::Service<IQuestTargetUnits>::Get())
        return;
    const auto registry = std::make_shared<UnitQuestTargets>();
    // Set before the raise below, so that a listener that looks the service up already finds it.
    Utils::Service<IQuestTargetUnits>::Set(registry);
    // The steps restored from the save were activated before the first unit brought the registry.
    QuestTargetUnitsArrived().Raise(*registry);
}

std::vector<IQuestTargetUnit*> UnitQuestTargets::Units() const
{
    // The pointers are borrowed: each is valid only while its view exists.
    std::vector<IQuestTargetUnit*> live;
    for (const auto& view : views)
        if (view->IsLive())
            live.push_back(view.get());
    return live;
}

void UnitQuestTargets::OnRegister(Units::Unit& unit)
{
    // Clears out views whose unit went away without unregistering, so they don't pile up.
    std::erase_if(views, [](const auto& view) { return !view->IsLive(); });
    // A copy of the shared pointer, which keeps the view alive through the raise even if a
    // listener changes the list.
    const auto view = views.emplace_back(std::make_shared<View>(unit));
    OnUnitRegister.Raise(*view);
}

void UnitQuestTargets::OnUnregister(Units::Unit& unit)
{
    const auto found = std::ranges::find_if(views, [&](const auto& view) { return view->Shows(unit); });
    if (found == views.end())
        return;
    // Held for the raise: a listener may register or unregister units meanwhile.
    const std::shared_ptr<View> view = *found;
    OnUnitUnregister.Raise(*view);
    // Erased by value, because the position found above may no longer hold after the listeners
    // have run. Until here the view is still listed for them.
    std::erase(views, view);
}

} // namespace Content::Scripts::Systems
