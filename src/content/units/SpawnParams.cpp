/*
 * Reads the settings of a spawned enemy from an asset node. ReadSpawnParams fills in a copy of the
 * settings it is given, which serve as the defaults, and leaves drops, first-kill reward and
 * defence to helpers. Each block checks its keys against a list, so a misspelt key is reported
 * rather than ignored.
 */
#include "combat/combos/ComboNames.h"
#include "combat/combos/PlayerComboSlots.h"
#include "combat/units/UnitNames.h"
#include "content/units/Spawners.h"
#include "content/world/Entries.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

namespace {

// Takes exactly two whole numbers, neither negative and the first not above the second: [3, 3] is
// a fixed amount, [5, 2] fails. The lines after the check rely on Fail not returning.
void ReadRange(const AssetNode& range, int& min, int& max)
{
    const auto ends = range.As<std::vector<int>>();
    if (ends.size() != 2 || ends[0] < 0 || ends[1] < ends[0])
        range.Fail("expected [min, max]");
    min = ends[0];
    max = ends[1];
}

/// A range, or false for no drop.
void ReadSwitchedRange(const AssetNode& params, std::string_view key, bool& isOn, int& min, int& max)
{
    const auto node = params.Find(key);
    // A missing key leaves both the switch and the range as they were.
    if (!node)
        return;
    // Three forms are told apart here: false turns the drop off, true turns it on with the range
    // it already has, and [2, 5] turns it on with that range.
    isOn = !node->Raw().IsBool() || node->As<bool>();
    if (!node->Raw().IsBool())
        ReadRange(*node, min, max);
}

void ReadDrops(const AssetNode& params, EnemyDrops& drops)
{
    ReadSwitchedRange(params, "energy", drops.dropEnergyOnDeath, drops.energyLootMin, drops.energyLootMax);
    ReadSwitchedRange(params, "gold", drops.dropGoldOnDeath, drops.goldMin, drops.goldMax);

    if (const auto gems = params.Find("gems")) {
        gems->AllowOnly({"chance", "amount"});
        drops.dropGemsOnDeath = true;
        drops.gemsDropChance = gems->Get<float>("chance");
        ReadRange((*gems)["amount"], drops.gemsDropMin, drops.gemsDropMax);
    }
    if (const auto shards = params.Find("shards")) {
        shards->AllowOnly({"combo", "amount", "chance"});
        drops.dropComboShardsOnDeath = true;
        drops.comboShardKey = ReadKey<ComboNames>((*shards)["combo"]);
        shards->Read("amount", drops.comboShardAmount);
        // Optional, like the amount, whereas gems and stats ask for their chance without a
        // fallback.
        shards->Read("chance", drops.comboShardDropChance);
    }
    if (const auto stats = params.Find("stats")) {
        stats->AllowOnly({"chance", "amount", "types"});
        drops.dropStatsOnDeath = true;
        drops.statDropChance = stats->Get<float>("chance");
        stats->Read("amount", drops.statDropAmount);
        // The types are appended, so any that the given settings already hold stay in the list.
        for (const AssetNode& type : stats->Items("types"))
            drops.statDropTypes.push_back(EnumNames<Stats::MainStatType>::Read(type));
    }
}

void ReadFirstKill(const AssetNode& reward, EnemySpawnParams& settings)
{
    reward.AllowOnly({"combo", "equipSlot"});
    settings.dropComboOnFirstKill = true;
    settings.firstKillComboKey = ReadKey<ComboNames>(reward["combo"]);
    // The presence of the key decides, not its value, as 0 is a valid slot.
    settings.firstKillAutoEquip = reward.Has("equipSlot");
    reward.Read("equipSlot", settings.firstKillEquipSlot);
    if (settings.firstKillEquipSlot < 0 || settings.firstKillEquipSlot >= Combat::PlayerComboSlots::MAX_SLOTS)
        reward["equipSlot"].Fail("there is no such slot");
}

} // namespace

Units::EnemyDefense ReadDefense(const AssetNode& defense)
{
    defense.AllowOnly({"multiplier", "hands", "legs", "spin", "jump"});
    // Passed by position, so the order has to match that of EnemyDefense. An empty block gives a
    // multiplier of 1 and 0 for the rest.
    return {defense.Get("multiplier", 1.f), defense.Get("hands", 0.f), defense.Get("legs", 0.f),
            defense.Get("spin", 0.f), defense.Get("jump", 0.f)};
}

EnemySpawnParams ReadSpawnParams(const AssetNode& params, EnemySpawnParams settings)
{
    // Includes the keys that ReadDrops takes from this same node; a new drop has to be listed here
    // too.
    params.AllowOnly({"hp", "damage", "cooldown", "moveSpeed", "runSpeed", "detectRadius", "attackRadius",
                      "patrolInterval", "leash", "target", "defense", "energy", "gold", "gems", "shards", "stats",
                      "firstKill"});
    settings.hpMax = ReadPositive<float>(params, "hp", settings.hpMax);
    params.Read("damage", settings.attackDamage);
    params.Read("cooldown", settings.attackCooldown);
    params.Read("moveSpeed", settings.moveSpeed);
    params.Read("runSpeed", settings.runSpeed);
    params.Read("detectRadius", settings.detectRadius);
    params.Read("attackRadius", settings.attackRadius);
    params.Read("patrolInterval", settings.patrolInterval);
    params.Read("leash", settings.returnToSpawnerRadius);

    if (const auto target = params.Find("target"))
        settings.forcedTargetUnitKey = ReadKey<Units::UnitNames>(*target);
    // The block replaces the defence as a whole: a key left out of it falls back to ReadDefense's
    // default, not to the value in the given settings.
    if (const auto defense = params.Find("defense"))
        settings.defense = ReadDefense(*defense);
    if (const auto reward = params.Find("firstKill"))
        ReadFirstKill(*reward, settings);
    ReadDrops(params, settings);
    return settings;
}

} // namespace Vardello::Content
