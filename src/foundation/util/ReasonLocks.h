#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Vardello {

/// A lock that is held for any number of reasons, each of which must be released as often as it was taken.
class ReasonLocks {
public:
    /// An empty reason is filed under the given one.
    explicit ReasonLocks(std::string_view unnamedReason = {}) : unnamedReason(unnamedReason) {}

    void Take(std::string_view reason);
    /// Does nothing for a reason that is not held.
    void Release(std::string_view reason);
    void Clear() { counts.clear(); }

    bool IsHeld() const { return !counts.empty(); }
    /// How many different reasons hold it.
    int ReasonCount() const { return static_cast<int>(counts.size()); }

private:
    std::string Named(std::string_view reason) const;

    std::string unnamedReason;
    std::map<std::string, int> counts;
};

} // namespace Vardello
