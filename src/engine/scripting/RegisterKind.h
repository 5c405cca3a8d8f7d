#pragma once

#include "engine/scripting/NodeRegistry.h"
#include "engine/scripting/Property.h"

namespace Engine::Scripting {

/// Makes T a kind of property that JSON can use, with the choices that every kind has: "none" for reading and for
/// storing. The code that defines T adds its own choices, such as one that names an asset, beside these.
template <class T>
void RegisterKind(NodeRegistry& registry = Nodes())
{
    registry.Add<PropertyTypeGet<T>>("none", {}, [](const AssetNode&) -> std::shared_ptr<const PropertyTypeGet<T>> {
        return std::make_shared<GetNone<T>>();
    });
    registry.Add<PropertyTypeSet<T>>("none", {}, [](const AssetNode&) -> std::shared_ptr<const PropertyTypeSet<T>> {
        return std::make_shared<SetNone<T>>();
    });
}

} // namespace Engine::Scripting
