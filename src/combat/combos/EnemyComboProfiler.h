#pragma once

#include "combat/combos/RuntimeCombo.h"

#include <deque>
#include <map>
#include <optional>

namespace Vardello {
class ComboExecutor;
struct ComboData;
class Unit;
} // namespace Vardello

namespace Vardello::Combat {

/// An enemy's repertoire: picks its next combo by weight, with rules against repeats, and starts it when asked.
class EnemyComboProfiler : public Component {
public:
    struct Entry {
        /// In comboData.
        std::string key;
        float weight = 1;
        /// Seconds from one use of this key to the next.
        float minCooldown = 0;
        /// Not picked when so many of the latest attacks were all made with it.
        int noRepeatN = 0;
        /// Of the whole combo, unless the spawner sets another.
        float damage = 10;
    };

    /// Later entries are never picked.
    static constexpr int MaxEntries = 32;

    /// A random entry, cooling down or not; -1 when none has any weight.
    int PickNextIndex() const;
    /// Selects the entry for the next attack. Nothing without an executor or catalogue, or for an invalid index.
    void EquipIndex(const ComboExecutor* executor, int index);
    /// Picks and selects the next combo.
    void OnAttackFinish();
    int GetSelectedIndex() const { return selectedIndex; }
    std::shared_ptr<const Combo> GetSelectedCombo() const;
    bool SelectedComboHasTravelingAoeHit() const;

    /// Whether an entry is selected and its cooldown is over.
    bool CanAttack() const;
    /// Offers the selected combo to the executor; the entry counts as used even if that refuses.
    void Attack(Unit* target);
    void MarkUsed(int index);

    std::shared_ptr<const ComboData> comboData;
    /// Selects a combo when created and after each one. An enemy without it attacks only once told what to equip.
    bool autoEquipOnAwake = false;
    std::vector<Entry> entries;
    /// Found on the object or below it when unset.
    Ref<ComboExecutor> comboExecutor;
    /// Replaces every entry's minCooldown.
    std::optional<float> overrideMinCooldown;

private:
    void OnCreate() override;

    const Entry* EntryAt(int index) const;
    float WeightOf(int index) const;

    RuntimeCombo enemyCombo;
    /// Entry indices, latest first.
    std::deque<int> recent;
    std::map<std::string, double> nextReady;
    int selectedIndex = -1;
};

} // namespace Vardello::Combat
