#pragma once

#include "engine/core/Assets.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Scripting {

/// The names under which scripts in JSON may use nodes: for each family (conditions, instructions, events, and the
/// choices of each kind of property), a name, the members that its object may have besides "type", and how to read
/// it. There is no reflection: a node class is usable from JSON once someone registers it here. The engine's own
/// choices are registered when the registry is made; the rest at start-up, in every run.
class NodeRegistry {
public:
    template <class Node>
    using Reader = std::function<std::shared_ptr<const Node>(const AssetNode&)>;

    NodeRegistry();

    /// A second registration of one name in one family is a programming error.
    template <class Node>
    void Add(std::string name, std::vector<std::string> fields, Reader<Node> read)
    {
        AddErased(typeid(Node), Entry{std::move(name), std::move(fields),
                                      [read = std::move(read)](const AssetNode& node) -> std::shared_ptr<const void> {
                                          return read(node);
                                      }});
    }

    /// Reads an object whose "type" names a node of the family; a wrong name or an unknown member fails the read.
    template <class Node>
    std::shared_ptr<const Node> Read(const AssetNode& node) const
    {
        return std::static_pointer_cast<const Node>(ReadErased(typeid(Node), node));
    }

    /// Reads the node of that name from a value that is not an object, such as a bare constant.
    template <class Node>
    std::shared_ptr<const Node> ReadAs(std::string_view name, const AssetNode& node) const
    {
        return std::static_pointer_cast<const Node>(Find(typeid(Node), name, node).read(node));
    }

    template <class Node>
    bool Has(std::string_view name) const
    {
        return FindEntry(typeid(Node), name) != nullptr;
    }

private:
    struct Entry {
        std::string name;
        std::vector<std::string> fields;
        std::function<std::shared_ptr<const void>(const AssetNode&)> read;
    };

    void AddErased(std::type_index family, Entry entry);
    std::shared_ptr<const void> ReadErased(std::type_index family, const AssetNode& node) const;
    const Entry* FindEntry(std::type_index family, std::string_view name) const;
    /// Fails at the place, listing the names that the family has.
    const Entry& Find(std::type_index family, std::string_view name, const AssetNode& place) const;

    // Only looked up, never walked, so the order of the map does not matter.
    std::unordered_map<std::type_index, std::vector<Entry>> families;
};

/// The registry of this run.
NodeRegistry& Nodes();

} // namespace Engine::Scripting
