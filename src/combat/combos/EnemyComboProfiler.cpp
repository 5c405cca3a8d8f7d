/*
 * Chooses which combo an enemy plays next and feeds it to the executor. A weighted draw over the
 * entries sets the selected index, Attack turns that entry into a runtime combo and starts it, and
 * the executor's finish event triggers the next draw. Attack does not check the cooldown itself,
 * so callers ask CanAttack first. The history of recent attacks and the ready times are written in
 * MarkUsed alone.
 */
#include "combat/combos/EnemyComboProfiler.h"

#include "combat/combos/ComboData.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/hits/HitTravelingAoe.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Vardello::Combat {

namespace {
constexpr std::size_t RememberedAttacks = 8;
}

void EnemyComboProfiler::OnCreate()
{
    if (!comboExecutor)
        comboExecutor = Object().FindInChildren<ComboExecutor>();
    if (!autoEquipOnAwake || !comboExecutor)
        return;
    // The catalogue has to be set by now, since EquipIndex selects nothing without it.
    EquipIndex(comboExecutor, PickNextIndex());
    comboExecutor->OnFinish.Subscribe(*this, &EnemyComboProfiler::OnAttackFinish);
}

const EnemyComboProfiler::Entry* EnemyComboProfiler::EntryAt(int index) const
{
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

float EnemyComboProfiler::WeightOf(int index) const
{
    const Entry& entry = entries[index];
    const int latest = Clamp(entry.noRepeatN, 0, static_cast<int>(recent.size()));
    // With noRepeatN 2 and a history of 1, 1, 0, entry 1 drops out of the draw; with 1, 0, 1 it
    // keeps its weight. A noRepeatN of 0 turns the rule off.
    const bool overused = latest > 0 && std::count(recent.begin(), recent.begin() + latest, index) == latest;
    return overused ? 0 : std::max(entry.weight, 0.f);
}

int EnemyComboProfiler::PickNextIndex() const
{
    const int count = std::min(static_cast<int>(entries.size()), MaxEntries);
    float total = 0;
    for (int index = 0; index < count; ++index)
        total += WeightOf(index);
    if (total <= 0)
        return -1;

    // Weights 1, 0 and 3 total 4. A draw of 0.5 gives a rest of 2, which falls to 1, stays at 1,
    // then reaches -2, so index 2 wins. The weight check below keeps a draw of 0 from choosing a
    // barred first entry.
    float rest = total * Random().Value();
    for (int index = 0; index < count; ++index) {
        const float weight = WeightOf(index);
        rest -= weight;
        if (weight > 0 && rest <= 0)
            return index;
    }
    return -1;
}

void EnemyComboProfiler::EquipIndex(const ComboExecutor* executor, int index)
{
    // A failed pick of -1 ends here and leaves the former selection in place.
    if (executor && comboData && EntryAt(index))
        selectedIndex = index;
}

void EnemyComboProfiler::OnAttackFinish()
{
    EquipIndex(comboExecutor, PickNextIndex());
}

std::shared_ptr<const Combo> EnemyComboProfiler::GetSelectedCombo() const
{
    const Entry* entry = EntryAt(selectedIndex);
    return entry && comboData ? comboData->GetByKey(entry->key) : nullptr;
}

bool EnemyComboProfiler::SelectedComboHasTravelingAoeHit() const
{
    const auto combo = GetSelectedCombo();
    return combo && std::ranges::any_of(combo->strikes, [](const Combo::StrikeRef& strikeRef) {
               return dynamic_cast<const Hits::HitVariants::HitTravelingAoe*>(strikeRef.hit.get()) != nullptr;
           });
}

bool EnemyComboProfiler::CanAttack() const
{
    const Entry* entry = EntryAt(selectedIndex);
    if (!entry || entry->key.empty())
        return false;
    const auto readyTime = nextReady.find(entry->key);
    // A key that was not used yet has no ready time and can be played at once. Entries that share
    // a key share its cooldown.
    return readyTime == nextReady.end() || Time::PreciseNow(Clock::Scaled) >= readyTime->second;
}

void EnemyComboProfiler::Attack(Unit* target)
{
    // Comes before the checks so that a refused attack also costs its cooldown and enters the
    // history.
    MarkUsed(selectedIndex);
    auto definition = GetSelectedCombo();
    if (!definition || !comboExecutor)
        return;
    // The executor is given a pointer to this member, so the combo lives as long as the profiler
    // and is refilled for the next attack.
    enemyCombo.def = std::move(definition);
    enemyCombo.enemyDamageOverride = entries[selectedIndex].damage;
    comboExecutor->StartCombo(&enemyCombo, target);
}

void EnemyComboProfiler::MarkUsed(int index)
{
    const Entry* entry = EntryAt(index);
    if (!entry)
        return;
    const float cooldown = std::max(overrideMinCooldown.value_or(entry->minCooldown), 0.f);
    nextReady[entry->key] = Time::PreciseNow(Clock::Scaled) + cooldown;
    recent.push_front(index);
    if (recent.size() > RememberedAttacks)
        recent.pop_back();
}

} // namespace Vardello::Combat
