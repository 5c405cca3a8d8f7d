#pragma once

#include "engine/scripting/VariableValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class AssetNode;
}

namespace Engine::Scripting {

/// Variables found by name, each of its own kind. They live for the run and are never saved.
class NameVariables {
public:
    NameVariables() = default;
    NameVariables(NameVariables&&) = default;
    NameVariables& operator=(NameVariables&&) = default;
    /// Copies every value; assets are shared.
    NameVariables Copy() const;

    /// Adds a variable, or replaces one of that name.
    void Declare(std::string name, std::unique_ptr<VariableValue> value);
    /// Null when there is no such variable.
    VariableValue* Find(std::string_view name) const;
    /// In the order declared.
    std::vector<std::string> Names() const;

    /// An object of name to {"type": id, "value": ...}; the value may be left out, and is then empty.
    static NameVariables Read(const AssetNode& node);

private:
    std::vector<std::pair<std::string, std::unique_ptr<VariableValue>>> variables;
};

/// A list of values of one kind, found by position.
class ListVariables {
public:
    explicit ListVariables(std::string typeId = "decimal") : typeId(std::move(typeId)) {}
    ListVariables(ListVariables&&) = default;
    ListVariables& operator=(ListVariables&&) = default;
    ListVariables Copy() const;

    const std::string& TypeID() const { return typeId; }
    int Count() const { return static_cast<int>(values.size()); }
    /// Null outside the list.
    VariableValue* At(int index) const;
    /// Adds a value at the end; one that is not of the list's kind goes in empty.
    void Push(const std::any& value);
    /// Removes the value at the index, if there is one.
    void Remove(int index);
    void Clear() { values.clear(); }

    /// {"type": id, "values": [...]}.
    static ListVariables Read(const AssetNode& node);

private:
    std::string typeId;
    std::vector<std::unique_ptr<VariableValue>> values;
};

} // namespace Engine::Scripting
