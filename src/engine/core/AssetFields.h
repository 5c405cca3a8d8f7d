#pragma once

#include "engine/core/Assets.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine {

/// One field of an object read from an asset: its name in the file, and how it is read into the object.
template <class T>
struct AssetField {
    std::string_view name;
    std::function<void(const AssetNode& node, std::string_view name, T& into)> read;
};

/// A plain value, kept at its default when absent.
template <class T, class V>
AssetField<T> PlainField(std::string_view name, V T::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, T& into) { node.Read(field, into.*member); }};
}

/// A field read by a function of its own node, called only when the field is there.
template <class T, class F>
AssetField<T> FieldIfPresent(std::string_view name, F read)
{
    return {name, [read = std::move(read)](const AssetNode& node, std::string_view field, T& into) {
                if (const auto value = node.Find(field))
                    read(*value, into);
            }};
}

/// The names of a table's fields and of the others given, for AssetNode::AllowOnly.
template <class T>
std::vector<std::string_view> FieldNames(std::initializer_list<AssetField<T>> fields,
                                         std::initializer_list<std::string_view> others = {})
{
    std::vector<std::string_view> names(others);
    for (const AssetField<T>& field : fields)
        names.push_back(field.name);
    return names;
}

/// Refuses a member that the table lacks, then reads the fields in the table's order. A table names each field once,
/// for the check and the read alike.
template <class T>
void ReadFields(const AssetNode& node, std::initializer_list<AssetField<T>> fields, T& into)
{
    node.AllowOnly(FieldNames(fields));
    for (const AssetField<T>& field : fields)
        field.read(node, field.name, into);
}

} // namespace Engine
