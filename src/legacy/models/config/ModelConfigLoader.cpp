/*
 * Turns the JSON documents of the older models into typed configurations. LoadFolder is the way
 * in: for each known file that exists, LoadIfPresent loads the document, hands it to the matching
 * reader and appends the result to one list. A reader is mostly a table that pairs JSON field
 * names with members of its entry struct, which ReadEntries applies to the document's entries;
 * fields with a shape of their own bring a lambda instead. The readers share no state and none
 * looks at another's document, so keys that point from one configuration into another are stored
 * here unresolved. Defaults keeps the one cached list.
 */
#include "legacy/models/config/ModelConfigLoader.h"

#include "foundation/services/EnumNames.h"
#include "legacy/models/config/ConfigFields.h"
#include "legacy/models/quests/QuestStepKinds.h"

#include <filesystem>

namespace Content::Scripts::Data::Scripts {

using namespace ConfigFields;

namespace {

/// A step kind with its one field, named as the file names it.
template <class TStep>
std::shared_ptr<QuestStep> ReadStepKind(const Engine::AssetNode& node, std::string_view field,
                                        std::string TStep::*target)
{
    // "kind" has to be in the list although ReadQuestStep has already read it, or the node's own
    // discriminator would be refused. A field of another kind is refused too, such as "unitKey" in
    // a "Dialog" step.
    node.AllowOnly({"kind", field});
    // Built as the concrete TStep so that the member pointer applies, then returned as the base
    // pointer.
    auto step = std::make_shared<TStep>();
    (*step).*target = node.Get<std::string>(field);
    return step;
}

/// One of the step kinds.
std::shared_ptr<QuestStep> ReadQuestStep(const Engine::AssetNode& node)
{
    // The position in this array is the case number below, so the two must change together:
    // "Dialog" is 0, "CollectItem" is 1 and "KillEnemy" is 2.
    static constexpr std::string_view kinds[] = {"Dialog", "CollectItem", "KillEnemy"};
    switch (node["kind"].IndexIn(kinds)) {
    case 0:
        return ReadStepKind(node, "npcKey", &QuestStepDialog::npcKey);
    case 1:
        return ReadStepKind(node, "itemKeyToCollect", &QuestStepCollectItem::itemKeyToCollect);
    // Stands for index 2. A fourth name added to the array without its own case would land here
    // and be read as a KillEnemy step.
    default:
        return ReadStepKind(node, "unitKey", &QuestStepKillEnemy::unitKey);
    }
}

// The shared signature of the public readers, which lets LoadFolder pass each of them as a plain
// function pointer.
template <class TConfig>
using Reader = TConfig (*)(const Engine::AssetNode&);

// Appends one configuration, or leaves the list as it is when the file is absent. An error in a
// file that does exist is not caught, so it ends the whole load instead of dropping that one
// configuration.
template <class TConfig>
void LoadIfPresent(std::vector<std::shared_ptr<const ConfigAsset>>& configs, std::string_view folder,
                   std::string_view file, Reader<TConfig> read)
{
    // Relative to the assets folder: "legacy" and "drops.json" give "legacy/drops.json". Load
    // takes this form, while the existence test needs the assets folder put in front.
    const std::string path = std::string(folder) + "/" + std::string(file);
    if (std::filesystem::exists(Engine::Assets::Folder() / path))
        configs.push_back(std::make_shared<const TConfig>(read(Engine::Assets::Load(path))));
}

} // namespace

// The simplest reader shows the pattern: {"entries": [{"key": "coins", "initialValue": 50}]} gives
// one CurrencyEntry that starts at 50. The "key" is not in the table because ReadEntries deals
// with it for every kind. An optional field that is left out keeps the default of the entry
// struct, here 0.
CurrenciesModelConfig ModelConfigLoader::ReadCurrencies(const Engine::AssetNode& document)
{
    return ReadEntries<CurrenciesModelConfig>(document, {Plain("initialValue", &CurrencyEntry::initialValue)});
}

// Named is for enum fields, which the file gives by name and not by number: "Doctor" becomes
// ConstructionsType::Doctor. Without the field the type stays None.
ConstructionsModelConfig ModelConfigLoader::ReadConstructions(const Engine::AssetNode& document)
{
    return ReadEntries<ConstructionsModelConfig>(document,
                                                 {Plain("minimapItemKey", &ConstructionEntry::minimapItemKey),
                                                  Named("constructionType", &ConstructionEntry::constructionType)});
}

// The reward keys are kept as plain strings. Only this document is at hand, so a key that names
// nothing goes unnoticed here.
DropsModelConfig ModelConfigLoader::ReadDrops(const Engine::AssetNode& document)
{
    return ReadEntries<DropsModelConfig>(document, {Plain("rewardKeys", &DropEntry::rewardKeys)});
}

// LocationConfig::location has no row because it is a scene reference. A new member that should
// come from the file needs its row here, or the file cannot set it.
LocationsModelConfig ModelConfigLoader::ReadLocations(const Engine::AssetNode& document)
{
    return ReadEntries<LocationsModelConfig>(
        document, {Plain("defaultActive", &LocationConfig::defaultActive), Plain("mapKey", &LocationConfig::mapKey)});
}

// An entry without "scale" keeps 1, not 0, while a missing "sizeDelta" leaves a zero size.
MapsModelConfig ModelConfigLoader::ReadMaps(const Engine::AssetNode& document)
{
    return ReadEntries<MapsModelConfig>(document,
                                        {Plain("sizeDelta", &MapConfig::sizeDelta), Plain("scale", &MapConfig::scale)});
}

// As with maps, the default scale is 1; rotation has to be switched on explicitly.
MapItemsModelConfig ModelConfigLoader::ReadMapItems(const Engine::AssetNode& document)
{
    return ReadEntries<MapItemsModelConfig>(
        document, {Plain("canRotate", &MapItemConfig::canRotate), Plain("scale", &MapItemConfig::scale)});
}

// "poolPrewarmSize" has an effect only together with "usePooling", since TimedEffectModel looks at
// it on the pooled path alone. The template fx has no row, as the scene supplies it.
TimedEffectsModelConfig ModelConfigLoader::ReadTimedEffects(const Engine::AssetNode& document)
{
    return ReadEntries<TimedEffectsModelConfig>(
        document, {Plain("lifeTime", &TimedEffectEntry::lifeTime), Plain("usePooling", &TimedEffectEntry::usePooling),
                   Plain("poolPrewarmSize", &TimedEffectEntry::poolPrewarmSize)});
}

// Leaving out "maxStacking" gives 0, which means no limit, so an entry that only sets
// "enableStacking" stacks without end. "effectOnBuffApply" is the key of a timed effect and is not
// looked up here.
BuffsModelConfig ModelConfigLoader::ReadBuffs(const Engine::AssetNode& document)
{
    return ReadEntries<BuffsModelConfig>(
        document, {Named("attackType", &BuffEntry::attackType), Plain("enableStacking", &BuffEntry::enableStacking),
                   Plain("maxStacking", &BuffEntry::maxStacking), Plain("isInfinity", &BuffEntry::isInfinity),
                   Plain("effectOnBuffApply", &BuffEntry::effectOnBuffApply),
                   Plain("effectOnBuffApplyDuration", &BuffEntry::effectOnBuffApplyDuration)});
}

// "step" cannot be a Plain row because its object decides which QuestStep type is made.
QuestStepsModelConfig ModelConfigLoader::ReadQuestSteps(const Engine::AssetNode& document)
{
    return ReadEntries<QuestStepsModelConfig>(
        document, {Plain("dropRewardKey", &QuestStepConfig::dropRewardKey),
                   {"step", [](const Engine::AssetNode& node, std::string_view field, QuestStepConfig& entry) {
                        // An absent "step" is valid and leaves the entry's step untouched; such a
                        // step just grants its drop.
                        if (const auto step = node.Find(field))
                            entry.step = ReadQuestStep(*step);
                    }}});
}

// The keys refer to entries of the quest steps configuration, which this reader does not see.
QuestsModelConfig ModelConfigLoader::ReadQuests(const Engine::AssetNode& document)
{
    return ReadEntries<QuestsModelConfig>(document, {Plain("stepKeys", &QuestConfig::stepKeys)});
}

// The three keys are independent strings.
NpcsModelConfig ModelConfigLoader::ReadNpcs(const Engine::AssetNode& document)
{
    return ReadEntries<NpcsModelConfig>(document, {Plain("isQuestStarter", &NpcConfig::isQuestStarter),
                                                   Plain("questKey", &NpcConfig::questKey),
                                                   Plain("minimapItemKey", &NpcConfig::minimapItemKey),
                                                   Plain("minimapDialogItemKey", &NpcConfig::minimapDialogItemKey)});
}

// Most rows are plain values; the melee buffs need a lambda because their member names are data,
// not fixed field names.
UnitsModelConfig ModelConfigLoader::ReadUnits(const Engine::AssetNode& document)
{
    return ReadEntries<UnitsModelConfig>(
        document, {Plain("spawnAnimationDuration", &UnitEntry::spawnAnimationDuration),
                   Named("unitType", &UnitEntry::unitType),
                   Plain("isCrowdMember", &UnitEntry::isCrowdMember),
                   FlagList("group", &UnitEntry::group),
                   Plain("minimapItemKey", &UnitEntry::minimapItemKey),
                   Plain("attackNotifyEffect", &UnitEntry::attackNotifyEffect),
                   Plain("targetEffectOnAttack", &UnitEntry::targetEffectOnAttack),
                   Plain("canFallback", &UnitEntry::canFallback),
                   {"targetBuffsOnMeleeAttack",
                    [](const Engine::AssetNode& node, std::string_view field, UnitEntry& entry) {
                        // Each member's name becomes the buff key and its value the stat:
                        // {"bleed": "Strength"} maps BuffKey "bleed" to StatParameters::Strength.
                        // An absent object leaves the map as it was.
                        if (const auto buffs = node.Find(field))
                            for (const Engine::AssetNode& buff : buffs->Members())
                                entry.targetBuffsOnMeleeAttack[BuffKey{buff.Key()}] =
                                    Vardello::Utils::EnumNames<Stats::StatParameters>::Read(buff);
                    }},
                   Plain("comboKeys", &UnitEntry::comboKeys)});
}

// An entry with neither field is Equipment with the slot type None.
ItemsModelConfig ModelConfigLoader::ReadItems(const Engine::AssetNode& document)
{
    return ReadEntries<ItemsModelConfig>(document,
                                         {Named("type", &ItemEntry::type), Named("slotType", &ItemEntry::slotType)});
}

ItemSlotsModelConfig ModelConfigLoader::ReadItemSlots(const Engine::AssetNode& document)
{
    // The one field that every entry must have.
    return ReadEntries<ItemSlotsModelConfig>(
        document, {{"itemSlotType", [](const Engine::AssetNode& node, std::string_view field, ItemSlotEntry& entry) {
                        // The node is indexed directly, where the optional fields go through Find
                        // and pass over an absence.
                        entry.itemSlotType = Vardello::Utils::EnumNames<ItemSlotType>::Read(node[field]);
                    }}});
}

// "nextTrainingKey" names another entry of this same configuration by key, so the order of the
// entries does not matter to the reader.
TrainingsModelConfig ModelConfigLoader::ReadTrainings(const Engine::AssetNode& document)
{
    return ReadEntries<TrainingsModelConfig>(
        document, {Plain("upgradeKey", &TrainingEntry::upgradeKey),
                   Plain("hasReward", &TrainingEntry::hasReward),
                   Plain("constructionKey", &TrainingEntry::constructionKey),
                   Plain("nextTrainingKey", &TrainingEntry::nextTrainingKey),
                   Plain("description", &TrainingEntry::description),
                   Plain("isUnlimited", &TrainingEntry::isUnlimited),
                   {"animationSet",
                    [](const Engine::AssetNode& node, std::string_view field, TrainingEntry& entry) {
                        // Without the object both triggers stay empty strings.
                        if (const auto set = node.Find(field)) {
                            // The nested object gets its own list of permitted names, so that a
                            // misspelt trigger is reported instead of silently ignored.
                            set->AllowOnly({"idleTrigger", "actionTrigger"});
                            set->Read("idleTrigger", entry.animationSet.idleTrigger);
                            set->Read("actionTrigger", entry.animationSet.actionTrigger);
                        }
                    }},
                   Named("trainingMode", &TrainingEntry::trainingMode)});
}

// All six members are strings, so a row that pairs a name with the wrong member still compiles;
// check the pairs by eye when changing them. A key left out stays empty, which for
// "constructionKey" means that no construction gates the upgrade.
UpgradesModelConfig ModelConfigLoader::ReadUpgrades(const Engine::AssetNode& document)
{
    return ReadEntries<UpgradesModelConfig>(document,
                                            {Plain("constructionKey", &UpgradeEntry::constructionKey),
                                             Plain("unitUpgradeKey", &UpgradeEntry::unitUpgradeKey),
                                             Plain("trainingUpgradeKey", &UpgradeEntry::trainingUpgradeKey),
                                             Plain("comboUpgradeKey", &UpgradeEntry::comboUpgradeKey),
                                             Plain("upgradeEffect", &UpgradeEntry::upgradeEffect),
                                             Plain("rewardComboKeyAtUpgrade", &UpgradeEntry::rewardComboKeyAtUpgrade)});
}

// MeleeNamed serves the enums of the Melee namespace, here and in ReadComboSlots, and Named the
// others. Limbs are appended in file order and repeats are kept, so a stat listed twice counts for
// two hits.
SkillHitsModelConfig ModelConfigLoader::ReadSkillHits(const Engine::AssetNode& document)
{
    using E = SkillHitEntry;
    return ReadEntries<SkillHitsModelConfig>(
        document, {MeleeNamed("meleeMode", &E::meleeMode),
                   Plain("autoReleaseTimeout", &E::autoReleaseTimeout),
                   Plain("pureHit", &E::pureHit),
                   Plain("cameraShakeImpulse", &E::cameraShakeImpulse),
                   Plain("ragdollForceMultiplier", &E::ragdollForceMultiplier),
                   Plain("nonTarget", &E::nonTarget),
                   Plain("useReactionStateOnTarget", &E::useReactionStateOnTarget),
                   Plain("reactionStateOnTargetDuration", &E::reactionStateOnTargetDuration),
                   Plain("canFallback", &E::canFallback),
                   Plain("allowMultiTargetHit", &E::allowMultiTargetHit),
                   Plain("allowMultiHit", &E::allowMultiHit),
                   Plain("disableCollisionBetweenChars", &E::disableCollisionBetweenChars),
                   Plain("interruptComboTime", &E::interruptComboTime),
                   Named("attackType", &E::attackType),
                   Plain("stopPlaybackWhenTargetDie", &E::stopPlaybackWhenTargetDie),
                   Plain("ownerCantFallbackWhenUse", &E::ownerCantFallbackWhenUse),
                   Plain("ignoreTargetCantFallbackWhenUse", &E::ignoreTargetCantFallbackWhenUse),
                   {"limbs", [](const Engine::AssetNode& node, std::string_view field, E& entry) {
                        // Checked here, so that a misspelt limb fails at load and not in the first fight.
                        for (const Engine::AssetNode& limb : node.Items(field))
                            entry.limbs.push_back(Vardello::Utils::EnumNames<Stats::StatParameters>::GetName(
                                Vardello::Utils::EnumNames<Stats::StatParameters>::Read(limb)));
                    }}});
}

// The order of "skillHitKeys" is the playing order and must be kept. The flag names combine by
// bits: ["Light", "Heavy"] is 1 | 4 = 5, and no list leaves None.
CombosModelConfig ModelConfigLoader::ReadCombos(const Engine::AssetNode& document)
{
    return ReadEntries<CombosModelConfig>(
        document, {Plain("skillHitKeys", &ComboEntry::skillHitKeys), Named("type", &ComboEntry::type),
                   Plain("availableForPlayer", &ComboEntry::availableForPlayer),
                   FlagList("targetGroupFlags", &ComboEntry::targetGroupFlags),
                   Plain("developComboWeight", &ComboEntry::developComboWeight),
                   Plain("unAvailableIfTargetInAttack", &ComboEntry::unAvailableIfTargetInAttack),
                   Plain("requiresContinuousInput", &ComboEntry::requiresContinuousInput)});
}

// A slot without "slotType" stands for the key A.
ComboSlotsModelConfig ModelConfigLoader::ReadComboSlots(const Engine::AssetNode& document)
{
    return ReadEntries<ComboSlotsModelConfig>(document, {MeleeNamed("slotType", &ComboSlotEntry::slotType)});
}

// A folder that holds only "units.json" gives a list of one, so callers must search by type, as
// Find does, and not by position. Find then takes each missing type whole from the defaults;
// entries of two folders are never merged. A new configuration type needs its line here to be
// loaded at all.
std::vector<std::shared_ptr<const ConfigAsset>> ModelConfigLoader::LoadFolder(std::string_view folder)
{
    std::vector<std::shared_ptr<const ConfigAsset>> configs;
    LoadIfPresent<CurrenciesModelConfig>(configs, folder, "currencies.json", ReadCurrencies);
    LoadIfPresent<ConstructionsModelConfig>(configs, folder, "constructions.json", ReadConstructions);
    LoadIfPresent<DropsModelConfig>(configs, folder, "drops.json", ReadDrops);
    LoadIfPresent<LocationsModelConfig>(configs, folder, "locations.json", ReadLocations);
    LoadIfPresent<MapsModelConfig>(configs, folder, "maps.json", ReadMaps);
    LoadIfPresent<MapItemsModelConfig>(configs, folder, "map_items.json", ReadMapItems);
    LoadIfPresent<TimedEffectsModelConfig>(configs, folder, "timed_effects.json", ReadTimedEffects);
    LoadIfPresent<BuffsModelConfig>(configs, folder, "buffs.json", ReadBuffs);
    LoadIfPresent<QuestStepsModelConfig>(configs, folder, "quest_steps.json", ReadQuestSteps);
    LoadIfPresent<QuestsModelConfig>(configs, folder, "quests.json", ReadQuests);
    LoadIfPresent<NpcsModelConfig>(configs, folder, "npcs.json", ReadNpcs);
    LoadIfPresent<UnitsModelConfig>(configs, folder, "units.json", ReadUnits);
    LoadIfPresent<ItemsModelConfig>(configs, folder, "items.json", ReadItems);
    LoadIfPresent<ItemSlotsModelConfig>(configs, folder, "item_slots.json", ReadItemSlots);
    LoadIfPresent<TrainingsModelConfig>(configs, folder, "trainings.json", ReadTrainings);
    LoadIfPresent<UpgradesModelConfig>(configs, folder, "upgrades.json", ReadUpgrades);
    LoadIfPresent<SkillHitsModelConfig>(configs, folder, "skill_hits.json", ReadSkillHits);
    LoadIfPresent<CombosModelConfig>(configs, folder, "combos.json", ReadCombos);
    LoadIfPresent<ComboSlotsModelConfig>(configs, folder, "combo_slots.json", ReadComboSlots);
    return configs;
}

// Find calls this before it searches, so even a lookup that its own list satisfies loads the
// defaults.
const std::vector<std::shared_ptr<const ConfigAsset>>& ModelConfigLoader::Defaults()
{
    // Initialized once, also when threads race for the first call, and kept until the program
    // ends, so the returned reference stays valid and later edits to the files are not seen. If
    // loading throws, nothing is cached and the next call tries again.
    static const auto defaults = LoadFolder("legacy");
    return defaults;
}

} // namespace Content::Scripts::Data::Scripts
