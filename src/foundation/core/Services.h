#pragma once

#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "foundation/core/Arguments.h"
#include "foundation/core/Disposer.h"

namespace Quillmore {

/// The core library's registry of one service per type, each for the length of a disposal scope.
/// Every refusal throws std::logic_error.
class Services {
public:
    Services() = delete;

    /// Refuses a type that is taken, and a service that is no T.
    template <class T, class Actual>
    static void Register(const Disposer& disposer, std::shared_ptr<Actual> service)
    {
        RequireArgument(service, "service");
        if (Held<T>())
            throw std::logic_error("Service of type " + Engine::ShortTypeName(typeid(T)) + " already registered");
        const std::shared_ptr<T> typed = Cast<T>(service);
        if (!typed) {
            const Actual& actual = *service;
            throw std::logic_error("Service " + Engine::ShortTypeName(typeid(actual)) + " is not castable to " +
                                   Engine::ShortTypeName(typeid(T)));
        }
        disposer.Acquire([&] { Held<T>() = typed; }, [] { Held<T>().reset(); });
    }

    template <class T>
    static T& Get()
    {
        if (!Held<T>())
            throw std::logic_error("Service " + Engine::FullTypeName(typeid(T)) + " not registered");
        return *Held<T>();
    }

private:
    template <class T>
    static std::shared_ptr<T>& Held()
    {
        return Engine::Global<std::shared_ptr<T>, Services>();
    }

    template <class T, class Actual>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Actual>& service)
    {
        if constexpr (std::is_convertible_v<Actual*, T*>)
            return service;
        else if constexpr (std::is_polymorphic_v<Actual>)
            return std::dynamic_pointer_cast<T>(service);
        else
            return nullptr;
    }
};

} // namespace Quillmore
