#include "engine/animation/AnimationClip.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/Reaction.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/EnemyReturnToSpawnerState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/KillCameraSlowdownSystem.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using States::UnitStates;
using Stats::StatParameters;
using Units::Enemy;

/// The player and a camp of one punk, once she has spawned and stands ready.
class UnitCampTest : public LegacyCampTest {
protected:
    UnitCampTest()
    {
        EXPECT_TRUE(RunUntil([&] {
            const auto enemies = Enemies(camp);
            return enemies.size() == 1 && !enemies[0]->StateIs(UnitStates::Spawn());
        }));
        enemy = Enemies(camp).front();
    }

    Spawners::Spawner& camp = MakeCamp({{"punks_girl", 1}}, CampSpot);
    Engine::Ref<Enemy> enemy;
    static constexpr Engine::Vec3 CampSpot{0, 0, 0};
};

TEST_F(UnitCampTest, ThePlayersKillingBlowOnACampsLastEnemyStartsTheKillCameraAndKillsPastEveryResist)
{
    auto& killCamera = Engine::SceneObject::Create("Kill Camera").Add<Systems::KillCameraSlowdownSystem>();
    Step();
    // A resist that would stop the blow, and health that the blow will surely take.
    Engine::LifetimeController tough;
    Model<UnitsModel>()
        .Get("punks_girl")
        .Stats()
        .RegisterAdditiveValue(tough.GetLifetime(), StatParameters::ControlResistPercent, 100,
                               Stats::StatInfos::Initial());
    enemy->ComputeParameters();
    ASSERT_GE(enemy->parameters.attackResist.control, 1);
    enemy->SetHealth(1);
    const auto combo = player->ComboOwner().Combos().front();
    combo->SetLastUsedHitIndex(0);
    player->ComboOwner().LastUsedCombo = combo;
    ASSERT_EQ(combo->CurrentHit()->AttackType(), Units::Unit::AttackTypes::Control);

    Melee::MeleeStance& stance = *player->MeleeStance();
    stance.PlaySkill(nullptr, std::make_shared<Melee::Skill>(), &enemy->Object());
    stance.RegisterNonStrikeHit(enemy->Character(), "Legs");
    EXPECT_NE(killCamera.Phase(), Systems::KillCameraPhases::None);
    EXPECT_EQ(enemy->Health(), 0);
    EXPECT_TRUE(enemy->StateIs(UnitStates::EnemyDeath()));
}

// The killing blow settles its fallback from the unit and the hit, as every blow does, and not from the flag that
// the skill, which every fighter of the move shares, opens each blow with.
TEST_F(UnitCampTest, TheKillCamerasBlowThrowsItsUnitBackOnlyAsTheUnitAndTheHitAllow)
{
    auto& killCamera = Engine::SceneObject::Create("Kill Camera").Add<Systems::KillCameraSlowdownSystem>();
    Step();
    // A flinch of her own, which a blow that may throw her back plays; without a ragdoll her fall leaves it running.
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->length = 1;
    auto flinch = std::make_shared<Engine::Reaction>();
    flinch->clip = clip;
    enemy->Character().Combat().defaultReaction = flinch;
    enemy->SetHealth(1);
    const auto combo = player->ComboOwner().Combos().front();
    combo->SetLastUsedHitIndex(0);
    player->ComboOwner().LastUsedCombo = combo;
    const auto skill = std::make_shared<Melee::Skill>();
    ASSERT_TRUE(skill->CanFallback());
    ASSERT_FALSE(combo->CurrentHit()->CanFallback()) << "the hit refuses what the skill allows";

    player->MeleeStance()->PlaySkill(nullptr, skill, &enemy->Object());
    player->MeleeStance()->RegisterNonStrikeHit(enemy->Character(), "Legs");
    ASSERT_NE(killCamera.Phase(), Systems::KillCameraPhases::None);
    ASSERT_TRUE(enemy->StateIs(UnitStates::EnemyDeath()));
    EXPECT_NE(enemy->MeleeStance()->CurrentPhase(), Melee::MeleePhase::Reaction);
}

TEST_F(UnitCampTest, AnEnemyOfAnotherCampIsOutOfTheIdlePlayersReachAndWalksHomeWhenItStrays)
{
    // The player idles far from the camp.
    Step(3);
    EXPECT_EQ(player->Spawner, nullptr);
    const auto& candidates = player->Character().Combat().Targets().Candidates();
    EXPECT_TRUE(std::ranges::find(candidates, &enemy->Object()) == candidates.end());
    EXPECT_FALSE(enemy->Character().Combat().Targets().HasPrimary());

    enemy->Character().Motion().Warp(CampSpot + Engine::Vec3(12, 0, 0));
    Step();
    EXPECT_TRUE(enemy->StateIs(UnitStates::EnemyReturnToSpawner()));
}

TEST_F(UnitCampTest, AnEnemyOfThePlayersCampNeverWalksHome)
{
    player->Character().Motion().Warp(CampSpot + Engine::Vec3(0, 0, 2));
    Step();
    ASSERT_EQ(player->Spawner, &camp);
    enemy->Character().Motion().Warp(CampSpot + Engine::Vec3(0, 0, -12));
    Step(3);
    EXPECT_FALSE(enemy->StateIs(UnitStates::EnemyReturnToSpawner()));
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
