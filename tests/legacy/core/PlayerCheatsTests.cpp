/*
 * Drives the player cheats against a live player and camp, then again with the player destroyed.
 * Immortality and free mana are toggles, whereas the speed hack is set on or off and also stored
 * as a game property. The last cheat acts on the camp that the player currently belongs to.
 */
#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::Helpers {
namespace {

using PlayerCheatsTest = DataModels::Testing::LegacyCampTest;
namespace Properties = Utils::CoreConstants::GameProperties;

TEST_F(PlayerCheatsTest, TheCheatsFlipThePlayersFlagsSetHisSpeedAndRefillHisCamp)
{
    Step();
    Units::Player& hero = *player;
    CheatsHelper::Immortality();
    EXPECT_TRUE(hero.IsImmortal);
    CheatsHelper::Immortality();
    EXPECT_FALSE(hero.IsImmortal) << "a second press gives the flag back";
    CheatsHelper::InfinityMana();
    EXPECT_TRUE(hero.ComboOwner().IsFreeManaCost());
    CheatsHelper::InfinityMana();
    EXPECT_FALSE(hero.ComboOwner().IsFreeManaCost());

    // A reference to the live value, so each check below sees what the latest cheat wrote.
    float& speed = hero.Character().Motion().linearSpeed;
    CheatsHelper::SetSpeedHack(true);
    EXPECT_EQ(speed, 20);
    EXPECT_TRUE(Utils::Service<DataModels::GamePropertiesModel>::Require().Get(Properties::Booleans::SpeedHack));
    CheatsHelper::SetSpeedHack(false);
    EXPECT_EQ(speed, static_cast<float>(hero.parameters.nonCombatSpeed)) << "idle: the walking speed";
    Force(hero, States::UnitStates::Combat());
    // Sets the two speeds one apart; were they equal, the check could not tell which one was
    // restored.
    hero.parameters.combatSpeed = hero.parameters.nonCombatSpeed + 1;
    CheatsHelper::SetSpeedHack(false);
    EXPECT_EQ(speed, static_cast<float>(hero.parameters.combatSpeed)) << "in a fight: the fighting speed";

    CheatsHelper::ResetCurrentPlayerSpawner();
    // Made where the hero stands, so that within three steps it becomes his spawner.
    Spawners::Spawner& camp = MakeCamp({{"punks_girl", 1}}, hero.Position());
    Step(3);
    ASSERT_EQ(hero.Spawner.Get(), &camp);
    // Not due beforehand, so the later true can only come from the cheat.
    EXPECT_FALSE(camp.Camp().RefreshDue());
    CheatsHelper::ResetCurrentPlayerSpawner();
    EXPECT_TRUE(camp.Camp().RefreshDue()) << "the refill falls due at the next check";
}

TEST_F(PlayerCheatsTest, WithoutAPlayerTheCheatsForHimDoNothing)
{
    player->Object().DestroyNow();
    Step();
    ASSERT_EQ(Utils::Service<Units::Player>::Get(), nullptr);
    EXPECT_NO_THROW({
        CheatsHelper::Immortality();
        CheatsHelper::InfinityMana();
        CheatsHelper::ResetCurrentPlayerSpawner();
        CheatsHelper::SetSpeedHack(true);
    });
    // The property is stored even though there is no player whose speed could change.
    EXPECT_TRUE(Utils::Service<DataModels::GamePropertiesModel>::Require().Get(Properties::Booleans::SpeedHack));
}

} // namespace
} // namespace Content::Scripts::Helpers
