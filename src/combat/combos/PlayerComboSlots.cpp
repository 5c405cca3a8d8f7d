/*
 * Opens the player's combo slots as their conditions are met and saves that they are open.
 * Initialize binds one saved flag per slot and has Watch subscribe to the event that fits the
 * slot's condition: an enemy leaving the registry, a completed quest or an unlocked combo. Those
 * handlers go through UnlockSlot to Open, which writes the flag and raises OnSlotUnlocked. A slot
 * without a condition is opened directly in Watch and raises no event.
 */
#include "combat/combos/PlayerComboSlots.h"

#include "combat/combos/RuntimeCombo.h"
#include "combat/units/EnemyController.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "world/root/GameManager.h"

namespace Vardello::Combat {

using ConditionType = ComboSlotUnlockCondition::ConditionType;

namespace {

std::string OrUnset(const std::string& key)
{
    return key.empty() ? "? (unset)" : key;
}

bool IsWantedEnemy(const Unit& unit, const ComboSlotUnlockCondition& condition)
{
    const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
    return enemy && enemy->Definition() && enemy->Definition()->key == condition.enemyKey &&
           PlayerComboSlots::MatchesSpawnerFilter(*enemy, condition.spawnerKey);
}

} // namespace

std::string ComboSlotUnlockCondition::GetTargetKey() const
{
    return type == ConditionType::KillEnemy ? enemyKey : type == ConditionType::CompleteQuest ? questKey : "";
}

std::string ComboSlotUnlockCondition::GetSummary() const
{
    switch (type) {
    case ConditionType::None:
        return "open at start";
    case ConditionType::KillEnemy:
        // Enemy "rat" with spawner "den" reads "kill rat from den"; without a spawner key the last
        // part is left out.
        return "kill " + OrUnset(enemyKey) + (IsKeySet(spawnerKey) ? " from " + spawnerKey : "");
    case ConditionType::CompleteQuest:
        return "quest " + OrUnset(questKey);
    case ConditionType::UnlockAnyNonStarterCombo:
        return "first non-starter combo";
    }
    return "?";
}

void PlayerComboSlots::Initialize(std::span<const ComboSlotUnlockCondition> conditions)
{
    Service<PlayerComboSlots>::Set(this);
    for (int index = 0; index < MAX_SLOTS; ++index) {
        // The flag must exist before Watch, which reads and may set it. Slot 2 is saved as
        // "combo_slot_2_unlocked", so changing this text would orphan existing saves.
        slotUnlocked[index].emplace(fmt::format("combo_slot_{0}_unlocked", index), false);
        // Slots beyond the list get an empty condition and open at once: with three conditions,
        // slots 3 and 4 start open. Conditions beyond the last slot are ignored.
        Watch(index, index < std::ssize(conditions) ? conditions[index] : ComboSlotUnlockCondition{});
    }
}

void PlayerComboSlots::Watch(int index, const ComboSlotUnlockCondition& condition)
{
    // Handlers stay subscribed after their slot has opened; Open ignores the repeats.
    const auto unlockIf = [this, index](bool met) {
        if (met)
            UnlockSlot(index);
    };
    switch (condition.type) {
    case ConditionType::None:
        // Spares a slot that is already open another write to its save.
        if (!IsSlotUnlocked(index))
            slotUnlocked[index]->SetValue(true);
        break;
    // The handlers capture by value, so each holds its own copy of the condition and does not
    // depend on the caller's span.
    case ConditionType::KillEnemy:
        // An enemy leaves the registry when it dies; one that a quest zone clears away counts as beaten too.
        UnitCache::Instance().OnUnregister.Subscribe(
            *this, [=](const Unit& unit) { unlockIf(IsWantedEnemy(unit, condition)); });
        break;
    case ConditionType::CompleteQuest:
        // Without a quest storage at this moment nothing is subscribed, so the quests have to
        // exist before Initialize.
        if (Quests::QuestStorage* quests = GameManager::FindQuests())
            quests->OnQuestCompleted.Subscribe(
                *this, [=](const Quests::RuntimeQuest& quest) { unlockIf(quest.Key() == condition.questKey); });
        break;
    case ConditionType::UnlockAnyNonStarterCombo:
        // PlayerComboInventory::InitializeAll also announces combos that are already unlocked, so
        // subscribing before it lets an owned combo open the slot.
        RuntimeCombo::OnPlayerAnyUnlocked().Subscribe(
            *this, [=](const RuntimeCombo& combo) { unlockIf(IsNonStarter(&combo)); });
        break;
    }
}

bool PlayerComboSlots::IsSlotUnlocked(int index) const
{
    // The flag is empty until Initialize has run; the slot then counts as locked.
    return index >= 0 && index < MAX_SLOTS && slotUnlocked[index] && slotUnlocked[index]->Value();
}

void PlayerComboSlots::UnlockSlot(int index)
{
    if (Open(index))
        Log::Info("[PlayerComboSlots] Slot {0} unlocked!", index);
}

int PlayerComboSlots::UnlockAllSlotsCheat()
{
    int opened = 0;
    for (int index = 0; index < MAX_SLOTS; ++index)
        opened += Open(index);
    return opened;
}

bool PlayerComboSlots::Open(int index)
{
    if (IsSlotUnlocked(index))
        return false;
    // Both calls throw when misused: at for an index that is no slot, value before Initialize. The
    // flag is set before the event, so listeners already see the slot open.
    slotUnlocked.at(index).value().SetValue(true);
    OnSlotUnlocked.Raise(index);
    return true;
}

bool PlayerComboSlots::MatchesSpawnerFilter(const EnemyController& enemy, std::string_view requiredSpawnerKey)
{
    const Spawner* spawner = enemy.GetSpawner();
    // An enemy without a spawner passes only when no spawner is required.
    return !IsKeySet(requiredSpawnerKey) || (spawner && spawner->spawnerKey == requiredSpawnerKey);
}

bool PlayerComboSlots::IsNonStarter(const RuntimeCombo* combo)
{
    return combo && combo->def && combo->def->Rarity() != ComboRarity::None;
}

} // namespace Vardello::Combat
