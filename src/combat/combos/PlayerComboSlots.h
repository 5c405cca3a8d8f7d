#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace Vardello {
class EnemyController;
}

namespace Vardello::Combat {

class RuntimeCombo;

/// What opens one combo slot.
struct ComboSlotUnlockCondition {
    enum class ConditionType { None, KillEnemy, CompleteQuest, UnlockAnyNonStarterCombo };

    /// The enemy or quest key that the type uses; else empty.
    std::string GetTargetKey() const;
    /// One line for developers.
    std::string GetSummary() const;

    ConditionType type = ConditionType::None;
    std::string enemyKey;
    /// The spawner that the enemy must come from; empty or "NONE" is any.
    std::string spawnerKey;
    std::string questKey;
};

/// Which of the player's combo slots are open. A slot opens when its condition is met, and stays open for good.
class PlayerComboSlots : public Tracked {
public:
    static constexpr int MAX_SLOTS = 5;

    /// Fills its service slot and starts watching; a slot without a condition opens at once.
    void Initialize(std::span<const ComboSlotUnlockCondition> conditions);

    /// False for an index that is no slot.
    bool IsSlotUnlocked(int index) const;
    /// Nothing when it is open already.
    void UnlockSlot(int index);
    /// Returns how many it opened.
    int UnlockAllSlotsCheat();

    static bool MatchesSpawnerFilter(const EnemyController& enemy, std::string_view requiredSpawnerKey);
    /// Whether the combo has a rarity.
    static bool IsNonStarter(const RuntimeCombo* combo);

    Event<int> OnSlotUnlocked;

private:
    void Watch(int index, const ComboSlotUnlockCondition& condition);
    /// True when the slot was locked.
    bool Open(int index);

    std::array<std::optional<Savable<bool>>, MAX_SLOTS> slotUnlocked;
};

} // namespace Vardello::Combat
