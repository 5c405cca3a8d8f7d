#pragma once

#include "engine/core/Tracked.h"

#include <concepts>
#include <cstddef>

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowMissingReference();
}

/// Remembers a Tracked object past the current call, and reads as null once that object is destroyed.
/// It converts to T*, so it is tested, compared and passed like a pointer; -> and * throw when it is null.
/// T may be incomplete except where the Ref is assigned, and may be an interface that a Tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object), life(object ? LifeOf(*object) : Life{}) {}

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!life.IsAlive())
            Detail::ThrowMissingReference();
        return *pointer;
    }

private:
    template <class U>
    static Life LifeOf(const U& object)
    {
        if constexpr (std::derived_from<U, Tracked>)
            return object.GetLife();
        else
            return dynamic_cast<const Tracked&>(object).GetLife();
    }

    T* pointer = nullptr;
    Life life;
};

} // namespace Engine
