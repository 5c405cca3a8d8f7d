/*
 * Takes the older player through his life: first start, later session, fighting, walking away,
 * death and revival. The fixture puts up a house whose trigger writes to a string, so the tests
 * can tell when the player was sent home. A player is prepared inactive, marked as the player and
 * then activated, since his start-up reads the saved position and combos. What one session saves
 * is checked by destroying him, restarting the root and starting another.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/input/Inputs.h"
#include "engine/scripting/TestNodes.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/Player.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using ::Testing::Scripting::RecordInstruction;
using ::Testing::Scripting::SignalEvent;
using ::Testing::Scripting::Trace;
using Units::Player;

/// The player's house beside the yard's middle, whose trigger records each run.
class PlayerTest : public LegacyUnitTest {
protected:
    PlayerTest()
    {
        Engine::SceneObject& house = Engine::SceneObject::CreateInactive("House");
        house.SetPosition(HousePosition);
        const Engine::Scripting::InstructionList list(
            std::vector<std::shared_ptr<const Engine::Scripting::Instruction>>{
                std::make_shared<RecordInstruction>(homeRuns, Engine::Scripting::Constant(std::string("home")))});
        // No test raises this event, so the record can grow only when other code runs the trigger
        // itself.
        auto& trigger = house.Add<Engine::Scripting::Trigger>(std::make_shared<SignalEvent>(never, "never"), list);
        house.Add<Utils::PlayerHouse>().trigger = &trigger;
        house.SetActive(true);
    }

    Player& StartPlayer()
    {
        // He stays inactive until the character is marked as the player, so that his start-up
        // already finds the mark.
        Player& player = MakeInactiveUnit<Player>(ScenePosition, "Player");
        player.Character().SetPlayer(true);
        player.Object().SetActive(true);
        Step();
        return player;
    }
    std::vector<std::string> ComboKeys(const Player& player) const
    {
        std::vector<std::string> keys;
        for (const auto& combo : player.ComboOwner().Combos())
            keys.push_back(combo->ComboKey());
        return keys;
    }

    static constexpr Engine::Vec3 HousePosition{5, 0, -3};
    static constexpr Engine::Vec3 ScenePosition{-2, 0, 2};
    Engine::Event<> never;
    Trace homeRuns = std::make_shared<std::string>();
};

TEST_F(PlayerTest, AFreshSaveStartsAtTheHouseIdleWithTheFirstSessionsCombos)
{
    Player& player = StartPlayer();
    EXPECT_EQ(Utils::Service<Player>::Get(), &player);
    // The scene places him at (-2, 0, 2), about 8.6 units from the house, so a tolerance of 0.1
    // proves he was moved.
    EXPECT_NEAR(glm::distance(player.Position(), HousePosition), 0, 0.1f);
    EXPECT_TRUE(player.StateIs(States::UnitStates::Idle()));
    // Of the presets, the test configuration knows only this one.
    EXPECT_EQ(ComboKeys(player), std::vector<std::string>{"combo_long_full"});
    EXPECT_EQ(player.ComboOwner().Combos()[0]->MeleeKey(), Melee::MeleeKey::A);
    EXPECT_EQ(Model<CombosModel>().EquippedPlayerCombos().size(), 1u);

    Step();
    EXPECT_NEAR(glm::distance(Model<UnitsModel>().PlayerPosition(), player.Position()), 0, 1e-4f)
        << "the position is kept every frame";
}

TEST_F(PlayerTest, FarFromTheNavigationMeshThePlayerStaysWhereTheSceneHasHimButKeepsHisCombos)
{
    // The saved position has to be in the model, and the error announced, before the player
    // starts, because his start-up is what reads the one and reports the other.
    Model<UnitsModel>().SetPlayerPosition({500, 0, 500});
    ExpectError("cant validate saved pos");
    Player& player = StartPlayer();
    EXPECT_NEAR(glm::distance(player.Position(), ScenePosition), 0, 0.1f);
    EXPECT_EQ(ComboKeys(player), std::vector<std::string>{"combo_long_full"})
        << "the first session's combos are given all the same";
}

TEST_F(PlayerTest, ALaterSessionTakesUpTheSavedCombosOnTheirKeys)
{
    // A whole first session runs and ends here, so that its combos are already saved when the root
    // restarts.
    StartPlayer().Object().DestroyNow();
    Step();
    RestartRoot();
    Player& player = StartPlayer();
    EXPECT_EQ(ComboKeys(player), std::vector<std::string>{"combo_long_full"}) << "re-equipped, not given twice";
    EXPECT_EQ(player.ComboOwner().Combos()[0]->MeleeKey(), Melee::MeleeKey::A);
    // With the single combo on A, exactly three keys stay free. A combo given a second time would
    // have used up one of them.
    EXPECT_EQ(player.ComboOwner().FreeMeleeKeys(),
              (std::vector{Melee::MeleeKey::B, Melee::MeleeKey::C, Melee::MeleeKey::D}));
}

TEST_F(PlayerTest, TheAttackRangeMarkerShowsTheAttackDistance)
{
    Player& player = MakeInactiveUnit<Player>(ScenePosition, "Player");
    player.attackRange = &player.Object().AddChild("Range");
    player.Object().SetActive(true);
    Step(2);
    // An attack distance of 5, for example, gives (5 - 1.2) * 2 / 10 = 0.76 for the width and
    // depth; the height keeps its scale of 1.
    const float a = (static_cast<float>(player.parameters.attackDistance) - 1.2f) * 2 / 10;
    EXPECT_FLOAT_EQ(player.attackRange->LocalScale().x, a);
    EXPECT_FLOAT_EQ(player.attackRange->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(player.attackRange->LocalScale().z, a);
}

TEST_F(PlayerTest, WalkingForMoreThanOneAndAHalfSecondsInAFightLeavesIt)
{
    Player& player = StartPlayer();
    Units::Enemy& enemy = MakeUnit<Units::Enemy>(player.Position() + Engine::Vec3(0, 0, 2), "Punk");
    enemy.Setup(UnitModelOf("punks_girl"), nullptr);
    Step(2);
    player.ForceChangeState(States::UnitStates::Combat(), std::make_shared<States::StateVariants::CombatStateData>());
    // Walks the frames with the stick held, and says after how many seconds the player was no longer fighting.
    const auto walk = [&](float seconds) {
        Engine::Inputs::SetOnScreenStick({0, 1});
        // Sixty steps make a second, so a walk of 1.2 s is 72 frames and one of 2 s at most 120.
        for (int frame = 1; frame <= seconds * 60; ++frame) {
            Step();
            if (!player.StateIs(States::UnitStates::Combat()))
                return frame / 60.f;
        }
        // A negative result means he was still fighting when the time ran out. It is written as a
        // float because both returns of the lambda must have the same type.
        return -1.f;
    };

    // This walk stops short of the 1.5 s limit. If its 1.2 s still counted after the stick was let
    // go, the second walk would end the fight after about 0.3 s, and the lower bound below would
    // fail.
    EXPECT_EQ(walk(1.2f), -1);
    Engine::Inputs::SetOnScreenStick({0, 0});
    Step();
    EXPECT_EQ(player.escapeTimer, 0) << "letting go starts the count afresh";
    EXPECT_TRUE(player.StateIs(States::UnitStates::Combat()));

    const float left = walk(2);
    EXPECT_GT(left, 1.5f);
    // Frame 90 is exactly 1.5 s and would fail the lower bound. Frames 91 and 92, at about 1.517 s
    // and 1.533 s, lie within both.
    EXPECT_LT(left, 1.55f) << "in the frame in which the walk passes 1.5 s";
    Engine::Inputs::SetOnScreenStick({0, 0});
}

TEST_F(PlayerTest, ADeadPlayerRevivesWholeAtHomeAndIdle)
{
    Player& player = StartPlayer();
    // Twice his current health is dealt in one blow, and the death state is expected at once,
    // before another frame.
    player.ApplyDamage(player.Health() * 2, 1, Player::AttackTypes::Unknown, nullptr, {}, false);
    EXPECT_TRUE(player.StateIs(States::UnitStates::PlayerDeath()));
    Step(2);
    // Emptied so that only what the revival causes is recorded; a single "home " afterwards then
    // means exactly one run.
    homeRuns->clear();

    player.Revive();
    EXPECT_EQ(player.Health(), player.MaxHealth());
    EXPECT_EQ(player.Mana(), player.MaxMana());
    EXPECT_FALSE(player.Character().IsDead());
    EXPECT_EQ(*homeRuns, "home ");
    // The character must lead back to the same unit after the revival, because code that looks
    // units up by character would otherwise miss him.
    EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&player.Character()), &player);
    EXPECT_TRUE(player.StateIs(States::UnitStates::Idle()));
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
