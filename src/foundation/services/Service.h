#pragma once

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

#include <memory>
#include <typeinfo>

namespace Vardello::Utils {

/// Throws the error of a service that was required while its slot was empty.
[[noreturn]] void ThrowMissingService(const std::type_info& pointerType);

/// The slot of the one live T. Each Family has slots of its own. T may be incomplete except where it is stored.
template <class T, class Family>
class ServiceSlot {
public:
    ServiceSlot() = delete;

    /// Stores a component, or any other Tracked that is a T, until it is destroyed. The last store wins.
    static void Set(Engine::Ref<T> instance) { Held() = {instance, nullptr}; }
    /// Stores a plain object, which the slot keeps alive.
    static void Set(std::shared_ptr<T> instance) { Held() = {nullptr, std::move(instance)}; }
    static void Set(std::nullptr_t) { Held() = {}; }

    /// Null when the slot is empty or what it held has been destroyed.
    static T* Get()
    {
        const Content& content = Held();
        return content.shared ? content.shared.get() : content.tracked.Get();
    }

    /// Get, for a service that must exist by now; throws when it does not.
    static T& Require()
    {
        T* instance = Get();
        if (!instance)
            ThrowMissingService(typeid(T*));
        return *instance;
    }

private:
    struct Content {
        Engine::Ref<T> tracked;
        std::shared_ptr<T> shared;
    };

    static Content& Held() { return Engine::Global<Content>(); }
};

/// How the parts of the game find each other: the owner calls Service<T>::Set(this), anyone Service<T>::Get().
template <class T>
using Service = ServiceSlot<T, struct LiveServices>;

} // namespace Vardello::Utils

namespace Vardello {
using Utils::Service;
}
