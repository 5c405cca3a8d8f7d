#pragma once

#include "engine/core/AssetFields.h"
#include "foundation/services/EnumNames.h"
#include "legacy/melee/MeleeNames.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Content::Scripts::Data::Scripts {

/// Tables of the fields of a configuration entry kind. A table names each field once: the same name both admits the
/// field, so that a misspelt one is refused, and reads it.
namespace ConfigFields {

/// The kind of entry that a configuration lists.
template <class TConfig>
using EntryOf = typename decltype(TConfig::entries)::value_type;

/// One field of an entry kind: its name in the file, and how it is read into the entry.
template <class TEntry>
using Field = Engine::AssetField<TEntry>;

/// A plain value, kept at its default when absent.
template <class TEntry, class T>
Field<TEntry> Plain(std::string_view name, T TEntry::*member)
{
    return Engine::PlainField(name, member);
}

/// An enumeration written as its value's name, kept at its default when absent.
template <class TEntry, class E>
Field<TEntry> Named(std::string_view name, E TEntry::*member)
{
    return {name, [member](const Engine::AssetNode& node, std::string_view field, TEntry& entry) {
                if (const auto value = node.Find(field))
                    entry.*member = Vardello::Utils::EnumNames<E>::Read(*value);
            }};
}

/// A melee enumeration (a mode, a key), kept at its default when absent.
template <class TEntry, class E>
Field<TEntry> MeleeNamed(std::string_view name, E TEntry::*member)
{
    return {name, [member](const Engine::AssetNode& node, std::string_view field, TEntry& entry) {
                entry.*member = Melee::ReadEnum(node, field, entry.*member);
            }};
}

/// Flags written as a list of their names; none without the member.
template <class TFlags>
TFlags ReadFlags(const Engine::AssetNode& node, std::string_view member)
{
    std::int32_t flags = 0;
    for (const Engine::AssetNode& flag : node.Items(member))
        flags |= static_cast<std::int32_t>(Vardello::Utils::EnumNames<TFlags>::Read(flag));
    return static_cast<TFlags>(flags);
}

/// Flags written as a list of their names.
template <class TEntry, class TFlags>
Field<TEntry> FlagList(std::string_view name, TFlags TEntry::*member)
{
    return {name, [member](const Engine::AssetNode& node, std::string_view field, TEntry& entry) {
                entry.*member = ReadFlags<TFlags>(node, field);
            }};
}

/// The entries of a document: each is checked for fields that its kind lacks, given its key, then read field by
/// field in the table's order. A field table names each field once, for the check and the read alike.
template <class TConfig>
TConfig ReadEntries(const Engine::AssetNode& document, std::initializer_list<Field<EntryOf<TConfig>>> fields)
{
    document.AllowOnly({"entries"});
    const std::vector<std::string_view> allowed = Engine::FieldNames(fields, {"key"});
    TConfig config;
    for (const Engine::AssetNode& node : document.Items("entries")) {
        node.AllowOnly(allowed);
        auto& entry = config.entries.emplace_back();
        entry.key = node.Get<std::string>("key");
        for (const auto& field : fields)
            field.read(node, field.name, entry);
    }
    return config;
}

} // namespace ConfigFields

} // namespace Content::Scripts::Data::Scripts
