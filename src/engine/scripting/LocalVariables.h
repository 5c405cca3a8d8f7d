#pragma once

#include "engine/scene/Component.h"
#include "engine/scripting/Variables.h"

namespace Engine::Scripting {

/// The name variables of one scene object.
class LocalNameVariables final : public Component {
public:
    explicit LocalNameVariables(NameVariables variables = {}) : variables(std::move(variables)) {}
    /// Read and written by the scripts that run on or look at the object.
    NameVariables variables;
};

/// One named list of values on a scene object; an object may carry several.
class LocalListVariables final : public Component {
public:
    LocalListVariables(std::string name, ListVariables variables)
        : name(std::move(name)), variables(std::move(variables))
    {
    }
    /// How scripts find the list among those of the object.
    std::string name;
    ListVariables variables;
};

} // namespace Engine::Scripting
