/*
 * Turns one entry of a quest's step into the action object that the step carries. ReadStepAction
 * finds the entry's "kind" in the Kinds table and calls the Read instance stored beside it, which
 * makes the action and passes it to the Fill overload for its type. Source takes the book, the
 * quest and the entry along that path, so that all the readers share one signature. The Fill
 * overloads name the members that they allow before reading any, and pass keys of enemies, zones,
 * stations and the like through the quest book together with the kind of thing needed.
 */
#include "content/world/StepActionReader.h"

#include "combat/combos/ComboNames.h"
#include "content/world/DialogueReader.h"
#include "content/world/Entries.h"
#include "foundation/services/EnumNames.h"
#include "world/quests/actions/CollectActions.h"
#include "world/quests/actions/CombatActions.h"
#include "world/quests/actions/WorldActions.h"
#include "world/quests/actions/ZoneActions.h"

namespace Vardello::Content {

namespace {

using namespace Quests;
using namespace Quests::Actions;
using Need = QuestBook::Need::Kind;

/// One action's entry, and the book and quest that it belongs to.
struct Source {
    // Not const, so the readers can change the book even through the const Source that they are
    // given.
    QuestBook& book;
    // Needed by dialogue alone, whose reader takes the quest as well as the book.
    const Quest& quest;
    const AssetNode& node;

    std::string Require(Need need, std::string_view member) const { return book.Require(need, node[member]); }
    // An absent member gives an empty key and asks nothing of the book, whereas Require always
    // goes to the book.
    std::string RequireIfGiven(Need need, std::string_view member) const
    {
        return node.Has(member) ? Require(need, member) : std::string();
    }

    // Without the member the field keeps the default that the action's own type gives it.
    template <class Enum>
    void ReadEnum(std::string_view member, Enum& field) const
    {
        if (node.Has(member))
            field = EnumNames<Enum>::Read(node[member]);
    }
};

void Fill(QuestStepActionKillEnemy& action, const Source& source)
{
    source.node.AllowOnly({"kind", "enemy"});
    action.enemyKey = source.RequireIfGiven(Need::RespawningEnemy, "enemy");
}

void Fill(QuestStepActionKilledByCombo& action, const Source& source)
{
    source.node.AllowOnly({"kind", "combo", "precision"});
    action.comboKey = ReadOptionalKey<ComboNames>(source.node, "combo");
    source.node.Read("precision", action.isPrecisionAttack);
}

// The file's names differ from the fields: "school" fills fightingSchool, "limb" fills
// strikePointType and "inCombo" fills requireActiveCombo.
void Fill(QuestStepActionDealDamage& action, const Source& source)
{
    source.node.AllowOnly({"kind", "mode", "precision", "inCombo", "school", "limb", "combo"});
    source.ReadEnum("mode", action.mode);
    source.ReadEnum("school", action.fightingSchool);
    source.ReadEnum("limb", action.strikePointType);
    source.node.Read("precision", action.isPrecision);
    source.node.Read("inCombo", action.requireActiveCombo);
    action.comboKey = ReadOptionalKey<ComboNames>(source.node, "combo");
}

void Fill(QuestStepActionCollectResources& action, const Source& source)
{
    source.node.AllowOnly({"kind", "resource", "drop"});
    action.resourceKey = source.node.Get<std::string>("resource");
    // Without a "drop" the action keeps its default questDrop, and the book is not asked for an
    // icon.
    const auto drop = source.node.Find("drop");
    if (!drop)
        return;
    drop->AllowOnly({"enemy", "chance", "color"});
    // Asked for its effect on the book alone: the key has been stored above, so the result is
    // dropped.
    source.Require(Need::Icon, "resource");
    // A drop must name its enemy, while the chance falls back to 100 and the colour to white.
    action.questDrop = {.enableQuestDrop = true,
                        .enemyKey = source.book.Require(Need::RespawningEnemy, (*drop)["enemy"]),
                        .dropChance = ReadPositive<int>(*drop, "chance", 100),
                        .lootColor = drop->Get<Color>("color", Colors::White)};
}

void Fill(QuestStepActionCollectItem& action, const Source& source)
{
    source.node.AllowOnly({"kind", "item"});
    action.itemKey = source.node.Get<std::string>("item");
}

void Fill(QuestStepActionDialog& action, const Source& source)
{
    source.node.AllowOnly({"kind", "npc", "dialogue"});
    action.npcKey = source.Require(Need::Npc, "npc");
    action.dialogueEntries = ReadDialogue(source.book, source.quest, source.node.Items("dialogue"));
    // Checked on the entries that were read, so an empty list fails as the file loads instead of
    // giving a dialogue without lines.
    if (action.dialogueEntries.empty())
        source.node.Fail("needs at least one line of \"dialogue\"");
}

void Fill(QuestStepActionOpenMapZone& action, const Source& source)
{
    source.node.AllowOnly({"kind", "zone"});
    action.zoneKey = source.Require(Need::MapZone, "zone");
}

void Fill(QuestStepActionTrainingSessions& action, const Source& source)
{
    source.node.AllowOnly({"kind", "station"});
    action.slotStationKey = source.RequireIfGiven(Need::Station, "station");
}

void Fill(QuestStepActionClearSpawner& action, const Source& source)
{
    source.node.AllowOnly({"kind", "spawners"});
    // Each spawner is required on its own, so a failure can point at the list item and not at the
    // whole entry.
    for (const AssetNode& spawner : source.node.Items("spawners"))
        action.spawnerKeys.push_back(source.book.Require(Need::Spawner, spawner));
    if (action.spawnerKeys.empty())
        source.node.Fail("needs at least one of \"spawners\"");
}

void Fill(QuestStepActionHoldZone& action, const Source& source)
{
    source.node.AllowOnly({"kind", "zone", "failAfterInvaded", "pauseWhileInvaded"});
    action.zoneKey = source.Require(Need::HoldZone, "zone");
    source.node.Read("failAfterInvaded", action.enemyInsideThresholdSeconds);
    source.node.Read("pauseWhileInvaded", action.pauseMainTimerWhileEnemiesInside);
}

void Fill(QuestStepActionSurviveInZone& action, const Source& source)
{
    source.node.AllowOnly({"kind", "zone", "resetOnDeath"});
    action.zoneKey = source.Require(Need::SurvivalZone, "zone");
    source.node.Read("resetOnDeath", action.resetProgressOnFail);
}

// Returns the base pointer for whichever action it makes, which gives all instances the one
// function type that the Kinds table holds. The overload of Fill is chosen at compile time.
template <class Action>
std::shared_ptr<QuestStepAction> Read(const Source& source)
{
    auto action = std::make_shared<Action>();
    Fill(*action, source);
    return action;
}

// A new kind needs a row here and a Fill that accepts its action. The order of the rows is free,
// since the names are gathered from this same table.
constexpr std::pair<std::string_view, std::shared_ptr<QuestStepAction> (*)(const Source&)> Kinds[] = {
    {"KillEnemy", Read<QuestStepActionKillEnemy>},
    {"KillWithCombo", Read<QuestStepActionKillWithCombo>},
    {"KilledByCombo", Read<QuestStepActionKilledByCombo>},
    {"DealDamage", Read<QuestStepActionDealDamage>},
    {"CollectResources", Read<QuestStepActionCollectResources>},
    {"CollectItem", Read<QuestStepActionCollectItem>},
    {"Dialog", Read<QuestStepActionDialog>},
    {"OpenMapZone", Read<QuestStepActionOpenMapZone>},
    {"TrainingSessions", Read<QuestStepActionTrainingSessions>},
    {"ClearSpawner", Read<QuestStepActionClearSpawner>},
    {"HoldZone", Read<QuestStepActionHoldZone>},
    {"SurviveInZone", Read<QuestStepActionSurviveInZone>},
};

} // namespace

// The names are collected in table order, so the index found among them is also the row in Kinds:
// "CollectItem" is found at 5 and calls Kinds[5]. The Source is a temporary that lives until that
// call returns, so an action must not hold on to it.
std::shared_ptr<QuestStepAction> ReadStepAction(QuestBook& book, const Quest& quest, const AssetNode& node)
{
    std::vector<std::string_view> names;
    for (const auto& kind : Kinds)
        names.push_back(kind.first);
    return Kinds[node["kind"].IndexIn(names)].second({book, quest, node});
}

} // namespace Vardello::Content
