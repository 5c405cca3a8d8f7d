#pragma once

#include "engine/core/Random.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Melee {

/// Items linked as a forest and addressed by ids drawn at random, so that an id never tells its place and a rebuilt
/// branch never reuses an old one. Children and roots keep the order in which they were added.
template <class T>
class IdTree {
public:
    /// The id of no node.
    static constexpr int NODE_INVALID = -1;

    /// The item of the id, or null.
    std::shared_ptr<T> Get(int id) const
    {
        const auto found = nodes.find(id);
        return found == nodes.end() ? nullptr : found->second.item;
    }
    bool Contains(int id) const { return nodes.contains(id); }
    /// -1 for a root and for an absent id.
    int Parent(int id) const
    {
        const auto found = nodes.find(id);
        return found == nodes.end() ? NODE_INVALID : found->second.parent;
    }
    /// A copy; empty for an absent id.
    std::vector<int> Children(int id) const
    {
        const auto found = nodes.find(id);
        return found == nodes.end() ? std::vector<int>{} : found->second.children;
    }
    const std::vector<int>& Roots() const { return roots; }

    /// The new id.
    int AddToRoot(std::shared_ptr<T> item)
    {
        const int id = NewId();
        nodes.emplace(id, Node{std::move(item), NODE_INVALID, {}});
        roots.push_back(id);
        return id;
    }
    /// The new id, or -1 with nothing added when the parent is absent.
    int AddChild(std::shared_ptr<T> item, int parent)
    {
        const auto found = nodes.find(parent);
        if (found == nodes.end())
            return NODE_INVALID;
        const int id = NewId();
        found->second.children.push_back(id);
        nodes.emplace(id, Node{std::move(item), parent, {}});
        return id;
    }
    /// Takes the item out with its whole subtree; nothing for an absent id.
    void Remove(int id)
    {
        const auto found = nodes.find(id);
        if (found == nodes.end())
            return;
        std::vector<int>& siblings =
            found->second.parent == NODE_INVALID ? roots : nodes[found->second.parent].children;
        std::erase(siblings, id);
        RemoveSubtree(id);
    }
    /// 0 for the item itself, 1 for its children and so on; -1 when the item is not below it.
    int Depth(int ancestor, int id) const
    {
        if (ancestor == id)
            return Contains(id) ? 0 : NODE_INVALID;
        for (const int child : Children(ancestor))
            if (const int below = Depth(child, id); below != NODE_INVALID)
                return below + 1;
        return NODE_INVALID;
    }

    /// For reading a stored tree: places an item under its stored id and links, then the roots in their order.
    void Restore(int id, std::shared_ptr<T> item, int parent, std::vector<int> children)
    {
        nodes[id] = Node{std::move(item), parent, std::move(children)};
    }
    void RestoreRoots(std::vector<int> ids) { roots = std::move(ids); }

private:
    struct Node {
        std::shared_ptr<T> item;
        int parent = NODE_INVALID;
        std::vector<int> children;
    };

    int NewId() const
    {
        for (;;) {
            const auto id = static_cast<int>(static_cast<std::uint32_t>(Engine::Random().NextBits()));
            if (id != NODE_INVALID && !nodes.contains(id))
                return id;
        }
    }
    void RemoveSubtree(int id)
    {
        const std::vector<int> children = nodes[id].children;
        nodes.erase(id);
        for (const int child : children)
            RemoveSubtree(child);
    }

    // Ordered by id, so nothing depends on hashing; the order of play lives in the lists.
    std::map<int, Node> nodes;
    std::vector<int> roots;
};

} // namespace Melee
