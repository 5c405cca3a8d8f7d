/*
 * Holds variables by name or by position and reads both forms from JSON. The containers own their
 * boxes and leave the handling of values to each kind, which is looked up by id in the registry.
 * Reading goes from the id to the kind, whose read function gives a std::any that create puts in a
 * new box.
 */
#include "engine/scripting/Variables.h"

#include "engine/core/Assets.h"
#include "engine/scripting/ValueTypes.h"

#include <algorithm>

namespace Engine::Scripting {

namespace {

// The reference points into the registry, so it must not be kept past a later Register.
const ValueType& ReadType(const AssetNode& node)
{
    const std::string id = node.As<std::string>();
    const ValueType* type = Values().Find(id);
    if (!type)
        node.Fail(fmt::format("there is no variable type \"{}\"", id));
    return *type;
}

std::any ReadValue(const ValueType& type, const AssetNode& node)
{
    if (!type.read)
        node.Fail(fmt::format("a value of the type \"{}\" cannot be written here", type.id));
    return type.read(node);
}

} // namespace

NameVariables NameVariables::Copy() const
{
    NameVariables copy;
    for (const auto& [name, value] : variables)
        copy.Declare(name, value->Copy());
    return copy;
}

// A replaced variable keeps its place in the order but may change its kind. Its old box is
// destroyed, and pointers that Find gave to it dangle.
void NameVariables::Declare(std::string name, std::unique_ptr<VariableValue> value)
{
    const auto existing = std::ranges::find(variables, name, &decltype(variables)::value_type::first);
    if (existing != variables.end())
        existing->second = std::move(value);
    else
        variables.emplace_back(std::move(name), std::move(value));
}

VariableValue* NameVariables::Find(std::string_view name) const
{
    const auto found = std::ranges::find(variables, name, &decltype(variables)::value_type::first);
    return found == variables.end() ? nullptr : found->second.get();
}

std::vector<std::string> NameVariables::Names() const
{
    std::vector<std::string> names;
    for (const auto& variable : variables)
        names.push_back(variable.first);
    return names;
}

NameVariables NameVariables::Read(const AssetNode& node)
{
    NameVariables read;
    for (const AssetNode& variable : node.Members()) {
        variable.AllowOnly({"type", "value"});
        const ValueType& type = ReadType(variable["type"]);
        // Without a value the read function is not needed, so a kind that lacks one, such as
        // "object", can still be declared.
        const std::optional<AssetNode> value = variable.Find("value");
        read.Declare(variable.Key(), type.create(value ? ReadValue(type, *value) : std::any()));
    }
    return read;
}

ListVariables ListVariables::Copy() const
{
    ListVariables copy(typeId);
    for (const auto& value : values)
        copy.values.push_back(value->Copy());
    return copy;
}

VariableValue* ListVariables::At(int index) const
{
    return index >= 0 && index < Count() ? values[index].get() : nullptr;
}

// The id is looked up here and not in the constructor, so a list made with an unknown one throws
// at its first Push.
void ListVariables::Push(const std::any& value)
{
    values.push_back(Values().Create(typeId, value));
}

// Later values move down: after removing index 1 of three, the value at 2 is found at 1.
void ListVariables::Remove(int index)
{
    if (At(index))
        values.erase(values.begin() + index);
}

ListVariables ListVariables::Read(const AssetNode& node)
{
    node.AllowOnly({"type", "values"});
    const ValueType& type = ReadType(node["type"]);
    ListVariables read(type.id);
    // Each entry must be readable, so a list of a kind without a read function can only be read
    // empty.
    for (const AssetNode& value : node.Items("values"))
        read.values.push_back(type.create(ReadValue(type, value)));
    return read;
}

} // namespace Engine::Scripting
