#pragma once

#include "engine/core/Tracked.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

namespace Detail {

/// The part of Event that does not depend on its arguments. The list is copied on write, so a raise keeps its own.
class HandlerList {
public:
    /// Removes every handler of this owner.
    void Unsubscribe(const Tracked& owner);
    void Clear() { handlers.reset(); }
    bool HasSubscribers() const;

protected:
    struct Handler {
        Life owner;
        std::shared_ptr<void> function;
    };

    void Add(const Tracked& owner, std::shared_ptr<void> function);

    std::shared_ptr<const std::vector<Handler>> handlers;
};

} // namespace Detail

/// Tells subscribers of a change, in the order in which they subscribed. A subscription ends with its owner.
template <class... Args>
class Event : public Detail::HandlerList {
public:
    /// The handler takes the event's arguments, or none.
    template <class F>
    requires(!std::is_member_function_pointer_v<F>) void Subscribe(const Tracked& owner, F handler)
    {
        if constexpr (std::is_invocable_v<F&, Args...>)
            Add(owner, std::make_shared<Function>(std::move(handler)));
        else
            Add(owner, std::make_shared<Function>([handler = std::move(handler)](Args...) mutable { handler(); }));
    }

    /// Subscribes a method of the owner, which takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, Owner&, Args...>)
            Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
        else
            Subscribe(owner, [&owner, method](Args...) { (owner.*method)(); });
    }

    /// Calls the handlers that the event has now, except those whose owner is destroyed before their turn.
    /// A handler's error reaches the caller.
    void Raise(Args... args) const
    {
        if (const auto snapshot = handlers)
            for (const Handler& handler : *snapshot)
                if (handler.owner.IsAlive())
                    (*static_cast<Function*>(handler.function.get()))(args...);
    }

private:
    using Function = std::function<void(Args...)>;
};

} // namespace Engine
