/*
 * Presses the shield model's button for a real framework character and watches the guard and the
 * cooling charges. A press needs a player service, a primary target, a guard that is not already
 * up and a charge whose timer is 0; it then raises the guard for a second and starts that charge's
 * cooldown of 1.5 seconds. The tests advance frames to let both run down, and change the charge
 * statistic to see the list grow and shrink.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/reactive/Reaction.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/shield/ShieldModel.h"

namespace Content::Scripts::DataModels {
namespace {

using Stats::StatParameters;

/// The older player as the models see him: a framework character.
class GuardedPlayer final : public IPlayerCharacter {
public:
    explicit GuardedPlayer(Engine::Character& character) : character(&character) {}
    Engine::Vec3 Position() const override { return character->Object().Position(); }
    Engine::Character& Character() override { return *character; }

private:
    Engine::Ref<Engine::Character> character;
};

/// The older root over a yard where the player, with a buckler of defence 10, faces a target.
class ShieldTest : public Testing::LegacyModelsTestOn<::Testing::CharacterTest> {
protected:
    void PlacePlayer()
    {
        buckler->m_Shield = shield;
        // A known value unlike the model's, so that the 0.25 read after a press can have come from
        // the model alone.
        shield->m_ParryTime = Engine::Scripting::Constant(0.9);
        Engine::StartTask(scope, player.Combat().Equip(buckler));
        // Equipping runs as a task, so it is given frames before the guard is used.
        Step(2);
        player.Combat().Targets().SetPrimary(&target.Object());
        Utils::Service<IPlayerCharacter>::Set(std::make_shared<GuardedPlayer>(player));
    }
    void TearDown() override
    {
        // The service's player refers to a character of the test scene, so it is withdrawn before
        // the base takes that scene down.
        Utils::Service<IPlayerCharacter>::Set(nullptr);
        LegacyModelsTestOn::TearDown();
    }
    // One entry for each charge in list order; 0 means ready.
    std::vector<float> Timers() const
    {
        std::vector<float> timers;
        for (const auto& charge : Model<ShieldModel>().Charges())
            timers.push_back(charge->CooldownTimer());
        return timers;
    }
    Engine::Guard& Guard() const { return player.Combat().Block(); }

    Engine::Character& player = MakeCharacter({0, 0, 0}, "Player");
    Engine::Character& target = MakeCharacter({0, 0, 2}, "Target");
    std::shared_ptr<Melee::MeleeWeapon> buckler = std::make_shared<Melee::MeleeWeapon>();
    std::shared_ptr<Melee::Shield> shield = std::make_shared<Melee::Shield>();
    // Declared last and so destroyed first, while the buckler that its task was given still
    // exists.
    Engine::Scope scope;
};

TEST_F(ShieldTest, EachPressRaisesTheGuardForASecondOnTheFirstReadyCharge)
{
    StartRoot();
    auto& model = Model<ShieldModel>();
    EXPECT_EQ(model.MaxCharges(), 3);
    EXPECT_EQ(Timers(), (std::vector<float>{0, 0, 0})) << "the base values fill the list with ready charges";
    EXPECT_FALSE(model.TryActivate()) << "no player yet";
    Step(5);

    PlacePlayer();
    ASSERT_TRUE(model.TryActivate());
    EXPECT_TRUE(Guard().IsBlocking());
    EXPECT_EQ(Guard().Defense(), 99);
    EXPECT_EQ(shield->m_ParryTime.Get({}), 0.25);
    EXPECT_EQ(Timers(), (std::vector<float>{1.5f, 0, 0}));
    // A refused press must not use up a charge, so the timers are compared again afterwards.
    EXPECT_FALSE(model.TryActivate()) << "already blocking";
    EXPECT_EQ(Timers(), (std::vector<float>{1.5f, 0, 0}));

    // Just longer than the guard's second, so the guard is down while the first charge still has
    // about 0.4 seconds to cool.
    RunFor(1.1f);
    EXPECT_FALSE(Guard().IsBlocking());
    EXPECT_EQ(Guard().Defense(), 10) << "the defence it had when raised";
    ASSERT_TRUE(model.TryActivate());
    EXPECT_GT(Timers()[0], 0);
    EXPECT_FLOAT_EQ(Timers()[1], 1.5f) << "the second, while the first still cools";
    // The first charge's 0.4 seconds run out here while the second keeps about 0.4. The next press
    // takes the first again, although the third has not been used yet.
    RunFor(1.1f);
    ASSERT_TRUE(model.TryActivate());
    EXPECT_FLOAT_EQ(Timers()[0], 1.5f) << "the first in list order whose timer ran out";
    RunFor(1.1f);

    // The player leaves while a charge cools: the frames go on without a guard to time.
    Utils::Service<IPlayerCharacter>::Set(nullptr);
    // About 0.4 seconds remain, so the 0.2 that follow lower the timer without ending it.
    const float cooling = Timers()[0];
    RunFor(0.2f);
    EXPECT_LT(Timers()[0], cooling);
    Utils::Service<IPlayerCharacter>::Set(std::make_shared<GuardedPlayer>(player));

    player.Combat().Targets().ClearPrimary();
    EXPECT_FALSE(model.TryActivate()) << "nobody to guard against";
    EXPECT_FALSE(Guard().IsBlocking());
}

TEST_F(ShieldTest, TheChargesFollowTheirStatAndAShieldWithoutReadyChargesRefuses)
{
    StartRoot();
    PlacePlayer();
    auto& model = Model<ShieldModel>();
    // The reaction runs once when it is set up and again when the list changes, so one added
    // charge brings the count to 2.
    int reads = 0;
    Engine::LifetimeController watching;
    Engine::React(watching.GetLifetime(), [&] {
        model.Charges();
        ++reads;
    });

    // The controller's lifetime bounds the bonus: disposing it takes the extra charge away again.
    Engine::LifetimeController bonus;
    model.Stats().RegisterAdditiveValue(bonus.GetLifetime(), StatParameters::ShieldCharges, 1, {});
    EXPECT_EQ(Timers().size(), 4u);
    EXPECT_EQ(reads, 2);
    ASSERT_TRUE(model.TryActivate());
    // Leaves about 0.4 seconds on the first charge, which is what the later checks rely on.
    RunFor(1.1f);
    bonus.Dispose();
    Engine::LifetimeController malus;
    // Without the bonus there are 3 charges, and 3 - 2 leaves 1. Cutting from the front would drop
    // the cooling charge and leave a ready one, making a press possible at once.
    model.Stats().RegisterAdditiveValue(malus.GetLifetime(), StatParameters::ShieldCharges, -2, {});
    EXPECT_EQ(Timers().size(), 1u) << "cut from the end";
    EXPECT_GT(Timers()[0], 0) << "the cooling first charge stays";
    EXPECT_FALSE(model.CanActivate());
    EXPECT_FALSE(model.TryActivate());
    EXPECT_FALSE(Guard().IsBlocking());
    EXPECT_GT(Timers()[0], 0);
    // Longer than the 0.4 seconds left, so the one remaining charge is ready again.
    RunFor(0.5f);
    EXPECT_TRUE(model.CanActivate());
}

} // namespace
} // namespace Content::Scripts::DataModels
