/*
 * Puts units into the stun, reaction and player death states and checks how long each holds, what
 * can end it and what it leaves behind. The states are shared objects reached through UnitStates,
 * while the data for each unit is built by the test and passed along with the change. Stun and
 * reaction are run on the clock until the unit is back in its combat state. Death is checked
 * straight after the forced change, with no frame in between.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Ragdoll.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/IDeathWindow.h"
#include "legacy/units/UnitStatesTest.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using States::StateMachineExtensions::StateIs;
using Units::Unit;

/// Counts how often the death screen is asked for.
class DeathScreen final : public Engine::Component, public Units::IDeathWindow {
public:
    void OpenDeathWindow() override { ++opened; }
    int opened = 0;
};

class HitStatesTest : public UnitStatesTest {
protected:
    /// A one-clip skill whose strike and recovery follow a short anticipation.
    static std::shared_ptr<Melee::Skill> Swing()
    {
        Melee::SkillSettings skill;
        auto clip = std::make_shared<Engine::AnimationClip>();
        // Short enough for the strike to begin within the one second that the reaction test waits
        // for it.
        clip->length = 0.6f;
        skill.m_Animation = clip;
        skill.m_Effects.m_HitPause = false;
        return std::make_shared<Melee::Skill>(std::move(skill));
    }
};

TEST_F(HitStatesTest, AStunHoldsTheUnitForItsStunTimeAndAZeroOneReleasesItAtOnce)
{
    PlainUnit& enemy = SetUpUnit("police_fatman", {0, 0, 0}, "Enemy");
    const auto stunTime = static_cast<float>(enemy.parameters.stunTime);
    // A longer stun proves that the unit was really held. It also has to stay under the 3 s that
    // the wait below allows.
    ASSERT_GT(stunTime, 1) << "the kind's balance stuns it for a while";

    enemy.ChangeState(UnitStates::Stun(),
                      std::make_shared<StunStateData>(Engine::ReactionInput{}, nullptr, enemy.Position()));
    EXPECT_FLOAT_EQ(UnitStates::Stun().DataOf(enemy)->StunTimer, stunTime);
    // Taken right after the change with no frame between, so the span covers the whole stun. The
    // tolerance of 0.05 s is about three frames.
    const float start = Engine::Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !StateIs(enemy, UnitStates::Stun()); }, 3));
    EXPECT_TRUE(StateIs(enemy, UnitStates::CombatEnemy()));
    EXPECT_NEAR(Engine::Time::Now() - start, stunTime, 0.05f);

    UnitModel& girls = *UnitModelOf("punks_girl");
    // Added to the kind's model before the girl is set up from it. The assert below confirms that
    // it reached her parameters.
    girls.Stats().RegisterAdditiveValue(girls.Lifetime(), Stats::StatParameters::Stun, -5, Stats::StatInfos::Initial());
    PlainUnit& girl = SetUpUnit("punks_girl", {3, 0, 0}, "Girl");
    ASSERT_LE(girl.parameters.stunTime, 0);
    girl.ChangeState(UnitStates::Stun(),
                     std::make_shared<StunStateData>(Engine::ReactionInput{}, nullptr, girl.Position()));
    // A stun time below zero gives a timer of exactly 0, not a negative one. The state is still
    // entered and has data, and the next frame releases her.
    EXPECT_FLOAT_EQ(UnitStates::Stun().DataOf(girl)->StunTimer, 0);
    Step();
    EXPECT_TRUE(StateIs(girl, UnitStates::CombatEnemy()));
}

TEST_F(HitStatesTest, AReactingUnitKeepsItsFacingThroughTheAttackersStrikeAndTakesNoStun)
{
    PlainUnit& attacker = SetUpUnit("player", {0, 0, 0}, "Player");
    PlainUnit& target = SetUpUnit("police_fatman", {0, 0, 1.2f}, "Enemy");
    const Engine::Quat facing = target.Character().Motion().Rotation();
    auto reaction = std::make_shared<ReactionStateData>();
    reaction->Attacker = &attacker;
    reaction->Duration = 1;
    target.ForceChangeState(UnitStates::Reaction(), reaction);

    // A plain change, so it is dropped while the reaction is current.
    target.ChangeState(UnitStates::Stun(),
                       std::make_shared<StunStateData>(Engine::ReactionInput{}, nullptr, target.Position()));
    EXPECT_TRUE(StateIs(target, UnitStates::Reaction())) << "a reaction is left only by force";

    attacker.MeleeStance()->PlaySkill(std::make_shared<Melee::MeleeWeapon>(), Swing(), &target.Object());
    ASSERT_TRUE(RunUntil([&] { return attacker.MeleeStance()->CurrentPhase() == Melee::MeleePhase::Strike; }, 1));
    // Turned away by hand during the strike, the target must be back at its old facing one frame
    // later.
    target.Character().Motion().SetRotation(Engine::Euler(0, 90, 0));
    Step();
    // The dot product of two unit quaternions is 1 for the same rotation. A quarter turn apart it
    // would be about 0.71, far outside the tolerance.
    EXPECT_NEAR(glm::dot(target.Character().Motion().Rotation(), facing), 1, 1e-5f);

    // With a duration of 1 s the reaction ends by itself inside this limit. It leads to combat,
    // which shows that the refused stun was not kept for later.
    ASSERT_TRUE(RunUntil([&] { return !StateIs(target, UnitStates::Reaction()); }, 2));
    EXPECT_TRUE(StateIs(target, UnitStates::CombatEnemy()));
}

TEST_F(HitStatesTest, ThePlayersDeathOpensTheDeathScreenAndTakesHimOutOfTheRegistryWithOrWithoutABody)
{
    DeathScreen& screen = Engine::SceneObject::Create("Death Screen").Add<DeathScreen>();
    // The screen is not handed to the player or to the state; it is found through this service
    // slot.
    Utils::Service<Units::IDeathWindow>::Set(Engine::Ref<Units::IDeathWindow>(&screen));
    for (const bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "with a ragdoll" : "without a ragdoll");
        PlainUnit& player = MakeInactiveUnit<PlainUnit>({0, 0, 0}, "Player");
        // The ragdoll is wired before activation. In the other round the unit keeps the wiring it
        // was made with.
        if (withBody)
            player.Wire({.character = &player.Character(), .ragdoll = &player.Object().Add<Engine::Ragdoll>()});
        player.Object().SetActive(true);
        player.Setup(UnitModelOf("player"), nullptr);
        // The screen lives through both rounds, so each compares with its own starting count: 0 to
        // 1, then 1 to 2.
        const int opened = screen.opened;

        auto death = std::make_shared<PlayerDeathStateData>();
        death->ImpactVelocity = {0, 0, -2};
        player.ForceChangeState(UnitStates::PlayerDeath(), death);

        EXPECT_EQ(screen.opened, opened + 1);
        EXPECT_TRUE(player.Character().IsDead());
        // Checked while the object still exists, so it is the death that removes the entry and not
        // the destruction below.
        EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&player.Character()), nullptr);
        if (withBody) {
            EXPECT_EQ(player.Ragdoll()->Mode(), Engine::RagdollMode::Falling);
        }
        // Destroyed at once, so the second round does not start with the first player still in the
        // scene.
        player.Object().DestroyNow();
    }
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
