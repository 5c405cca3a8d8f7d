/*
 * Loads the older game's configuration tables and refuses them when an entry names something that
 * is not there or that the game could not use. CheckLegacyConfigs wraps each table in a ConfigFile
 * by way of Find, then holds the tables against one another; CheckLegacySceneData does the same
 * for the NPCs and camps placed in the scene. The checks change nothing and share no state beyond
 * the configs passed in. The first mistake ends the loading with an exception, so a second one
 * shows only after the first is mended.
 */
#include "content/legacy/LegacyConfigs.h"

#include "engine/core/Assets.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/config/ModelConfigLoader.h"
#include "legacy/models/quests/QuestStepKinds.h"
#include "legacy/models/units/UnitsModel.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Vardello::Content {

namespace {

namespace Scripts = ::Content::Scripts::Data::Scripts;
namespace Keys = ::Content::Scripts::Utils::CoreConstants;

// Puts file, entry and problem into one message: "legacy/npcs.json", "bob" and "is listed twice"
// give: legacy/npcs.json: "bob" is listed twice.
[[noreturn]] void Fail(const std::string& file, const std::string& key, const std::string& problem)
{
    throw Engine::AssetError(file + ": \"" + key + "\" " + problem);
}

/// One loaded configuration and the file that it came from.
template <class TConfig>
struct ConfigFile {
    // Folder and file name as they appear in messages; nothing is opened through it.
    std::string path;
    // Borrowed from the LegacyConfigs given to Find, so a ConfigFile must not outlive them. Find
    // never returns one with a null here, which is why the methods below do not test it.
    const TConfig* config = nullptr;

    bool Has(const std::string& key) const { return config->TryGetConfigByKey(key) != nullptr; }
    const auto& Entries() const { return config->Entries(); }
    // Null for an unknown key, so a caller has to test the result or have made sure of the key
    // before.
    const auto* Get(const std::string& key) const { return config->TryGetConfigByKey(key); }

    /// Only the first of two entries with one key is ever found, so the second would be ignored without a word.
    void RequireUniqueKeys() const
    {
        // insert reports false for a key that is already in the set: with "a", "b", "a" the third
        // entry fails.
        std::set<std::string_view> seen;
        for (const auto& entry : Entries())
            if (!seen.insert(entry.key).second)
                Fail(path, entry.key, "is listed twice");
    }

    // For keys that the game's code asks for by name. Refers cannot notice that one of these is
    // gone, since it only looks at keys that some entry mentions.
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
        // The message names the entry at fault, its field and the file searched: a buff "slow"
        // whose effectOnBuffApply is "ice" fails with: "slow" effectOnBuffApply "ice" is not in
        // legacy/timed_effects.json.
        if (!target.empty() && !other.Has(target))
            Fail(path, key, std::string(field) + " \"" + target + "\" is not in " + other.path);
    }
};

// Picks a table by its C++ type, not by its file name; the name given only goes into messages. A
// caller that pairs a type with the wrong name would therefore still get the table, but would
// blame the wrong file.
template <class TConfig>
ConfigFile<TConfig> Find(const LegacyConfigs& configs, std::string_view folder, std::string_view file)
{
    ConfigFile<TConfig> found{std::string(folder) + "/" + std::string(file)};
    // The first config of the type wins; once one is found, later matches are passed over.
    for (const auto& config : configs)
        if (const auto* match = dynamic_cast<const TConfig*>(config.get()); match && !found.config)
            found.config = match;
    if (!found.config)
        throw Engine::AssetError(found.path + ": the file is missing");
    // Done here so that no check can work on a table with doubled keys, where a lookup would see
    // only the first of the two.
    found.RequireUniqueKeys();
    return found;
}

// With doubled keys already refused by Find, these two rules leave exactly one entry in the table.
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
        // Other kinds of item are not worn, so their slotType is not looked at.
        if (item.type != Scripts::ItemType::Equipment)
            continue;
        const bool fits = std::ranges::any_of(slots.Entries(),
                                              [&item](const auto& slot) { return slot.itemSlotType == item.slotType; });
        // None is tested by itself because a slot entry that is also None would otherwise count as
        // a fit.
        if (item.slotType == Scripts::ItemSlotType::None || !fits)
            Fail(items.path, item.key, "is worn, but no slot of " + slots.path + " takes it");
    }
}

/// Whether a combo may be used on a unit of the group, as the combo model decides it: `None` matches nothing.
bool Targets(const Scripts::ComboEntry& combo, ::Content::Scripts::Units::UnitGroupFlags group)
{
    // Flags are compared as bits, and every bit of the group must be among the combo's targets. A
    // group 0b10 is matched by a combo with 0b11 but not by one with 0b01; a group 0b11 is not
    // matched by 0b01 either.
    const auto wanted = static_cast<std::int32_t>(group);
    return wanted != 0 && (static_cast<std::int32_t>(combo.targetGroupFlags) & wanted) == wanted;
}

/// The four combo buttons and the player's first combos, each combo's hits, and every combo that a unit kind or an
/// upgrade names. A combo that targets no group never fires, and an enemy's combo must be usable on the player.
void CheckCombos(const ConfigFile<Scripts::CombosModelConfig>& combos,
                 const ConfigFile<Scripts::SkillHitsModelConfig>& skillHits,
                 const ConfigFile<Scripts::ComboSlotsModelConfig>& slots,
                 const ConfigFile<Scripts::UnitsModelConfig>& units,
                 const ConfigFile<Scripts::UpgradesModelConfig>& upgrades)
{
    slots.Require(
        {Keys::ComboSlots::SLOT_A, Keys::ComboSlots::SLOT_B, Keys::ComboSlots::SLOT_C, Keys::ComboSlots::SLOT_D});
    // A combo without hits passes: the loop over its keys then has nothing to check.
    for (const auto& entry : combos.Entries()) {
        for (const std::string& hit : entry.skillHitKeys)
            combos.Refers(entry.key, "skillHitKeys", hit, skillHits);
        if (entry.targetGroupFlags == ::Content::Scripts::Units::UnitGroupFlags::None)
            Fail(combos.path, entry.key, "has no targetGroupFlags, so it never fires");
    }
    for (const std::string_view starter : Keys::FirstPlayerData::PRESET_COMBOS)
        combos.Require({starter});
    // Only enemies are held against the player's group. The combos of other kinds of unit, the
    // player's included, just have to exist.
    const auto* player = units.Get(std::string(Keys::Units::PLAYER));
    for (const auto& entry : units.Entries())
        for (const std::string& combo : entry.comboKeys) {
            units.Refers(entry.key, "comboKeys", combo, combos);
            if (entry.unitType == Scripts::UnitEntry::UnitTypes::Enemy && !Targets(*combos.Get(combo), player->group))
                Fail(units.path, entry.key,
                     "fights with \"" + combo + "\", whose targetGroupFlags miss the player's group");
        }
    // Both fields are optional, so an upgrade that has nothing to do with combos passes with the
    // two left empty.
    for (const auto& entry : upgrades.Entries()) {
        upgrades.Refers(entry.key, "comboUpgradeKey", entry.comboUpgradeKey, combos);
        upgrades.Refers(entry.key, "rewardComboKeyAtUpgrade", entry.rewardComboKeyAtUpgrade, combos);
    }
}

/// Whether the balance tables price the upgrade; a construction's window asks every upgrade that it lists its price.
bool HasPrice(const std::string& upgradeKey)
{
    // The exception is the answer here and the price itself is dropped. Only the first price, at
    // index 0, is asked for, and an exception of another type is not taken for a missing price but
    // goes on to the caller.
    try {
        ::Content::Scripts::Balance::Balance::Upgrades::GetPrice(upgradeKey, 0);
        return true;
    } catch (const ::Content::Scripts::Balance::ArgumentOutOfRangeError&) {
        return false;
    }
}

void CheckUpgrades(const ConfigFile<Scripts::UpgradesModelConfig>& upgrades,
                   const ConfigFile<Scripts::ConstructionsModelConfig>& constructions,
                   const ConfigFile<Scripts::UnitsModelConfig>& units,
                   const ConfigFile<Scripts::TrainingsModelConfig>& trainings,
                   const ConfigFile<Scripts::TimedEffectsModelConfig>& effects)
{
    for (const auto& entry : upgrades.Entries()) {
        // Comes before the question of the price, so that a misspelt construction is reported as
        // such and not as an upgrade without a price.
        upgrades.Refers(entry.key, "constructionKey", entry.constructionKey, constructions);
        upgrades.Refers(entry.key, "unitUpgradeKey", entry.unitUpgradeKey, units);
        upgrades.Refers(entry.key, "trainingUpgradeKey", entry.trainingUpgradeKey, trainings);
        upgrades.Refers(entry.key, "upgradeEffect", entry.upgradeEffect, effects);
        // An upgrade without a construction is listed in no window, so it may go without a price.
        if (!entry.constructionKey.empty() && !HasPrice(entry.key))
            Fail(upgrades.path, entry.key,
                 "is listed in the window of \"" + entry.constructionKey +
                     "\", but the balance tables give it no price");
    }
}

/// A training runs at the station of its construction. Only the kitchen and the reading room run a business; anywhere
/// else its screen would never show.
void CheckTrainings(const ConfigFile<Scripts::TrainingsModelConfig>& trainings,
                    const ConfigFile<Scripts::UpgradesModelConfig>& upgrades,
                    const ConfigFile<Scripts::ConstructionsModelConfig>& constructions)
{
    // A new place that runs a business has to be added here as well as to the message below, or
    // its trainings are refused.
    static constexpr std::string_view businesses[] = {"business_kitchen", "reading_room"};
    for (const auto& entry : trainings.Entries()) {
        trainings.Refers(entry.key, "upgradeKey", entry.upgradeKey, upgrades);
        trainings.Refers(entry.key, "constructionKey", entry.constructionKey, constructions);
        trainings.Refers(entry.key, "nextTrainingKey", entry.nextTrainingKey, trainings);
        // An empty constructionKey passes Refers above, but a Business training with one still
        // fails here, as the empty key is not in the list. Trainings of another mode may name any
        // construction, or none.
        if (entry.trainingMode == Scripts::TrainingMode::Business &&
            std::ranges::find(businesses, entry.constructionKey) == std::end(businesses))
            Fail(trainings.path, entry.key,
                 "is a Business run at \"" + entry.constructionKey +
                     "\": only \"business_kitchen\" and \"reading_room\" run one");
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
        // Only the buff's key is looked up; the stat paired with it is not checked.
        for (const auto& [buff, stat] : entry.targetBuffsOnMeleeAttack)
            units.Refers(entry.key, "targetBuffsOnMeleeAttack", buff.buffKey, buffs);
    }
}

/// Ground is at y = 0: the walkers' mesh lies there, and nothing above or below it can be reached.
void RequireOnTheGround(const Engine::AssetNode& node, const std::string& name)
{
    // Compared exactly, without a tolerance: a y of 0.01 is already refused.
    if (node.Get<Engine::Vec3>("position").y != 0)
        node.Fail(name + " stands off the ground: its position's y must be 0");
}

void CheckSceneNpcs(const Engine::AssetNode& scene, const ConfigFile<Scripts::NpcsModelConfig>& npcs)
{
    for (const Engine::AssetNode& npc : scene.Items("npcs")) {
        const auto key = npc.Get<std::string>("key");
        if (!npcs.Has(key))
            npc.Fail("\"" + key + "\" is not in " + npcs.path);
        RequireOnTheGround(npc, "\"" + key + "\"");
    }
}

/// A camp's GUID keys what the save remembers of it, so two camps must never share one.
void CheckSceneCamps(const Engine::AssetNode& scene, const ConfigFile<Scripts::UnitsModelConfig>& units,
                     const ConfigFile<Scripts::DropsModelConfig>& drops)
{
    // Filled while the camps are walked, so of two camps with one GUID it is the second that is
    // reported.
    std::set<std::string> guids;
    for (const Engine::AssetNode& camp : scene.Items("camps")) {
        const auto guid = camp.Get<std::string>("guid");
        const std::string name = "the camp \"" + guid + "\"";
        // The test also records the GUID. An empty one is refused before it gets that far.
        if (guid.empty() || !guids.insert(guid).second)
            camp.Fail(name + " needs a GUID of its own");
        // The members' names are the unit keys, so it is each member's Key() that is looked up,
        // not its value.
        for (const Engine::AssetNode& unit : camp["units"].Members()) {
            const auto* entry = units.Get(unit.Key());
            // The null test has to stay first, since the unit's type is read through the same
            // pointer. A key that exists but belongs to the player or another kind that is no
            // enemy fails like an unknown one.
            if (!entry || entry->unitType != Scripts::UnitEntry::UnitTypes::Enemy)
                unit.Fail(name + " keeps \"" + unit.Key() + "\", which is no enemy of " + units.path);
        }
        // Asked of Has directly and not through Refers, so an empty drop does not count as "none"
        // here.
        const auto drop = camp.Get<std::string>("drop");
        if (!drops.Has(drop))
            camp.Fail(name + " drops \"" + drop + "\", which is not in " + drops.path);
        RequireOnTheGround(camp, name);
    }
}

} // namespace

LegacyConfigs LoadLegacyConfigs(std::string_view folder)
{
    LegacyConfigs configs = Scripts::ModelConfigLoader::LoadFolder(folder);
    // Before the scene, so that a mistake within the tables is reported ahead of one in what the
    // scene places.
    CheckLegacyConfigs(configs, folder);
    const std::string scene = std::string(folder) + "/scene.json";
    // The scene is optional: a folder without scene.json loads with its tables checked and nothing
    // more.
    if (std::filesystem::exists(Engine::Assets::Folder() / scene))
        CheckLegacySceneData(Engine::Assets::Load(scene), configs, folder);
    return configs;
}

// Finds its tables anew instead of relying on CheckLegacyConfigs, so it can be called alone; it
// then needs only the NPCs, units and drops among the configs.
void CheckLegacySceneData(const Engine::AssetNode& scene, const LegacyConfigs& configs, std::string_view folder)
{
    CheckSceneNpcs(scene, Find<Scripts::NpcsModelConfig>(configs, folder, "npcs.json"));
    CheckSceneCamps(scene, Find<Scripts::UnitsModelConfig>(configs, folder, "units.json"),
                    Find<Scripts::DropsModelConfig>(configs, folder, "drops.json"));
}

void CheckLegacyConfigs(const LegacyConfigs& configs, std::string_view folder)
{
    // All tables are found before any is compared, so a missing file or a doubled key is reported
    // ahead of every wrong reference.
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
    const auto trainings = Find<Scripts::TrainingsModelConfig>(configs, folder, "trainings.json");
    const auto upgrades = Find<Scripts::UpgradesModelConfig>(configs, folder, "upgrades.json");
    const auto skillHits = Find<Scripts::SkillHitsModelConfig>(configs, folder, "skill_hits.json");
    const auto combos = Find<Scripts::CombosModelConfig>(configs, folder, "combos.json");
    const auto comboSlots = Find<Scripts::ComboSlotsModelConfig>(configs, folder, "combo_slots.json");

    CheckCurrencies(currencies);
    constructions.Require({Keys::Construction::HOME, "bed", "doctor", "gym"});
    effects.Require({Keys::TimedEffects::DEFAULT_HIT});
    buffs.Require({Keys::Buffs::TEST_DECREASE_STRENGTH});
    quests.Require({Keys::Quests::TEST_KILL_ENEMY});
    steps.Require({Keys::QuestSteps::RETURN_PHONE});
    npcs.Require({Keys::Npcs::STEP_SISTER});
    itemSlots.Require({Keys::ItemSlots::HEAD, Keys::ItemSlots::BODY, Keys::ItemSlots::HANDS, Keys::ItemSlots::LEGS});
    CheckItems(items, itemSlots);
    // Has to run before CheckCombos, which reads the group of the player's entry without testing
    // for null; it is CheckUnits that makes sure of that entry.
    CheckUnits(units, mapItems, effects, buffs);
    CheckCombos(combos, skillHits, comboSlots, units, upgrades);
    CheckUpgrades(upgrades, constructions, units, trainings, effects);
    CheckTrainings(trainings, upgrades, constructions);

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
    // The order and number of steps are not checked; a quest with an empty list passes.
    for (const auto& entry : quests.Entries())
        for (const std::string& step : entry.stepKeys)
            quests.Refers(entry.key, "stepKeys", step, steps);
    for (const auto& entry : steps.Entries()) {
        // Every kind of step can have a reward, so this stands outside the casts below.
        steps.Refers(entry.key, "dropRewardKey", entry.dropRewardKey, drops);
        // The keys that a step needs depend on its class. Each cast gives null for the other
        // kinds, so a dialog step has only its npcKey checked, and a kind that is not named here
        // has no key of its own checked.
        if (const auto* dialog = dynamic_cast<const Scripts::QuestStepDialog*>(entry.step.get()))
            steps.Refers(entry.key, "npcKey", dialog->npcKey, npcs);
        if (const auto* kill = dynamic_cast<const Scripts::QuestStepKillEnemy*>(entry.step.get()))
            steps.Refers(entry.key, "unitKey", kill->unitKey, units);
        if (const auto* collect = dynamic_cast<const Scripts::QuestStepCollectItem*>(entry.step.get()))
            steps.Refers(entry.key, "itemKeyToCollect", collect->itemKeyToCollect, items);
    }
}

} // namespace Vardello::Content
