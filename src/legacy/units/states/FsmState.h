#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Content::Scripts::States {

/// What a unit knows of its current state: one shared object per state kind, whatever its data.
template <class TUnit>
class IFsmStateBase {
public:
    virtual ~IFsmStateBase() = default;

    /// The display name, by which states are found and compared.
    virtual const std::string& Name() const = 0;
    /// A state that only its own update may leave; an ordinary change is dropped while it is current.
    virtual bool SelfExitOnly() const = 0;
    /// Runs the unit's update when the unit is in the state; nothing otherwise.
    virtual void Update(TUnit& unit, float deltaTime) = 0;
    /// Runs the unit's exit and forgets its data; nothing when the unit is not in the state.
    virtual void Exit(TUnit& unit) = 0;
};

/// A state kind with per-unit data of type TData. The data lives in the state while the unit is in it, and each call
/// holds its own share, so an exit that erases the entry cannot pull the data from under an enter or update.
template <class TUnit, class TData>
class FsmState : public IFsmStateBase<TUnit> {
public:
    using Data = TData;

    FsmState(std::string name, bool selfExitOnly) : name(std::move(name)), selfExitOnly(selfExitOnly) {}

    const std::string& Name() const override { return name; }
    bool SelfExitOnly() const override { return selfExitOnly; }

    /// Stores the data as the unit's entry, replacing one that is there, then enters.
    void Enter(TUnit& unit, std::shared_ptr<TData> data)
    {
        if (!data) {
            if constexpr (std::is_default_constructible_v<TData>)
                data = std::make_shared<TData>();
            else
                throw std::invalid_argument("the state " + name + " needs its data");
        }
        Entry(unit) = data;
        OnEnter(unit, *data);
    }

    void Update(TUnit& unit, float deltaTime) override
    {
        if (const auto data = Find(unit))
            OnUpdate(unit, *data, deltaTime);
    }

    void Exit(TUnit& unit) override
    {
        const auto data = Find(unit);
        if (!data)
            return;
        OnExit(unit, *data);
        Erase(unit);
    }

    /// The unit's data while it is in the state; null otherwise.
    std::shared_ptr<TData> DataOf(const TUnit& unit) const { return Find(unit); }
    /// How many living units are in the state.
    int UnitCount() const
    {
        return static_cast<int>(std::ranges::count_if(unitData, [](const auto& entry) { return entry.first; }));
    }

protected:
    virtual void OnEnter(TUnit& unit, TData& data) = 0;
    virtual void OnExit(TUnit& unit, TData& data) = 0;
    virtual void OnUpdate(TUnit& unit, TData& data, float deltaTime) = 0;

private:
    using Entries = std::vector<std::pair<Engine::Ref<TUnit>, std::shared_ptr<TData>>>;

    std::shared_ptr<TData> Find(const TUnit& unit) const
    {
        const auto entry = std::ranges::find_if(unitData, [&](const auto& each) { return each.first == &unit; });
        return entry == unitData.end() ? nullptr : entry->second;
    }

    std::shared_ptr<TData>& Entry(TUnit& unit)
    {
        // Units that are gone read as null and make room here; they never match a living unit.
        std::erase_if(unitData, [](const auto& each) { return !each.first; });
        for (auto& [owner, data] : unitData)
            if (owner == &unit)
                return data;
        return unitData.emplace_back(Engine::Ref<TUnit>(&unit), nullptr).second;
    }

    void Erase(const TUnit& unit)
    {
        std::erase_if(unitData, [&](const auto& each) { return each.first == &unit || !each.first; });
    }

    const std::string name;
    const bool selfExitOnly;
    /// Unit to its data, in the order units entered; never iterated for play.
    Entries unitData;
};

} // namespace Content::Scripts::States
