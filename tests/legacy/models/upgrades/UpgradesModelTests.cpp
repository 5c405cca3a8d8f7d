/*
 * Tests how an upgrade rises, through payment, experience or a direct level-up, and what its level
 * gives to units and combos. The level of a linked construction sets the cap and can lock the
 * upgrade. Bonuses use the level that was read when the root started, so tests raise a level,
 * restart the root and compare. A purchase saves by itself, and RestartRoot shows what reached the
 * disk. Texts and effects need a player, whom PlacePlayer adds once StartRoot has run.
 */
#include "engine/character/Character.h"
#include "engine/scene/Scenes.h"
#include "foundation/util/FloatingNumber.h"
#include "foundation/util/FloatingTextHelper.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace Content::Scripts::DataModels {
namespace {

using Availability = UpgradeAvailability::AvailabilityType;
using Condition = UpgradeUnlockCondition::UpgradeUnlockConditionType;

// Gives texts and effects a character to appear at. Making one also puts a "Player" object into
// the scene at a fixed position.
class StandingPlayer final : public IPlayerCharacter {
public:
    Engine::Vec3 Position() const override { return character->Object().Position(); }
    Engine::Character& Character() override { return *character; }

private:
    static Engine::Character& Place()
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Player");
        object.SetPosition({2, 0, 3});
        return object.Add<Engine::Character>();
    }

    // The initialiser runs Place, so the character exists before Position or Character can be
    // called.
    Engine::Ref<Engine::Character> character = &Place();
};

class UpgradesTest : public Testing::LegacyModelsTest {
protected:
    // Fetches the model on each call, so it also finds the right upgrade after RestartRoot; a
    // reference kept from before would belong to the earlier root.
    UpgradeModel& Upgrade(const std::string& key) { return Model<UpgradesModel>().Get(key); }
    /// A player in the scene, and texts that show.
    void PlacePlayer()
    {
        Utils::Service<IPlayerCharacter>::Set(std::make_shared<StandingPlayer>());
        // The texts hang on the lifetime of the running root, so rootObject must already exist:
        // call StartRoot before PlacePlayer.
        auto texts = std::make_shared<Helpers::FloatingTextHelper>(rootObject->Get<Initializer>().Lifetime(),
                                                                   Vardello::FloatingNumber::DefaultTemplate());
        Utils::Service<Helpers::FloatingTextHelper>::Set(texts);
    }
    void TearDown() override
    {
        // The service is shared beyond this fixture, so the player is taken out here; otherwise a
        // later test that expects none would find one.
        Utils::Service<IPlayerCharacter>::Set(nullptr);
        LegacyModelsTest::TearDown();
    }
};

TEST_F(UpgradesTest, AnUpgradeIsBoughtUpToTheCapOfItsConstructionAndNeverPastTheLastCap)
{
    StartRoot();
    auto& upgrade = Upgrade("home_bed_upgrade");
    auto& bed = Model<ConstructionsModel>().Get("bed");
    auto& coin = Model<CurrenciesModel>().Coin();
    coin.AddCurrency(5000, false);
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_EQ(upgrade.UnlockCondition().Type, Condition::Unlocked);

    // Each row: the bed's level, the cap it offers, and the price the row shows at the upgrade's level.
    struct Row {
        int bedLevel;
        int level;
        int cap;
        double price;
    };
    // The rows build on each other. Bed level 1 caps the upgrade at 1, so nothing is bought; bed
    // level 2 allows the step from 1 to 2 for 25; bed level 4 allows 2 to 3 for 50 and 3 to 4 for
    // 1000. The added 5000 coins cover the sum of 1075.
    for (const Row& row : {Row{1, 1, 1, 25}, Row{2, 1, 2, 25}, Row{4, 2, 4, 50}, Row{4, 3, 4, 1000}}) {
        SCOPED_TRACE(row.level);
        bed.Data().Level->SetValue(row.bedLevel);
        // Confirms what the row before left behind. With another level the cap and price of this
        // row would mean nothing, so the test stops.
        ASSERT_EQ(upgrade.Level(), row.level);
        EXPECT_EQ(upgrade.MaxLevel(), row.cap);
        EXPECT_EQ(upgrade.UpgradePrice(), Utils::Price("coin", row.price));
        if (row.level < row.cap) {
            const double before = coin.Amount();
            EXPECT_TRUE(upgrade.TryUpgrade());
            EXPECT_EQ(coin.Amount(), before - row.price);
        } else {
            EXPECT_EQ(upgrade.Availability().Type, Availability::AtMaxLvl);
            EXPECT_FALSE(upgrade.TryUpgrade());
        }
    }
    // No step of the list is left above the construction: the last cap holds.
    EXPECT_EQ(upgrade.Level(), 4);
    bed.Data().Level->SetValue(10);
    EXPECT_EQ(upgrade.CalcMaxUpgradeLvl(), 4);
    EXPECT_EQ(upgrade.Availability().Type, Availability::AtMaxLvl);
    EXPECT_FALSE(upgrade.TryUpgrade());
    EXPECT_EQ(upgrade.Level(), 4);
}

TEST_F(UpgradesTest, ABoughtLevelIsOnTheDiskAndItsBonusWaitsForTheNextStart)
{
    StartRoot();
    Model<CurrenciesModel>().Coin().AddCurrency(100, false);
    // Raises the cap to 2, without which the purchase below would be refused at level 1.
    Model<ConstructionsModel>().Get("bed").Data().Level->SetValue(2);
    std::vector<int> savedLevels;
    // Reads the level at the moment of each save, so the last entry tells which level was written.
    RecordSaves([&] { savedLevels.push_back(Upgrade("home_bed_upgrade").Level()); });
    const float health = Model<UnitsModel>().Get("training_dummy").Stats().GetValue(Stats::StatParameters::Health);
    ASSERT_TRUE(Upgrade("home_bed_upgrade").TryUpgrade());
    ASSERT_FALSE(savedLevels.empty());
    EXPECT_EQ(savedLevels.back(), 2) << "the paid level is saved";
    // The running stats keep the level of the start. The bought one adds its 5 health only after
    // the restart below.
    EXPECT_EQ(Model<UnitsModel>().Get("training_dummy").Stats().GetValue(Stats::StatParameters::Health), health);

    RestartRoot();
    EXPECT_EQ(Upgrade("home_bed_upgrade").Level(), 2);
    EXPECT_EQ(Model<UnitsModel>().Get("training_dummy").Stats().GetValue(Stats::StatParameters::Health), health + 5)
        << "the bed's and the arm's bonuses count, the bed's now at level 2";

    // An upgrade without a reward combo has only the payment's save to carry its new level.
    Model<CurrenciesModel>().Coin().AddCurrency(250, false);
    RecordSaves([&] { savedLevels.push_back(Upgrade("home_stun_probability").Level()); });
    ASSERT_TRUE(Upgrade("home_stun_probability").TryUpgrade());
    EXPECT_EQ(savedLevels.back(), 2) << "the paid level is saved";
    RecordSaves(); // the quit saves too, after the models have gone
}

TEST_F(UpgradesTest, ExperienceRaisesLevelsWithTheirTextsAndStopsAtTheCap)
{
    StartRoot();
    PlacePlayer();
    auto& arm = Upgrade("training_left_arm");
    EXPECT_EQ(arm.MaxLevel(), UpgradeModel::Unlimited);
    // 10 then 25 to the next levels: 40 points rise twice and leave 5.
    EXPECT_TRUE(arm.AddExp(40));
    EXPECT_EQ(arm.Level(), 3);
    EXPECT_FLOAT_EQ(arm.Exp(), 5);
    // AddExp returns true only if a level was gained; 5 + 1 = 6 points do not reach the next one.
    // The two texts counted below belong to the two levels of the first call.
    EXPECT_FALSE(arm.AddExp(1));
    EXPECT_EQ(Engine::Scenes::FindAll<Vardello::FloatingNumber>().size(), 2u);
    // The look-up goes by unit and limb stat, and gives null for a unit that no such upgrade
    // serves.
    EXPECT_EQ(Model<UpgradesModel>().TryGetLimbUpgrade("training_dummy", Stats::StatParameters::Arms).get(),
              &Upgrade("home_bed_upgrade"));
    EXPECT_EQ(Model<UpgradesModel>().TryGetLimbUpgrade("punks_girl", Stats::StatParameters::Arms), nullptr);

    // Caps 1, 3 and 5 without a construction: the last one, 10 points a level.
    auto& stun = Upgrade("home_stun_probability");
    EXPECT_EQ(stun.MaxLevel(), 5);
    // From level 1 to 5 takes 4 x 10 = 40 of the 100 points and leaves 60. At the cap further
    // points are turned away, so Exp stays at 60.
    EXPECT_TRUE(stun.AddExp(100));
    EXPECT_EQ(stun.Level(), 5);
    EXPECT_FLOAT_EQ(stun.Exp(), 60);
    EXPECT_FALSE(stun.AddExp(10));
    EXPECT_FLOAT_EQ(stun.Exp(), 60);
}

TEST_F(UpgradesTest, AConstructionBelowItsUnlockLevelLocksTheUpgrade)
{
    StartRoot();
    // The bar opens at the doctor's level 4.
    auto& bar = Upgrade("home_bar_ugprade");
    // The lock shows as a cap of 0, below the upgrade's own level. That is why Availability
    // answers AtMaxLvl and experience is not taken.
    EXPECT_EQ(bar.MaxLevel(), 0);
    EXPECT_EQ(bar.UnlockCondition().Type, Condition::LockByConstructionLevel);
    EXPECT_EQ(bar.Availability().Type, Availability::AtMaxLvl);
    EXPECT_FALSE(bar.AddExp(50));
    EXPECT_FLOAT_EQ(bar.Exp(), 0);
    // The doctor's level still locks the bar, but an upgrade at level 0 reports LockByStart first.
    bar.Data().Level->SetValue(0);
    EXPECT_EQ(bar.UnlockCondition().Type, Condition::LockByStart);
}

// What the stats count agrees with what the building's window shows: a locked upgrade gives nothing, and the bonus of
// the level that it had at the start counts from the moment that its building opens it.
TEST_F(UpgradesTest, AnUpgradeCountsOnlyWhileItsBuildingKeepsItUnlocked)
{
    StartRoot();
    // Looks the unit up on each call, so the last check reads the restarted root.
    const auto health = [this] {
        return Model<UnitsModel>().Get("training_dummy").Stats().GetValue(Stats::StatParameters::Health);
    };
    auto& upgrade = Upgrade("home_bed_upgrade");
    auto& bed = Model<ConstructionsModel>().Get("bed");
    const double opened = health();
    // Locks the upgrade while its own level stays 1. Unlike a bought level, the lock acts on the
    // running stats: the 5 health go at once and return when the bed is back at level 1.
    bed.Data().Level->SetValue(0);
    ASSERT_EQ(upgrade.UnlockCondition().Type, Condition::LockByConstructionLevel);
    EXPECT_EQ(health(), opened - 5) << "a locked level 1 gives no health";

    bed.Data().Level->SetValue(1);
    EXPECT_EQ(health(), opened);
    RestartRoot();
    EXPECT_EQ(health(), opened);
}

TEST_F(UpgradesTest, ALevelUpWithoutAPlayerStillRisesAndShowsNothing)
{
    StartRoot();
    auto& stun = Upgrade("home_stun_probability");
    // Together the two calls raise the level from 1 to 3. No player was placed, so there is nobody
    // to show a text at, and that must not stop the rise.
    stun.DoLevelUp(true);
    stun.UnlockByCheat();
    EXPECT_EQ(stun.Level(), 3);
    EXPECT_TRUE(Engine::Scenes::FindAll<Vardello::FloatingNumber>().empty());
}

TEST_F(UpgradesTest, AComboUpgradeRaisesTheCooldownOfEveryComboOfItsKindAtTheLevelOfTheStart)
{
    StartRoot();
    auto& combos = Model<CombosModel>();
    const auto cooldown = [](const std::shared_ptr<ComboModel>& combo) {
        return combo->Stats().GetValue(Stats::StatParameters::Cooldown);
    };
    // The arm's level 1 adds 5 s to the 3 s of every combo_armL, made before or after the upgrade's start.
    const auto made = combos.CreateCombo("guid-jab", "combo_armL", true);
    EXPECT_DOUBLE_EQ(cooldown(made), 8);
    EXPECT_DOUBLE_EQ(cooldown(combos.CreateCombo("guid-cross", "combo_armR", true)), 3);
    // Brings the arm to level 2. The combo made earlier still reads 3 + 5 = 8, because the level
    // of the start counts.
    Upgrade("training_left_arm").UnlockByCheat();
    EXPECT_DOUBLE_EQ(cooldown(made), 8);
    // Puts the new level and the two combos on the disk before the restart. After it a combo_armL
    // has 3 + 2 x 5 = 13, while combo_armR stays at its plain 3.
    Utils::Service<IUserDataService>::Require().SaveUserData();

    RestartRoot();
    auto& loaded = Model<CombosModel>();
    EXPECT_DOUBLE_EQ(loaded.GetByGuid("guid-jab").Stats().GetValue(Stats::StatParameters::Cooldown), 13);
    EXPECT_DOUBLE_EQ(cooldown(loaded.CreateCombo("guid-later", "combo_armL", false)), 13);
    EXPECT_DOUBLE_EQ(loaded.GetByGuid("guid-cross").Stats().GetValue(Stats::StatParameters::Cooldown), 3);
}

TEST_F(UpgradesTest, ALevelUpWithAnEffectAndARewardGrantsASavedComboEvenWithoutAPlayer)
{
    // The level-up effect wired as the scene does, counting where it plays.
    auto effects = std::make_shared<Data::Scripts::TimedEffectsModelConfig>(
        Data::Scripts::ModelConfigLoader::ReadTimedEffects(Engine::Assets::Load("legacy/test/timed_effects.json")));
    int played = 0;
    for (auto& entry : effects->entries) {
        // Swaps the configured effect for a template that raises the counter when an object is
        // built from it, so played tells whether the effect was shown.
        entry.fx = Engine::Template("spark", [&played](Engine::SceneObject&) { ++played; });
        entry.usePooling = false;
    }
    // The effects are handed over at the start of the root, so the restart at the end has to pass
    // them again.
    StartRoot({effects});
    auto& combos = Model<CombosModel>();
    // An effect without a reward grants nothing.
    Upgrade("home_stun_probability").DoLevelUp(true);
    EXPECT_TRUE(combos.All().empty());

    auto& bed = Upgrade("home_bed_upgrade");
    // Without a player the level and the reward combo are still granted; only the effect stays
    // away.
    bed.DoLevelUp(true);
    ASSERT_EQ(combos.All().size(), 1u);
    EXPECT_EQ(combos.All()[0]->ComboKey(), "combo_armL");
    EXPECT_EQ(played, 0);
    PlacePlayer();
    // The direct level-up brought the upgrade to 2. Bed level 4 lifts the cap to 4, so the
    // purchase below can go from 2 to 3, which costs 50.
    Model<ConstructionsModel>().Get("bed").Data().Level->SetValue(4);
    Model<CurrenciesModel>().Coin().AddCurrency(5000, false);
    ASSERT_TRUE(bed.TryUpgrade());
    ASSERT_EQ(combos.All().size(), 2u);
    EXPECT_EQ(played, 1);
    const std::string guid = combos.All()[1]->Guid();
    // Two grants of the same combo kind stay two entries, each with its own guid, and the guid
    // finds the second one again after the restart.
    EXPECT_NE(guid, combos.All()[0]->Guid());

    // The bought level saved both granted combos, with nothing else saving in between.
    RestartRoot({effects});
    EXPECT_EQ(Model<CombosModel>().All().size(), 2u);
    EXPECT_EQ(Model<CombosModel>().GetByGuid(guid).ComboKey(), "combo_armL");
}

} // namespace
} // namespace Content::Scripts::DataModels
