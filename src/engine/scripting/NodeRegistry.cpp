/*
 * Stores node readers by family and name, and uses them to turn JSON objects into nodes. AddErased
 * fills a family, FindEntry searches it, and Find turns a miss into a failure that names the place
 * in the asset. ReadErased picks the entry by "type", checks the members and then calls the
 * reader. Nodes travel as pointers to void, which the header's templates cast back to the type
 * whose type_index chose the family.
 */
#include "engine/scripting/NodeRegistry.h"

#include "engine/core/Global.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Scripting {

void NodeRegistry::AddErased(std::type_index family, Entry entry)
{
    if (FindEntry(family, entry.name))
        throw std::logic_error(fmt::format("the script node \"{}\" is registered twice", entry.name));
    // Growing the vector can move its entries, so a pointer from FindEntry holds only until the
    // next registration in that family.
    families[family].push_back(std::move(entry));
}

const NodeRegistry::Entry* NodeRegistry::FindEntry(std::type_index family, std::string_view name) const
{
    const auto found = families.find(family);
    if (found == families.end())
        return nullptr;
    const auto entry = std::ranges::find(found->second, name, &Entry::name);
    return entry == found->second.end() ? nullptr : &*entry;
}

const NodeRegistry::Entry& NodeRegistry::Find(std::type_index family, std::string_view name,
                                              const AssetNode& place) const
{
    if (const Entry* entry = FindEntry(family, name))
        return *entry;
    std::vector<std::string_view> names;
    if (const auto found = families.find(family); found != families.end())
        for (const Entry& entry : found->second)
            names.push_back(entry.name);
    // A family with no registrations gets its own message, as there are no names to offer.
    if (names.empty())
        place.Fail(fmt::format("\"{}\" is unknown here", name));
    place.Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
}

std::shared_ptr<const void> NodeRegistry::ReadErased(std::type_index family, const AssetNode& node) const
{
    const AssetNode type = node["type"];
    // The "type" value is passed as the place, so an unknown name is reported there and not at the
    // whole object.
    const Entry& entry = Find(family, type.As<std::string>(), type);
    // Checked before the reader runs, so that a misspelt optional member fails instead of being
    // ignored: with the fields "set" and "name", a member "nmae" fails at its own place.
    for (const AssetNode& member : node.Members())
        if (member.Key() != "type" && std::ranges::find(entry.fields, member.Key()) == entry.fields.end())
            member.Fail(fmt::format("\"{}\" has no member \"{}\"", entry.name, member.Key()));
    return entry.read(node);
}

NodeRegistry& Nodes()
{
    return Global<NodeRegistry>();
}

} // namespace Engine::Scripting
