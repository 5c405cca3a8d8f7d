#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/BaseCache.h"

namespace Vardello {

/// Calls the function with what holds the key now, if anything, and with whatever registers under it while the owner
/// lives. This frees the caller from the order in which scene objects start.
template <class T, class Function>
void WhenRegistered(BaseCache<std::string, T>& cache, const std::string& key, const Tracked& owner, Function function)
{
    cache.OnRegister.Subscribe(owner, [key, function](const std::string& registeredKey, T& value) {
        if (registeredKey == key)
            function(value);
    });
    if (T* value = cache.Get(key))
        function(*value);
}

} // namespace Vardello
