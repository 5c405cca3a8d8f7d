/*
 * Turns quests and levels written as JSON text into a running arena game, and gives tests short
 * ways to fight, move and interact in it. DefineQuest gathers entries, QuestFile joins them into
 * one array, and Start parses and registers that array while the game launches, so a quest has to
 * be defined before Start. The helpers that kill, warp, interact or press act on the launched
 * game.
 */
#include "support/game/WorldTest.h"

#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "content/economy/BuildingContent.h"
#include "content/units/Spawners.h"
#include "content/world/QuestBook.h"
#include "content/world/WorldObjects.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "world/interaction/InteractionSystem.h"

namespace Testing {

void WorldTest::DefineQuest(std::string_view key, const std::vector<std::string>& steps, std::string_view members)
{
    std::vector<std::string> entries;
    // Keys come from the table of step names in order. The counter runs on over later DefineQuest
    // calls, so a second quest continues where the first stopped.
    for (const std::string& step : steps)
        entries.push_back(
            fmt::format(R"({{"key": "{}", {}}})", Quests::QuestStepNames::GetNames()[usedStepKeys++], step));
    // A plain text search: the word "offers" anywhere in the members drops the default offer.
    const bool hasOffers = members.find("offers") != std::string_view::npos;
    questEntries.push_back(fmt::format(R"({{"key": "{}", {} {}{} "steps": [{}]}})", key,
                                       hasOffers ? "" : R"("offers": [{"npc": "rick"}],)", members,
                                       members.empty() ? "" : ",", Join(entries, ",")));
}

AssetNode WorldTest::QuestFile() const
{
    return Asset("[" + Join(questEntries, ",") + "]");
}

void WorldTest::Start(std::string level)
{
    LaunchArena([this, level](SceneObject& parent) {
        Resources::Register(Content::WorkshopQuests, Content::ReadQuestBook({QuestFile()}));
        const AssetNode lists = Asset(level);
        Content::AddUnitObjects(parent, lists);
        for (const AssetNode& station : lists.Items("stations"))
            Content::AddStation(parent, station);
        Content::AddWorldObjects(parent, lists);
    });
}

void WorldTest::StartQuestA(std::string level)
{
    Start(std::move(level));
    Storage().StartQuest(QuestA);
}

std::string WorldTest::SpawnerEntry(std::string_view key, Vec2 place, std::string_view members)
{
    // The second coordinate of the place becomes the world's z, with the height at 0. The members
    // follow a comma, so they must hold at least one.
    return fmt::format(R"({{"key": "{}", "unit": "enemy_punk", "position": [{}, 0, {}], "radius": 1,
        "fillOnStart": true, "params": {{"detectRadius": 0.1, "gold": false, "energy": false}}, {}}})",
                       key, place.x, place.y, members);
}

void WorldTest::Kill(Unit& unit)
{
    unit.TakeDamage(&Player(), nullptr, 1e6f);
}

void WorldTest::ClearSpawner(const std::string& key)
{
    const Spawner* spawner = SpawnersCache::Instance().Get(key);
    for (EnemyController* enemy : Enemies())
        if (enemy->GetSpawner() == spawner)
            Kill(*enemy);
    ASSERT_TRUE(RunUntil([spawner] { return spawner->IsEmpty(); }));
}

void WorldTest::MovePlayer(float x, float z)
{
    Player().agent->Warp({x, 0, z});
    Step(4);
}

bool WorldTest::Interact()
{
    // Held by value, so the action may replace or withdraw the current offer while it runs.
    const Interaction::InteractionData offer = Service<Interaction::InteractionSystem>::Require().Current();
    if (offer.action)
        offer.action();
    return offer.action != nullptr;
}

void WorldTest::PressContinue()
{
    // A failed ASSERT leaves this helper alone, before the click; the calling test goes on.
    ASSERT_TRUE(FocusWindow().IsOpen());
    FocusWindow().continueButton->Click();
}

} // namespace Testing
