#include "content/legacy/LegacyConfigs.h"

#include "engine/core/Assets.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/quests/QuestStepKinds.h"
#include "legacy/models/units/UnitsModel.h"

#include <algorithm>

namespace Vardello::Content {

namespace {

namespace Scripts = ::Content::Scripts::Data::Scripts;
namespace Keys = ::Content::Scripts::Utils::CoreConstants;

[[noreturn]] void Fail(const std::string& file, const std::string& key, const std::string& problem)
{
    throw Engine::AssetError(file + ": \"" + key + "\" " + problem);
}

/// One loaded configuration and the file that it came from.
template <class TConfig>
struct ConfigFile {
    std::string path;
    const TConfig* config = nullptr;

    bool Has(const std::string& key) const { return config->TryGetConfigByKey(key) != nullptr; }
    const auto& Entries() const { return config->Entries(); }

    void Require(std::initializer_list<std::string_view> keys) const
    {
        for (const std::string_view key : keys)
            if (!Has(std::string(key)))
                Fail(path, std::string(key), "is missing, and the game needs it");
    }

    /// The entry names a key of another file: empty means none, anything else must be there.
    template <class TOther>
    void Refers(const std::string& key, std::string_view field, const std::string& target,
                const ConfigFile<TOther>& other) const
    {
        if (!target.empty() && !other.Has(target))
            Fail(path, key, std::string(field) + " \"" + target + "\" is not in " + other.path);
    }
};

template <class TConfig>
ConfigFile<TConfig> Find(const LegacyConfigs& configs, std::string_view folder, std::string_view file)
{
    ConfigFile<TConfig> found{std::string(folder) + "/" + std::string(file)};
    for (const auto& config : configs)
        if (const auto* match = dynamic_cast<const TConfig*>(config.get()); match && !found.config)
            found.config = match;
    if (!found.config)
        throw Engine::AssetError(found.path + ": the file is missing");
    return found;
}

void CheckCurrencies(const ConfigFile<Scripts::CurrenciesModelConfig>& currencies)
{
    currencies.Require({Keys::Currencies::COIN});
    for (const auto& entry : currencies.Entries())
        if (entry.key != Keys::Currencies::COIN)
            Fail(currencies.path, entry.key, "is not a currency of the game: \"coin\" is its only one");
}

/// An item to wear needs a slot of its kind to go into.
void CheckItems(const ConfigFile<Scripts::ItemsModelConfig>& items,
                const ConfigFile<Scripts::ItemSlotsModelConfig>& slots)
{
    for (const auto& item : items.Entries()) {
        if (item.type != Scripts::ItemType::Equipment)
            continue;
        const bool fits = std::ranges::any_of(slots.Entries(),
                                              [&item](const auto& slot) { return slot.itemSlotType == item.slotType; });
        if (item.slotType == Scripts::ItemSlotType::None || !fits)
            Fail(items.path, item.key, "is worn, but no slot of " + slots.path + " takes it");
    }
}

/// The four combo buttons, each combo's hits, and every combo that a unit kind or an upgrade names.
void CheckCombos(const ConfigFile<Scripts::CombosModelConfig>& combos,
                 const ConfigFile<Scripts::SkillHitsModelConfig>& skillHits,
                 const ConfigFile<Scripts::ComboSlotsModelConfig>& slots,
                 const ConfigFile<Scripts::UnitsModelConfig>& units,
                 const ConfigFile<Scripts::UpgradesModelConfig>& upgrades)
{
    slots.Require({"combo_slot_a", "combo_slot_b", "combo_slot_c", "combo_slot_d"});
    for (const auto& entry : combos.Entries())
        for (const std::string& hit : entry.skillHitKeys)
            combos.Refers(entry.key, "skillHitKeys", hit, skillHits);
    for (const auto& entry : units.Entries())
        for (const std::string& combo : entry.comboKeys)
            units.Refers(entry.key, "comboKeys", combo, combos);
    for (const auto& entry : upgrades.Entries()) {
        upgrades.Refers(entry.key, "comboUpgradeKey", entry.comboUpgradeKey, combos);
        upgrades.Refers(entry.key, "rewardComboKeyAtUpgrade", entry.rewardComboKeyAtUpgrade, combos);
    }
}

void CheckUnits(const ConfigFile<Scripts::UnitsModelConfig>& units,
                const ConfigFile<Scripts::MapItemsModelConfig>& mapItems,
                const ConfigFile<Scripts::TimedEffectsModelConfig>& effects,
                const ConfigFile<Scripts::BuffsModelConfig>& buffs)
{
    units.Require({Keys::Units::PLAYER});
    for (const auto& entry : units.Entries()) {
        units.Refers(entry.key, "minimapItemKey", entry.minimapItemKey, mapItems);
        units.Refers(entry.key, "attackNotifyEffect", entry.attackNotifyEffect, effects);
        units.Refers(entry.key, "targetEffectOnAttack", entry.targetEffectOnAttack, effects);
        for (const auto& [buff, stat] : entry.targetBuffsOnMeleeAttack)
            units.Refers(entry.key, "targetBuffsOnMeleeAttack", buff.buffKey, buffs);
    }
}

} // namespace

LegacyConfigs LoadLegacyConfigs(std::string_view folder)
{
    LegacyConfigs configs = Scripts::ModelConfigLoader::LoadFolder(folder);
    CheckLegacyConfigs(configs, folder);
    return configs;
}

void CheckLegacyConfigs(const LegacyConfigs& configs, std::string_view folder)
{
    const auto currencies = Find<Scripts::CurrenciesModelConfig>(configs, folder, "currencies.json");
    const auto constructions = Find<Scripts::ConstructionsModelConfig>(configs, folder, "constructions.json");
    const auto drops = Find<Scripts::DropsModelConfig>(configs, folder, "drops.json");
    const auto locations = Find<Scripts::LocationsModelConfig>(configs, folder, "locations.json");
    const auto maps = Find<Scripts::MapsModelConfig>(configs, folder, "maps.json");
    const auto mapItems = Find<Scripts::MapItemsModelConfig>(configs, folder, "map_items.json");
    const auto effects = Find<Scripts::TimedEffectsModelConfig>(configs, folder, "timed_effects.json");
    const auto buffs = Find<Scripts::BuffsModelConfig>(configs, folder, "buffs.json");
    const auto steps = Find<Scripts::QuestStepsModelConfig>(configs, folder, "quest_steps.json");
    const auto quests = Find<Scripts::QuestsModelConfig>(configs, folder, "quests.json");
    const auto npcs = Find<Scripts::NpcsModelConfig>(configs, folder, "npcs.json");
    const auto units = Find<Scripts::UnitsModelConfig>(configs, folder, "units.json");
    const auto items = Find<Scripts::ItemsModelConfig>(configs, folder, "items.json");
    const auto itemSlots = Find<Scripts::ItemSlotsModelConfig>(configs, folder, "item_slots.json");
    const auto upgrades = Find<Scripts::UpgradesModelConfig>(configs, folder, "upgrades.json");
    const auto skillHits = Find<Scripts::SkillHitsModelConfig>(configs, folder, "skill_hits.json");
    const auto combos = Find<Scripts::CombosModelConfig>(configs, folder, "combos.json");
    const auto comboSlots = Find<Scripts::ComboSlotsModelConfig>(configs, folder, "combo_slots.json");

    CheckCurrencies(currencies);
    constructions.Require({Keys::Construction::HOME, "bed", "doctor", "gym"});
    effects.Require({"effect_default_hit"});
    buffs.Require({"test_decrease_strength"});
    quests.Require({"quest_test_kill_punk"});
    steps.Require({"quest_step_return_phone"});
    npcs.Require({"step_sister"});
    itemSlots.Require({Keys::ItemSlots::HEAD, Keys::ItemSlots::BODY, Keys::ItemSlots::HANDS, Keys::ItemSlots::LEGS});
    CheckItems(items, itemSlots);
    CheckUnits(units, mapItems, effects, buffs);
    CheckCombos(combos, skillHits, comboSlots, units, upgrades);

    for (const auto& entry : constructions.Entries())
        constructions.Refers(entry.key, "minimapItemKey", entry.minimapItemKey, mapItems);
    for (const auto& entry : locations.Entries())
        locations.Refers(entry.key, "mapKey", entry.mapKey, maps);
    for (const auto& entry : buffs.Entries())
        buffs.Refers(entry.key, "effectOnBuffApply", entry.effectOnBuffApply, effects);
    for (const auto& entry : npcs.Entries()) {
        npcs.Refers(entry.key, "questKey", entry.questKey, quests);
        npcs.Refers(entry.key, "minimapItemKey", entry.minimapItemKey, mapItems);
        npcs.Refers(entry.key, "minimapDialogItemKey", entry.minimapDialogItemKey, mapItems);
    }
    for (const auto& entry : quests.Entries())
        for (const std::string& step : entry.stepKeys)
            quests.Refers(entry.key, "stepKeys", step, steps);
    for (const auto& entry : steps.Entries()) {
        steps.Refers(entry.key, "dropRewardKey", entry.dropRewardKey, drops);
        if (const auto* dialog = dynamic_cast<const Scripts::QuestStepDialog*>(entry.step.get()))
            steps.Refers(entry.key, "npcKey", dialog->npcKey, npcs);
        if (const auto* kill = dynamic_cast<const Scripts::QuestStepKillEnemy*>(entry.step.get()))
            steps.Refers(entry.key, "unitKey", kill->unitKey, units);
        if (const auto* collect = dynamic_cast<const Scripts::QuestStepCollectItem*>(entry.step.get()))
            steps.Refers(entry.key, "itemKeyToCollect", collect->itemKeyToCollect, items);
    }
}

} // namespace Vardello::Content
