#pragma once

#include "engine/scripting/NodeRegistry.h"
#include "engine/scripting/VariableChoices.h"

#include <fmt/format.h>

namespace Engine::Scripting {

/// Makes T a kind of property that JSON can use, with the choices that every kind has: "none", and the four kinds of
/// variable ("global-name", "global-list", "local-name", "local-list"), for reading and for storing. A variable
/// choice is refused at load unless a registered value type holds T. The code that defines T adds its own choices,
/// such as one that names an asset, beside these.
template <class T>
void RegisterKind(NodeRegistry& registry = Nodes())
{
    registry.Add<PropertyTypeGet<T>>("none", {}, [](const AssetNode&) -> std::shared_ptr<const PropertyTypeGet<T>> {
        return std::make_shared<GetNone<T>>();
    });
    registry.Add<PropertyTypeSet<T>>("none", {}, [](const AssetNode&) -> std::shared_ptr<const PropertyTypeSet<T>> {
        return std::make_shared<SetNone<T>>();
    });
    for (int kind = 0; kind < 4; ++kind) {
        const auto variableKind = static_cast<VariableRef::Kind>(kind);
        const auto read = [variableKind](const AssetNode& node) {
            if (!Values().FindByHeld(typeid(T)))
                node["type"].Fail("no variable type holds a value of this kind");
            return VariableRef::Read(variableKind, node);
        };
        registry.Add<PropertyTypeGet<T>>(VariableRef::Names[kind], VariableRef::Fields(variableKind),
                                         [read](const AssetNode& node) -> std::shared_ptr<const PropertyTypeGet<T>> {
                                             return std::make_shared<GetVariable<T>>(read(node));
                                         });
        registry.Add<PropertyTypeSet<T>>(VariableRef::Names[kind], VariableRef::Fields(variableKind),
                                         [read](const AssetNode& node) -> std::shared_ptr<const PropertyTypeSet<T>> {
                                             return std::make_shared<SetVariable<T>>(read(node));
                                         });
    }
}

} // namespace Engine::Scripting
