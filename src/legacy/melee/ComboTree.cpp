/*
 * Loads a combo forest from its asset and picks the item that an input plays. Reading joins the
 * stored items and the stored links by id, and checks the links before any of them enters the
 * tree, because the later walks trust them. Tap and charge matching share one search, while a
 * release tests only the item already charging. Matching keeps no state here: the caller holds the
 * combo position and passes it in.
 */
#include "legacy/melee/ComboTree.h"

#include "engine/core/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Melee {

namespace {

/// The records of {"m_Keys": [...], "m_Values": [{"m_Id", "m_Value"}]}, in order.
std::vector<Engine::AssetNode> StoredValues(const Engine::AssetNode& map)
{
    map.AllowOnly({"m_Keys", "m_Values"});
    std::vector<Engine::AssetNode> values = map.Items("m_Values");
    // Only the lengths are compared; the ids used later come from each record's own m_Id.
    if (map.Get<std::vector<int>>("m_Keys").size() != values.size())
        map["m_Values"].Fail("m_Keys and m_Values differ in length");
    return values;
}

/// How one stored node is linked.
struct StoredLink {
    int parent = ComboTree::NODE_INVALID;
    std::vector<int> children;
};

/// Fails unless the links form a forest that the roots reach whole: every root without a parent, every child naming
/// its parent back, no node reached twice and none left out. Matching walks these links, so a dangling id or a loop
/// would crash it or never end.
void CheckLinks(const Engine::AssetNode& node, const std::map<int, StoredLink>& links, const std::vector<int>& roots)
{
    // A depth-first walk from the roots, with an explicit stack in place of recursion. With root 1
    // listing 2 and 2 listing 1, the second visit to 1 fails the parent check, as 1 names -1 and
    // not 2.
    std::set<int> reached;
    std::vector<std::pair<int, int>> open; // (id, the parent that lists it)
    for (const int root : roots)
        open.emplace_back(root, ComboTree::NODE_INVALID);
    while (!open.empty()) {
        const auto [id, parent] = open.back();
        open.pop_back();
        const auto found = links.find(id);
        if (found == links.end())
            node.Fail(fmt::format("links name {}, which is no node of m_Nodes", id));
        if (found->second.parent != parent)
            node.Fail(
                fmt::format("node {} is listed under {} but names {} as its parent", id, parent, found->second.parent));
        // A node listed under two parents already failed above, so this catches an id repeated
        // within one child list or within the roots. It also bounds the walk, since no node is
        // expanded twice.
        if (!reached.insert(id).second)
            node.Fail(fmt::format("node {} is reached twice", id));
        for (const int child : found->second.children)
            open.emplace_back(child, id);
    }
    // A loop cut off from the roots, such as 2 and 3 naming each other, is never visited and shows
    // up only in this count.
    if (reached.size() != links.size())
        node.Fail("some nodes of m_Nodes are reached from no root");
}

} // namespace

std::shared_ptr<ComboTree> ComboTree::Read(const Engine::AssetNode& node,
                                           const std::function<std::shared_ptr<Skill>(const Engine::AssetNode&)>& skill)
{
    node.AllowOnly({"m_Data", "m_Nodes", "m_Roots"});
    auto combos = std::make_shared<ComboTree>();
    std::map<int, std::shared_ptr<ComboItem>> items;
    for (const Engine::AssetNode& record : StoredValues(node["m_Data"]))
        items[record.Get<int>("m_Id")] = ComboItem::Read(record["m_Value"], skill);
    std::map<int, StoredLink> links;
    for (const Engine::AssetNode& record : StoredValues(node["m_Nodes"])) {
        const int id = record.Get<int>("m_Id");
        // Without this, items[id] below would insert a null item, which matching dereferences. The
        // reverse is accepted: an item that no node names is read and then dropped.
        if (!items.contains(id))
            record["m_Id"].Fail("names no item of m_Data");
        links[id] = {record.Get<int>("m_Parent", NODE_INVALID), record.Get<std::vector<int>>("m_Children", {})};
    }
    std::vector<int> roots = node.Get<std::vector<int>>("m_Roots");
    CheckLinks(node, links, roots);
    for (auto& [id, link] : links)
        combos->tree.Restore(id, items[id], link.parent, std::move(link.children));
    combos->tree.RestoreRoots(std::move(roots));
    combos->OnAfterDeserialize();
    return combos;
}

int ComboTree::FindFirst(int previousComboId, const std::function<bool(const ComboItem&)>& test, const Args& args) const
{
    // The input test runs first, so conditions are evaluated only for items that the input fits.
    const auto passes = [&](int id) {
        const ComboItem& item = *tree.Get(id);
        return test(item) && item.CheckConditions(args);
    };
    // An any-time root beats the running item's children. With roots 10 (in order) and 20 (any
    // time) and 11 under 10, a combo at 10 tries 20, then 11; at 20 it skips 20 and tries only its
    // children. With no combo running, the candidates are the roots themselves, so this pass is
    // not needed.
    if (previousComboId != NODE_INVALID)
        for (const int root : tree.Roots())
            if (root != previousComboId && tree.Get(root)->When() == MeleeExecute::AnyTime && passes(root))
                return root;
    for (const int candidate : GetCandidates(previousComboId))
        if (passes(candidate))
            return candidate;
    return NODE_INVALID;
}

int ComboTree::MatchExecuteTap(int previousComboId, const Input& input, const Args& args) const
{
    return FindFirst(
        previousComboId, [&](const ComboItem& item) { return item.CheckConsumeExecuteTap(input, args); }, args);
}

ChargeMatch ComboTree::MatchCharge(int previousComboId, const Input& input, const Args& args) const
{
    const int id = FindFirst(
        previousComboId, [&](const ComboItem& item) { return item.CheckConsumeCharge(input, args); }, args);
    return {previousComboId, id};
}

int ComboTree::MatchExecuteCharge(int currentComboId, const Input& input, float chargeDuration, const Args& args) const
{
    const std::shared_ptr<ComboItem> item = tree.Get(currentComboId);
    // The conditions are checked again at release, as they may have changed since the charge
    // began. A null item means -1 or an id no longer in the tree.
    if (!item || !item->CheckConsumeExecuteCharge(input, chargeDuration, args) || !item->CheckConditions(args))
        return NODE_INVALID;
    return currentComboId;
}

std::vector<int> ComboTree::GetCandidates(int previousComboId) const
{
    return previousComboId == NODE_INVALID ? tree.Roots() : tree.Children(previousComboId);
}

int ComboTree::GetFirstParentId(int comboId) const
{
    int id = comboId;
    // An absent id has parent -1, so the loop ends at once and the id comes back unchanged.
    for (int parent = tree.Parent(id); parent != NODE_INVALID; parent = tree.Parent(id))
        id = parent;
    return id;
}

std::vector<ComboItemParent> ComboTree::GetParentData(int comboId) const
{
    std::vector<ComboItemParent> parents;
    for (int parent = tree.Parent(comboId); parent != NODE_INVALID; parent = tree.Parent(parent)) {
        const ComboItem& item = *tree.Get(parent);
        parents.push_back({item.Key(), item.Mode(), item.When()});
    }
    // The climb collects the nearest ancestor first: for 5 under 3 under 1 it gathers 3, 1, and
    // the result is 1, 3.
    std::ranges::reverse(parents);
    return parents;
}

bool ComboTree::IsRoot(int nodeId) const
{
    return std::ranges::find(tree.Roots(), nodeId) != tree.Roots().end();
}

void ComboTree::ReplaceOrAdd(const std::vector<std::shared_ptr<ComboItem>>& comboItems, int guid, int& comboId)
{
    // guid is a copy, so the caller may pass one variable as both guid and comboId. An absent guid
    // removes nothing.
    tree.Remove(guid);
    comboId = NODE_INVALID;
    int last = NODE_INVALID;
    for (const auto& item : comboItems) {
        // Each item hangs under the one before: a, b, c become root a, b under a, c under b, and
        // comboId is a's id. The new root goes last among the roots, so it is also tried last.
        last = last == NODE_INVALID ? tree.AddToRoot(item) : tree.AddChild(item, last);
        if (comboId == NODE_INVALID)
            comboId = last;
    }
}

void ComboTree::OnBeforeSerialize()
{
    // This changes the live items, not a stored copy; delays on deeper items stay as they are.
    for (const int root : tree.Roots())
        tree.Get(root)->OnBeforeSerializeRoot();
}

} // namespace Melee
