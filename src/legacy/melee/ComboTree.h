#pragma once

#include "legacy/melee/ComboItem.h"
#include "legacy/melee/IdTree.h"

#include <memory>
#include <vector>

namespace Melee {

/// Which charge item a charge selected, and the combo position from which it started.
struct ChargeMatch {
    int PreviousComboId = -1;
    /// -1 when no charge item matched.
    int ChargeId = -1;
};

/// A weapon's combos: a forest of combo items. A combo is a path from a root down; the first input matches a root,
/// each next one a child of the item just played, and an any-time root may break into a running combo. Trees are
/// shared assets: a change holds for every user of the weapon.
class ComboTree {
public:
    /// The pair that items' conditions and timeouts are evaluated on, and the id of no item.
    using Args = Engine::Scripting::Args;
    static constexpr int NODE_INVALID = IdTree<ComboItem>::NODE_INVALID;

    /// A tree may be held through its base.
    virtual ~ComboTree() = default;

    /// Reads {"m_Data": {"m_Keys", "m_Values": [{"m_Id", "m_Value"}]}, "m_Nodes": {...}, "m_Roots"}; an item's
    /// skills are looked up by name.
    static std::shared_ptr<ComboTree>
    Read(const Engine::AssetNode& node, const std::function<std::shared_ptr<Skill>(const Engine::AssetNode&)>& skill);

    /// The tap item that the execute just handed out selects, or -1.
    int MatchExecuteTap(int previousComboId, const Input& input, const Args& args) const;
    /// The charge item that the charge just handed out selects.
    ChargeMatch MatchCharge(int previousComboId, const Input& input, const Args& args) const;
    /// The charge item itself when releasing it after that many seconds plays it, else -1.
    int MatchExecuteCharge(int currentComboId, const Input& input, float chargeDuration, const Args& args) const;

    /// The roots for -1, else the children of the item.
    std::vector<int> GetCandidates(int previousComboId) const;
    /// The root of the item's chain; the id itself for a root or an absent id.
    int GetFirstParentId(int comboId) const;
    /// The ancestors of the item, root first, without the item itself.
    std::vector<ComboItemParent> GetParentData(int comboId) const;
    bool IsRoot(int nodeId) const;
    /// The item's place in its chain: 0 for a root; -1 when it is not in the tree.
    int GetDepth(int comboId) const { return tree.Depth(GetFirstParentId(comboId), comboId); }

    /// Removes the chain at guid, if any, and adds the items as a new chain under a new root; the items themselves
    /// are held, not copies. comboId is the new root's id, or -1 for an empty list.
    void ReplaceOrAdd(const std::vector<std::shared_ptr<ComboItem>>& comboItems, int guid, int& comboId);
    /// A new tree with no items; this one is not read.
    std::shared_ptr<ComboTree> CreateEmpty() const { return std::make_shared<ComboTree>(); }

    /// The item of an id, or null.
    std::shared_ptr<ComboItem> Get(int id) const { return tree.Get(id); }
    const std::vector<int>& Roots() const { return tree.Roots(); }
    /// Takes out the item with its subtree.
    void Remove(int id) { tree.Remove(id); }

    /// Before storing: no root keeps a delay.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize() {}

private:
    /// The two passes of every match: while a combo runs, the any-time roots other than the running item; then the
    /// candidates. The first item that passes the test and then its conditions wins.
    int FindFirst(int previousComboId, const std::function<bool(const ComboItem&)>& test, const Args& args) const;

    IdTree<ComboItem> tree;
};

} // namespace Melee
