#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace Vardello::States {

/// A state as its machine sees it. One constant object serves every unit; what differs per unit is a data record.
template <class TUnit>
class IFsmStateBase {
public:
    /// The display name, which is also the key in the registry of states.
    std::string_view Name() const { return name; }
    /// Such a state ignores ChangeState, and is left only by ForceChangeState.
    bool SelfExitOnly() const { return selfExitOnly; }

    /// For the machine, which passes the unit's record.
    virtual void Enter(TUnit& unit, void* data) const = 0;
    virtual void Update(TUnit& unit, void* data, float deltaTime) const = 0;
    virtual void Exit(TUnit& unit, void* data) const = 0;

protected:
    constexpr IFsmStateBase(std::string_view name, bool selfExitOnly) : name(name), selfExitOnly(selfExitOnly) {}
    ~IFsmStateBase() = default;

private:
    std::string_view name;
    bool selfExitOnly;
};

/// A state that keeps a TData for each unit inside it. OnEnter and OnUpdate may themselves change the state.
template <class TUnit, class TData>
class FsmState : public IFsmStateBase<TUnit> {
protected:
    using IFsmStateBase<TUnit>::IFsmStateBase;
    ~FsmState() = default;

private:
    virtual void OnEnter(TUnit& unit, TData& data) const = 0;
    virtual void OnUpdate(TUnit& /*unit*/, TData& /*data*/, float /*deltaTime*/) const {}
    virtual void OnExit(TUnit& /*unit*/, TData& /*data*/) const {}

    void Enter(TUnit& unit, void* data) const final { OnEnter(unit, *static_cast<TData*>(data)); }
    void Update(TUnit& unit, void* data, float dt) const final { OnUpdate(unit, *static_cast<TData*>(data), dt); }
    void Exit(TUnit& unit, void* data) const final { OnExit(unit, *static_cast<TData*>(data)); }
};

/// The base of a TUnit that is in at most one state at a time. It owns that state's record, which so ends with it.
template <class TUnit>
class IStateMachine {
public:
    /// Null without a state.
    const IFsmStateBase<TUnit>* CurrentState() const { return current.state; }
    /// Empty without a state.
    std::string_view StateName() const { return current.state ? current.state->Name() : std::string_view(); }
    bool StateIs(const IFsmStateBase<TUnit>& state) const { return current.state == &state; }

    /// ForceChangeState, unless the current state is self-exit-only.
    template <class TData>
    void ChangeState(const FsmState<TUnit, TData>& state, std::type_identity_t<TData> data = {})
    {
        if (!current.state || !current.state->SelfExitOnly())
            ForceChangeState(state, std::move(data));
    }

    /// Exits the current state, even if it is the same one, and enters the given one.
    template <class TData>
    void ForceChangeState(const FsmState<TUnit, TData>& state, std::type_identity_t<TData> data = {})
    {
        ClearCurrentState();
        const Stay stay = current = {&state, std::make_shared<TData>(std::move(data))};
        stay.state->Enter(Self(), stay.data.get());
    }

    /// Exits the current state and leaves the unit without one.
    void ClearCurrentState()
    {
        if (const Stay stay = current; stay.state)
            stay.state->Exit(Self(), stay.data.get());
        current = {};
    }

protected:
    ~IStateMachine() = default;

    void UpdateState(float deltaTime)
    {
        if (const Stay stay = current; stay.state)
            stay.state->Update(Self(), stay.data.get(), deltaTime);
    }

private:
    /// Copied for the length of each call, so that the record outlives a transition made from inside it.
    struct Stay {
        const IFsmStateBase<TUnit>* state = nullptr;
        std::shared_ptr<void> data;
    };

    TUnit& Self() { return static_cast<TUnit&>(*this); }

    Stay current;
};

} // namespace Vardello::States
