#pragma once

#include <utility>

namespace Engine {

namespace Detail {
void RegisterGlobal(void (*reset)());
/// Destroys every global, latest first.
void ResetGlobals();
} // namespace Detail

/// The process-wide T, made on first use and destroyed when the Runtime ends, so that the next run starts afresh.
/// All mutable static state lives in one of these. Tag tells apart two globals of one type.
template <class T, class Tag = T>
T& Global()
{
    // A plain pointer: a destructor at process exit would run in no useful order.
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Detail::RegisterGlobal([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

} // namespace Engine
