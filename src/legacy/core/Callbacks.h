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
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler)
    {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Remove(Id id)
    {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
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
