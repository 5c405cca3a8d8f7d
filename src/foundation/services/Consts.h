#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Vardello {

/// Base of a key class, which can then list its keys:
///
///     struct FruitNames : Consts<FruitNames> {
///         VARDELLO_KEY(APPLE);               // static constexpr const char* APPLE = "APPLE"
///         VARDELLO_KEY(PEAR, "fruit_pear");
///     };
template <class T>
class Consts {
public:
    /// The values of the keys, in declaration order.
    static std::vector<std::string> GetNames() { return {Keys().begin(), Keys().end()}; }
    static bool Contains(std::string_view key) { return std::find(Keys().begin(), Keys().end(), key) != Keys().end(); }

protected:
    static constexpr const char* KeyValue(const char* name, const char* value = nullptr)
    {
        return value ? value : name;
    }

    static bool ListKey(const char* key) noexcept
    {
        Keys().push_back(key);
        return true;
    }

private:
    /// Filled before main, where inline members are initialised in declaration order, and never changed after.
    static std::vector<const char*>& Keys()
    {
        static std::vector<const char*> keys;
        return keys;
    }
};

} // namespace Vardello

/// Declares a key of a Consts class. Its value is its name, unless one is given.
#define VARDELLO_KEY(name, ...)                                                                                        \
    static constexpr const char* name = KeyValue(#name __VA_OPT__(, ) __VA_ARGS__);                                    \
    static inline const bool name##IsListed = ListKey(name)
