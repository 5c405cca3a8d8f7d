#include "legacy/melee/ComboTree.h"

#include "engine/core/Assets.h"

#include <algorithm>
#include <map>

namespace Melee {

namespace {

/// The records of {"m_Keys": [...], "m_Values": [{"m_Id", "m_Value"}]}, in order.
std::vector<Engine::AssetNode> StoredValues(const Engine::AssetNode& map)
{
    map.AllowOnly({"m_Keys", "m_Values"});
    std::vector<Engine::AssetNode> values = map.Items("m_Values");
    if (map.Get<std::vector<int>>("m_Keys").size() != values.size())
        map["m_Values"].Fail("m_Keys and m_Values differ in length");
    return values;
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
    for (const Engine::AssetNode& record : StoredValues(node["m_Nodes"])) {
        const int id = record.Get<int>("m_Id");
        if (!items.contains(id))
            record["m_Id"].Fail("names no item of m_Data");
        combos->tree.Restore(id, items[id], record.Get<int>("m_Parent", NODE_INVALID),
                             record.Get<std::vector<int>>("m_Children", {}));
    }
    combos->tree.RestoreRoots(node.Get<std::vector<int>>("m_Roots"));
    combos->OnAfterDeserialize();
    return combos;
}

int ComboTree::FindFirst(int previousComboId, const std::function<bool(const ComboItem&)>& test, const Args& args) const
{
    const auto passes = [&](int id) {
        const ComboItem& item = *tree.Get(id);
        return test(item) && item.CheckConditions(args);
    };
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
    std::ranges::reverse(parents);
    return parents;
}

bool ComboTree::IsRoot(int nodeId) const
{
    return std::ranges::find(tree.Roots(), nodeId) != tree.Roots().end();
}

void ComboTree::ReplaceOrAdd(const std::vector<std::shared_ptr<ComboItem>>& comboItems, int guid, int& comboId)
{
    tree.Remove(guid);
    comboId = NODE_INVALID;
    int last = NODE_INVALID;
    for (const auto& item : comboItems) {
        last = last == NODE_INVALID ? tree.AddToRoot(item) : tree.AddChild(item, last);
        if (comboId == NODE_INVALID)
            comboId = last;
    }
}

void ComboTree::OnBeforeSerialize()
{
    for (const int root : tree.Roots())
        tree.Get(root)->OnBeforeSerializeRoot();
}

} // namespace Melee
