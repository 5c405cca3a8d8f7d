#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Content::Scripts::DataModels {

/// A list of handlers, each removed by the id that adding it gave. A raise calls the handlers that it had when it
/// began and that are still there.
template <class... Args>
class Callbacks {
public:
    /// A handler, and the id that removes it.
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    /// Adds the handler last, returning its id.
    Id Add(Handler handler)
    {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    /// Removes the handler of the id; nothing for an unknown one.
    void Remove(Id id)
    {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
    /// Calls the handlers, oldest first.
    void Raise(Args... args) const
    {
        const auto snapshot = handlers;
        for (const auto& [id, handler] : snapshot)
            if (std::ranges::any_of(handlers, [id](const auto& entry) { return entry.first == id; }))
                handler(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers;
    Id lastId = 0;
};

} // namespace Content::Scripts::DataModels
