#pragma once

#include "engine/scripting/VariableValue.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class AssetNode;
}

namespace Engine::Scripting {

/// What the registry knows of one kind of variable value.
struct ValueType {
    /// A fixed text, such as "decimal".
    std::string id;
    /// The box class, and the type that it holds.
    std::type_index valueClass;
    std::type_index held;
    /// A new box holding the value, or nothing when the value is not of the held type.
    std::function<std::unique_ptr<VariableValue>(const std::any&)> create;
    /// How a starting value is written in JSON; none for kinds that JSON cannot name.
    std::function<std::any(const AssetNode&)> read;
};

/// The kinds of value that variables can hold, by id. The engine's own are there from the start; others are added at
/// start-up, in every run.
class ValueTypes {
public:
    ValueTypes();

    /// An id, box class or held type registered twice is a programming error.
    void Register(ValueType type);

    const ValueType* Find(std::string_view id) const;
    const ValueType* FindByClass(std::type_index valueClass) const;
    const ValueType* FindByHeld(std::type_index held) const;
    /// Throws for an unknown id.
    std::unique_ptr<VariableValue> Create(std::string_view id, const std::any& value = {}) const;

private:
    std::vector<ValueType> types;
};

/// The registry of this run.
ValueTypes& Values();

} // namespace Engine::Scripting
