/*
 * Keeps an event's subscriptions, telling live owners from dead by the Life stored with each
 * handler. Handlers of a dead owner stay in the list, passed over by HasSubscribers, until the
 * next Add sweeps them out.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine::Detail {

void HandlerList::Add(const Tracked& owner, std::shared_ptr<void> function)
{
    auto next = handlers ? std::vector(*handlers) : std::vector<Handler>();
    std::erase_if(next, [](const Handler& handler) { return !handler.owner.IsAlive(); });
    next.push_back({owner.GetLife(), std::move(function)});
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void HandlerList::Unsubscribe(const Tracked& owner)
{
    const auto isOwned = [life = owner.GetLife()](const Handler& handler) { return handler.owner == life; };
    // Without a match the present list stays, which saves a copy.
    if (!handlers || std::ranges::none_of(*handlers, isOwned))
        return;
    std::vector next(*handlers);
    std::erase_if(next, isOwned);
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

bool HandlerList::HasSubscribers() const
{
    return handlers && std::ranges::any_of(*handlers, [](const Handler& handler) { return handler.owner.IsAlive(); });
}

} // namespace Engine::Detail
