/*
 * Checks that a training run takes the player's unit out of the fight and puts him back exactly
 * once. The fixture makes the trainee the player service, gives the attacker a combo and counts
 * the trainee's damage events. The tests start and finish the station's flow, strike or tick him
 * at different moments, and compare his health with that count. The count matters because a unit
 * switched off and on again could end up listening for hits twice.
 */
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/IPlayer.h"
#include "legacy/units/LegacyUnitTest.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Units::Unit;

class PlainUnit final : public Unit {};

/// The player of the training station: the unit in his slot.
class StationPlayer final : public Units::IPlayer {
public:
    explicit StationPlayer(Unit& unit) : unit(unit) {}
    Engine::Character& Character() override { return unit->Character(); }
    void Revive() override {}
    // Health is read from and written to the unit itself, so the station and the test see the same
    // value.
    double MaxHealth() const override { return unit->MaxHealth(); }
    double Health() const override { return unit->Health(); }
    void SetHealth(double value) override { unit->SetHealth(value); }

    Engine::Ref<Unit> unit;
};

/// A fighter who trains at the kitchen's station with a punk a step away, who strikes him with her combo's hits.
class TrainingPlayerTest : public LegacyUnitTest {
protected:
    TrainingPlayerTest()
    {
        attacker.Setup(UnitModelOf("punks_girl"), nullptr);
        trainee.Setup(UnitModelOf("police_fatman"), nullptr);
        // The player is registered before the station is switched on, so that he can be found as
        // soon as it is live.
        Utils::Service<Units::IPlayer>::Set(std::make_shared<StationPlayer>(trainee));
        auto& object = Engine::SceneObject::CreateInactive("KitchenStation");
        station = object.Add<TrainingBase>();
        station->constructionKey = "business_kitchen";
        object.SetActive(true);
        Step();
        auto combo = Model<CombosModel>().CreateCombo("combo-1", "combo_armL", false);
        // Puts the attacker in the state of having just used the combo's first hit, index 0,
        // without playing any input.
        combo->Ownership().TryEquip(attacker.ComboOwner());
        combo->SetLastUsedHitIndex(0);
        attacker.ComboOwner().LastUsedCombo = combo;
        // Counts events instead of judging by health, since a single blow heard twice would
        // otherwise look like one stronger blow.
        trainee.EventOnUnitTakeDamage.Subscribe(scope, [this](Unit&) { ++blows; });
    }
    // Registers a hit on the trainee by hand, so that no animation or contact has to line up. The
    // skill is started only when no phase is running; a repeated strike within a phase goes on
    // with the current one.
    void Strike()
    {
        Melee::MeleeStance& stance = *attacker.MeleeStance();
        if (stance.CurrentPhase() == Melee::MeleePhase::None)
            stance.PlaySkill(nullptr, skill, &trainee.Object());
        stance.RegisterNonStrikeHit(trainee.Character(), "Arms");
    }

    std::shared_ptr<Melee::Skill> skill = std::make_shared<Melee::Skill>();
    PlainUnit& attacker = MakeUnit<PlainUnit>({0, 0, 0}, "Attacker");
    PlainUnit& trainee = MakeUnit<PlainUnit>({0, 0, 1.2f}, "Trainee");
    Engine::Ref<TrainingBase> station;
    int blows = 0;
};

TEST_F(TrainingPlayerTest, AfterATrainingThePlayerIsInTheFightsAgainAndTakesHits)
{
    // The second run is the one that would show a subscription added anew at each return: its
    // single strike would then count more than once.
    for (int run = 0; run < 2; ++run) {
        station->StartTrainingFlow("business_kitchen");
        EXPECT_FALSE(trainee.Object().IsActiveSelf());
        EXPECT_FALSE(Utils::CharacterUnitCache::GetUnit(&trainee.Character()));
        // The model's training is finished first, and then the station ends its flow and brings
        // the player back.
        Model<TrainingsModel>().Get("business_kitchen").FinishTraining();
        station->FinishTrainingFlow();
        Step();
        EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&trainee.Character()), &trainee) << run;

        const double health = trainee.Health();
        const int before = blows;
        Strike();
        EXPECT_LT(trainee.Health(), health) << "he hears his hits again after run " << run;
        EXPECT_EQ(blows, before + 1) << "and hears each once";
        // Healed to the full, so that damage from one run does not carry over into the next.
        trainee.SetHealth(trainee.MaxHealth());
    }
}

// Left standing in a camp, the hero whom a run hides takes nothing from the fight he left: neither the punk's blow nor
// a buff's tick, so that he does not come back beaten or knocked out. Back, he is in the fight again.
TEST_F(TrainingPlayerTest, WhileARunHidesThePlayerNoBlowNorTickReachesHim)
{
    const double health = trainee.Health();
    station->StartTrainingFlow("business_kitchen");
    EXPECT_TRUE(trainee.IsSheltered());
    Strike();
    trainee.ApplyTickDamage(50, Units::Parameters::AttackTypes::Melee);
    Step();
    // An exact comparison: the blow and the tick have to be dropped, not just weakened.
    EXPECT_EQ(trainee.Health(), health);
    EXPECT_EQ(blows, 0);

    Model<TrainingsModel>().Get("business_kitchen").FinishTraining();
    station->FinishTrainingFlow();
    EXPECT_FALSE(trainee.IsSheltered());
    // No step comes between the end of the flow and this tick, so he must be open to damage the
    // moment the flow ends.
    trainee.ApplyTickDamage(50, Units::Parameters::AttackTypes::Melee);
    EXPECT_LT(trainee.Health(), health);
}

TEST_F(TrainingPlayerTest, AUnitSwitchedOnAndSetUpAgainAsAPoolDoesHearsEachHitOnce)
{
    // The constructor has already set the unit up, so this is a second Setup on top of a switch
    // off and on. One strike must still raise one event.
    trainee.Object().SetActive(false);
    trainee.Object().SetActive(true);
    trainee.Setup(UnitModelOf("police_fatman"), nullptr);
    Strike();
    EXPECT_EQ(blows, 1);
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
