#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/ui/SimWindowsController.h"
#include "support/game/GameTest.h"
#include "world/quests/QuestStepAction.h"
#include "world/quests/QuestStorage.h"
#include "world/root/GameManager.h"

namespace Testing {

namespace {

using namespace Vardello;

class Camps : public GameTest {
protected:
    /// Plays the story, by its progress alone, up to the quest's start.
    static Quests::RuntimeQuest& StartQuestAfterThoseBefore(std::string_view key)
    {
        Quests::QuestStorage& quests = *GameManager::FindQuests();
        for (const auto& quest : quests.Quests()) {
            quests.StartQuest(quest->Key());
            if (quest->Key() == key)
                return *quest;
            quest->AddProgress(quest->MaxProgress());
        }
        throw std::invalid_argument("no such quest");
    }

    void ClaimRewards()
    {
        while (Service<SimWindowsController>::Require().IsPlayCovered())
            ui.Tap("Claim");
    }

    static void KillItsEnemies(const Spawner& camp)
    {
        for (EnemyController* enemy : Enemies())
            if (enemy->GetSpawner() == &camp && enemy->IsAlive())
                enemy->TakeDamage(&Player(), nullptr, 1e6f);
    }
};

// The player who has just beaten the last of the Loaded Punks for Leo stands among no fresh ones as the rewards come
// up, nor while he reads them, and they are back once he has gone. His fight has drifted out of the camp's area, as a
// chase does, but not beyond a fresh punk's sight.
TEST_F(Camps, ACampThatAQuestHasJustFinishedWithRefillsOnlyOnceThePlayerHasGoneAway)
{
    Launch();
    Quests::RuntimeQuest& errand = StartQuestAfterThoseBefore("act1_bring_tape_to_leo");
    Step();
    ClaimRewards();
    // Past the two talks, to the Loaded Punks' parts.
    errand.AddProgress(2);
    const Spawner& camp = *SpawnersCache::Instance().Get("zone_1_new_spawner_3");
    ASSERT_TRUE(errand.ActiveStep()->Action()->AsksFor(camp.enemyKey));
    Player().WarpTo(camp.Position());
    Step();
    KillItsEnemies(camp);
    ASSERT_TRUE(RunUntil([&camp] { return camp.AliveCount() == 0; }, 5));
    const auto drifted = NavMesh::Sample(camp.Position() + Vec3(0, 0, -(camp.radius + 4.5f)), 1);
    ASSERT_TRUE(drifted);
    Player().WarpTo(*drifted);
    Step();
    errand.AddProgress(errand.MaxProgress());
    ASSERT_TRUE(errand.IsCompleted());

    RunFor(3 * camp.spawnInterval);
    ClaimRewards();
    RunFor(2 * camp.spawnInterval);
    EXPECT_EQ(camp.AliveCount(), 0);

    const auto away = NavMesh::Sample(camp.Position() + Vec3(0, 0, -(camp.HeldRefillReach() + 2)), 3);
    ASSERT_TRUE(away);
    Player().WarpTo(*away);
    EXPECT_TRUE(RunUntil([&camp] { return camp.AliveCount() > 0; }, camp.spawnInterval + 2));
}

} // namespace

} // namespace Testing
