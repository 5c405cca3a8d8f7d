#pragma once

#include "engine/reactive/Atom.h"
#include "engine/reactive/Reaction.h"

#include <functional>
#include <type_traits>

/// Pairs a set-up step with its undoing, for as long as a lifetime lasts.
namespace Vardello::Utils::LifetimeExtensions {

using Engine::Computed;
using Engine::React;

/// Runs opening now and closing when the lifetime ends, even if opening throws; neither when it has ended already.
/// Throws std::invalid_argument for a missing step.
void Bracket(const Engine::Lifetime& lifetime, const std::function<void()>& opening, std::function<void()> closing);

/// A step that is handed the bracket's state.
template <class T>
using StateStep = std::type_identity_t<std::function<void(const T&)>>;

/// The same, handing the state to both steps.
template <class T>
void Bracket(const Engine::Lifetime& lifetime, StateStep<T> opening, StateStep<T> closing, T state)
{
    const auto bind = [&state](StateStep<T>& step) {
        return step ? std::function<void()>([step, state] { step(state); }) : nullptr;
    };
    Bracket(lifetime, bind(opening), bind(closing));
}

/// Subscribes now, and unsubscribes when the lifetime ends.
template <class T>
void RegisterToEvent(const Engine::Lifetime& lifetime, StateStep<T> subscribe, StateStep<T> unsubscribe, T arg)
{
    Bracket<T>(lifetime, std::move(subscribe), std::move(unsubscribe), std::move(arg));
}

} // namespace Vardello::Utils::LifetimeExtensions

namespace Vardello {
namespace LifetimeExtensions = Utils::LifetimeExtensions;
}

namespace Content::Scripts::DataModels::Base {
namespace LifetimeExtensions = Vardello::Utils::LifetimeExtensions;
}
