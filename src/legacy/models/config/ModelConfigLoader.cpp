#include "legacy/models/config/ModelConfigLoader.h"

#include "foundation/services/EnumNames.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/models/quests/QuestStepKinds.h"

#include <filesystem>
#include <functional>

namespace Content::Scripts::Data::Scripts {

namespace {

/// The entries of a document, each checked for unknown fields and given its key first.
template <class TConfig, class Fill>
TConfig ReadEntries(const Engine::AssetNode& document, std::initializer_list<std::string_view> fields, Fill fill)
{
    document.AllowOnly({"entries"});
    TConfig config;
    for (const Engine::AssetNode& node : document.Items("entries")) {
        node.AllowOnly(fields);
        auto& entry = config.entries.emplace_back();
        entry.key = node.Get<std::string>("key");
        fill(node, entry);
    }
    return config;
}

/// A step kind with its one field, named as the file names it.
template <class TStep>
std::shared_ptr<QuestStep> ReadStepKind(const Engine::AssetNode& node, std::string_view field,
                                        std::string TStep::*target)
{
    node.AllowOnly({"kind", field});
    auto step = std::make_shared<TStep>();
    (*step).*target = node.Get<std::string>(field);
    return step;
}

/// One of the step kinds.
std::shared_ptr<QuestStep> ReadQuestStep(const Engine::AssetNode& node)
{
    static constexpr std::string_view kinds[] = {"Dialog", "CollectItem", "KillEnemy"};
    switch (node["kind"].IndexIn(kinds)) {
    case 0:
        return ReadStepKind(node, "npcKey", &QuestStepDialog::npcKey);
    case 1:
        return ReadStepKind(node, "itemKeyToCollect", &QuestStepCollectItem::itemKeyToCollect);
    default:
        return ReadStepKind(node, "unitKey", &QuestStepKillEnemy::unitKey);
    }
}

/// Flags written as a list of their names; none without the member.
template <class TFlags>
TFlags ReadFlags(const Engine::AssetNode& node, std::string_view member)
{
    std::int32_t flags = 0;
    for (const Engine::AssetNode& flag : node.Items(member))
        flags |= static_cast<std::int32_t>(Vardello::Utils::EnumNames<TFlags>::Read(flag));
    return static_cast<TFlags>(flags);
}

template <class TConfig>
using Reader = TConfig (*)(const Engine::AssetNode&);

template <class TConfig>
void LoadIfPresent(std::vector<std::shared_ptr<const ConfigAsset>>& configs, std::string_view folder,
                   std::string_view file, Reader<TConfig> read)
{
    const std::string path = std::string(folder) + "/" + std::string(file);
    if (std::filesystem::exists(Engine::Assets::Folder() / path))
        configs.push_back(std::make_shared<const TConfig>(read(Engine::Assets::Load(path))));
}

} // namespace

CurrenciesModelConfig ModelConfigLoader::ReadCurrencies(const Engine::AssetNode& document)
{
    return ReadEntries<CurrenciesModelConfig>(
        document, {"key", "initialValue"},
        [](const Engine::AssetNode& node, CurrencyEntry& entry) { node.Read("initialValue", entry.initialValue); });
}

ConstructionsModelConfig ModelConfigLoader::ReadConstructions(const Engine::AssetNode& document)
{
    return ReadEntries<ConstructionsModelConfig>(document, {"key", "minimapItemKey", "constructionType"},
                                                 [](const Engine::AssetNode& node, ConstructionEntry& entry) {
                                                     node.Read("minimapItemKey", entry.minimapItemKey);
                                                     if (const auto type = node.Find("constructionType"))
                                                         entry.constructionType =
                                                             Vardello::Utils::EnumNames<ConstructionsType>::Read(*type);
                                                 });
}

DropsModelConfig ModelConfigLoader::ReadDrops(const Engine::AssetNode& document)
{
    return ReadEntries<DropsModelConfig>(
        document, {"key", "rewardKeys"},
        [](const Engine::AssetNode& node, DropEntry& entry) { node.Read("rewardKeys", entry.rewardKeys); });
}

LocationsModelConfig ModelConfigLoader::ReadLocations(const Engine::AssetNode& document)
{
    return ReadEntries<LocationsModelConfig>(document, {"key", "defaultActive", "mapKey"},
                                             [](const Engine::AssetNode& node, LocationConfig& entry) {
                                                 node.Read("defaultActive", entry.defaultActive);
                                                 node.Read("mapKey", entry.mapKey);
                                             });
}

MapsModelConfig ModelConfigLoader::ReadMaps(const Engine::AssetNode& document)
{
    return ReadEntries<MapsModelConfig>(document, {"key", "sizeDelta", "scale"},
                                        [](const Engine::AssetNode& node, MapConfig& entry) {
                                            node.Read("sizeDelta", entry.sizeDelta);
                                            node.Read("scale", entry.scale);
                                        });
}

MapItemsModelConfig ModelConfigLoader::ReadMapItems(const Engine::AssetNode& document)
{
    return ReadEntries<MapItemsModelConfig>(document, {"key", "canRotate", "scale"},
                                            [](const Engine::AssetNode& node, MapItemConfig& entry) {
                                                node.Read("canRotate", entry.canRotate);
                                                node.Read("scale", entry.scale);
                                            });
}

TimedEffectsModelConfig ModelConfigLoader::ReadTimedEffects(const Engine::AssetNode& document)
{
    return ReadEntries<TimedEffectsModelConfig>(document, {"key", "lifeTime", "usePooling", "poolPrewarmSize"},
                                                [](const Engine::AssetNode& node, TimedEffectEntry& entry) {
                                                    node.Read("lifeTime", entry.lifeTime);
                                                    node.Read("usePooling", entry.usePooling);
                                                    node.Read("poolPrewarmSize", entry.poolPrewarmSize);
                                                });
}

BuffsModelConfig ModelConfigLoader::ReadBuffs(const Engine::AssetNode& document)
{
    return ReadEntries<BuffsModelConfig>(document,
                                         {"key", "attackType", "enableStacking", "maxStacking", "isInfinity",
                                          "effectOnBuffApply", "effectOnBuffApplyDuration"},
                                         [](const Engine::AssetNode& node, BuffEntry& entry) {
                                             if (const auto type = node.Find("attackType"))
                                                 entry.attackType =
                                                     Vardello::Utils::EnumNames<AttackTypes>::Read(*type);
                                             node.Read("enableStacking", entry.enableStacking);
                                             node.Read("maxStacking", entry.maxStacking);
                                             node.Read("isInfinity", entry.isInfinity);
                                             node.Read("effectOnBuffApply", entry.effectOnBuffApply);
                                             node.Read("effectOnBuffApplyDuration", entry.effectOnBuffApplyDuration);
                                         });
}

QuestStepsModelConfig ModelConfigLoader::ReadQuestSteps(const Engine::AssetNode& document)
{
    return ReadEntries<QuestStepsModelConfig>(document, {"key", "dropRewardKey", "step"},
                                              [](const Engine::AssetNode& node, QuestStepConfig& entry) {
                                                  node.Read("dropRewardKey", entry.dropRewardKey);
                                                  if (const auto step = node.Find("step"))
                                                      entry.step = ReadQuestStep(*step);
                                              });
}

QuestsModelConfig ModelConfigLoader::ReadQuests(const Engine::AssetNode& document)
{
    return ReadEntries<QuestsModelConfig>(
        document, {"key", "stepKeys"},
        [](const Engine::AssetNode& node, QuestConfig& entry) { node.Read("stepKeys", entry.stepKeys); });
}

NpcsModelConfig ModelConfigLoader::ReadNpcs(const Engine::AssetNode& document)
{
    return ReadEntries<NpcsModelConfig>(document,
                                        {"key", "isQuestStarter", "questKey", "minimapItemKey", "minimapDialogItemKey"},
                                        [](const Engine::AssetNode& node, NpcConfig& entry) {
                                            node.Read("isQuestStarter", entry.isQuestStarter);
                                            node.Read("questKey", entry.questKey);
                                            node.Read("minimapItemKey", entry.minimapItemKey);
                                            node.Read("minimapDialogItemKey", entry.minimapDialogItemKey);
                                        });
}

UnitsModelConfig ModelConfigLoader::ReadUnits(const Engine::AssetNode& document)
{
    return ReadEntries<UnitsModelConfig>(
        document,
        {"key", "spawnAnimationDuration", "unitType", "isCrowdMember", "group", "minimapItemKey", "attackNotifyEffect",
         "targetEffectOnAttack", "canFallback", "targetBuffsOnMeleeAttack", "comboKeys"},
        [](const Engine::AssetNode& node, UnitEntry& entry) {
            node.Read("spawnAnimationDuration", entry.spawnAnimationDuration);
            if (const auto type = node.Find("unitType"))
                entry.unitType = Vardello::Utils::EnumNames<UnitEntry::UnitTypes>::Read(*type);
            node.Read("isCrowdMember", entry.isCrowdMember);
            entry.group = ReadFlags<Units::UnitGroupFlags>(node, "group");
            node.Read("minimapItemKey", entry.minimapItemKey);
            node.Read("attackNotifyEffect", entry.attackNotifyEffect);
            node.Read("targetEffectOnAttack", entry.targetEffectOnAttack);
            node.Read("canFallback", entry.canFallback);
            if (const auto buffs = node.Find("targetBuffsOnMeleeAttack"))
                for (const Engine::AssetNode& buff : buffs->Members())
                    entry.targetBuffsOnMeleeAttack[BuffKey{buff.Key()}] =
                        Vardello::Utils::EnumNames<Stats::StatParameters>::Read(buff);
            node.Read("comboKeys", entry.comboKeys);
        });
}

ItemsModelConfig ModelConfigLoader::ReadItems(const Engine::AssetNode& document)
{
    return ReadEntries<ItemsModelConfig>(document, {"key", "type", "slotType"},
                                         [](const Engine::AssetNode& node, ItemEntry& entry) {
                                             if (const auto type = node.Find("type"))
                                                 entry.type = Vardello::Utils::EnumNames<ItemType>::Read(*type);
                                             if (const auto slot = node.Find("slotType"))
                                                 entry.slotType = Vardello::Utils::EnumNames<ItemSlotType>::Read(*slot);
                                         });
}

ItemSlotsModelConfig ModelConfigLoader::ReadItemSlots(const Engine::AssetNode& document)
{
    return ReadEntries<ItemSlotsModelConfig>(
        document, {"key", "itemSlotType"}, [](const Engine::AssetNode& node, ItemSlotEntry& entry) {
            entry.itemSlotType = Vardello::Utils::EnumNames<ItemSlotType>::Read(node["itemSlotType"]);
        });
}

TrainingsModelConfig ModelConfigLoader::ReadTrainings(const Engine::AssetNode& document)
{
    return ReadEntries<TrainingsModelConfig>(document,
                                             {"key", "upgradeKey", "hasReward", "constructionKey", "nextTrainingKey",
                                              "description", "isUnlimited", "animationSet", "trainingMode"},
                                             [](const Engine::AssetNode& node, TrainingEntry& entry) {
                                                 node.Read("upgradeKey", entry.upgradeKey);
                                                 node.Read("hasReward", entry.hasReward);
                                                 node.Read("constructionKey", entry.constructionKey);
                                                 node.Read("nextTrainingKey", entry.nextTrainingKey);
                                                 node.Read("description", entry.description);
                                                 node.Read("isUnlimited", entry.isUnlimited);
                                                 if (const auto set = node.Find("animationSet")) {
                                                     set->AllowOnly({"idleTrigger", "actionTrigger"});
                                                     set->Read("idleTrigger", entry.animationSet.idleTrigger);
                                                     set->Read("actionTrigger", entry.animationSet.actionTrigger);
                                                 }
                                                 if (const auto mode = node.Find("trainingMode"))
                                                     entry.trainingMode =
                                                         Vardello::Utils::EnumNames<TrainingMode>::Read(*mode);
                                             });
}

UpgradesModelConfig ModelConfigLoader::ReadUpgrades(const Engine::AssetNode& document)
{
    return ReadEntries<UpgradesModelConfig>(document,
                                            {"key", "constructionKey", "unitUpgradeKey", "trainingUpgradeKey",
                                             "comboUpgradeKey", "upgradeEffect", "rewardComboKeyAtUpgrade"},
                                            [](const Engine::AssetNode& node, UpgradeEntry& entry) {
                                                node.Read("constructionKey", entry.constructionKey);
                                                node.Read("unitUpgradeKey", entry.unitUpgradeKey);
                                                node.Read("trainingUpgradeKey", entry.trainingUpgradeKey);
                                                node.Read("comboUpgradeKey", entry.comboUpgradeKey);
                                                node.Read("upgradeEffect", entry.upgradeEffect);
                                                node.Read("rewardComboKeyAtUpgrade", entry.rewardComboKeyAtUpgrade);
                                            });
}

SkillHitsModelConfig ModelConfigLoader::ReadSkillHits(const Engine::AssetNode& document)
{
    return ReadEntries<SkillHitsModelConfig>(
        document,
        {"key", "meleeMode", "autoReleaseTimeout", "pureHit", "cameraShakeImpulse", "ragdollForceMultiplier",
         "nonTarget", "useReactionStateOnTarget", "reactionStateOnTargetDuration", "canFallback", "allowMultiTargetHit",
         "allowMultiHit", "disableCollisionBetweenChars", "interruptComboTime", "attackType",
         "stopPlaybackWhenTargetDie", "ownerCantFallbackWhenUse", "ignoreTargetCantFallbackWhenUse", "limbs"},
        [](const Engine::AssetNode& node, SkillHitEntry& entry) {
            entry.meleeMode = Melee::ReadEnum(node, "meleeMode", entry.meleeMode);
            node.Read("autoReleaseTimeout", entry.autoReleaseTimeout);
            node.Read("pureHit", entry.pureHit);
            node.Read("cameraShakeImpulse", entry.cameraShakeImpulse);
            node.Read("ragdollForceMultiplier", entry.ragdollForceMultiplier);
            node.Read("nonTarget", entry.nonTarget);
            node.Read("useReactionStateOnTarget", entry.useReactionStateOnTarget);
            node.Read("reactionStateOnTargetDuration", entry.reactionStateOnTargetDuration);
            node.Read("canFallback", entry.canFallback);
            node.Read("allowMultiTargetHit", entry.allowMultiTargetHit);
            node.Read("allowMultiHit", entry.allowMultiHit);
            node.Read("disableCollisionBetweenChars", entry.disableCollisionBetweenChars);
            node.Read("interruptComboTime", entry.interruptComboTime);
            if (const auto type = node.Find("attackType"))
                entry.attackType = Vardello::Utils::EnumNames<AttackTypes>::Read(*type);
            node.Read("stopPlaybackWhenTargetDie", entry.stopPlaybackWhenTargetDie);
            node.Read("ownerCantFallbackWhenUse", entry.ownerCantFallbackWhenUse);
            node.Read("ignoreTargetCantFallbackWhenUse", entry.ignoreTargetCantFallbackWhenUse);
            // Checked here, so that a misspelt limb fails at load and not in the first fight.
            for (const Engine::AssetNode& limb : node.Items("limbs"))
                entry.limbs.push_back(Vardello::Utils::EnumNames<Stats::StatParameters>::GetName(
                    Vardello::Utils::EnumNames<Stats::StatParameters>::Read(limb)));
        });
}

CombosModelConfig ModelConfigLoader::ReadCombos(const Engine::AssetNode& document)
{
    return ReadEntries<CombosModelConfig>(
        document,
        {"key", "skillHitKeys", "type", "availableForPlayer", "targetGroupFlags", "developComboWeight",
         "unAvailableIfTargetInAttack", "requiresContinuousInput"},
        [](const Engine::AssetNode& node, ComboEntry& entry) {
            node.Read("skillHitKeys", entry.skillHitKeys);
            if (const auto type = node.Find("type"))
                entry.type = Vardello::Utils::EnumNames<ComboTypes>::Read(*type);
            node.Read("availableForPlayer", entry.availableForPlayer);
            entry.targetGroupFlags = ReadFlags<Units::UnitGroupFlags>(node, "targetGroupFlags");
            node.Read("developComboWeight", entry.developComboWeight);
            node.Read("unAvailableIfTargetInAttack", entry.unAvailableIfTargetInAttack);
            node.Read("requiresContinuousInput", entry.requiresContinuousInput);
        });
}

ComboSlotsModelConfig ModelConfigLoader::ReadComboSlots(const Engine::AssetNode& document)
{
    return ReadEntries<ComboSlotsModelConfig>(document, {"key", "slotType"},
                                              [](const Engine::AssetNode& node, ComboSlotEntry& entry) {
                                                  entry.slotType = Melee::ReadEnum(node, "slotType", entry.slotType);
                                              });
}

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

const std::vector<std::shared_ptr<const ConfigAsset>>& ModelConfigLoader::Defaults()
{
    static const auto defaults = LoadFolder("legacy");
    return defaults;
}

} // namespace Content::Scripts::Data::Scripts
