/*
 * Plays the training screens from end to end on the real layouts and models. Walking into a
 * station's trigger opens the popup, its Start opens the timing game or the business shift, and
 * the finish settles energy, coins and experience and leads back to the world or on to a result
 * window. Some tests skip the walk and open a window directly through SetData and Open. Results
 * are read from the models and from the texts on screen, mostly after a step or a short run,
 * because triggers, bindings and flying icons need time to act.
 */
#include "content/legacy/ui/LegacyHudLayout.h"
#include "content/legacy/ui/LegacyTrainingsLayout.h"
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/TargetEffectView.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/header/HeaderWindow.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/ConstructionTrainingView.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/IPlayer.h"
#include "legacy/units/Unit.h"

namespace Content::Scripts::UI {
namespace {

using namespace Engine;
using namespace Vardello::Content::Legacy;
using DataModels::EnergyModel;
using DataModels::TrainingModel;
using DataModels::TrainingsModel;

// A player with a fixed health of 100 who ignores healing and damage, since these tests need him
// for his character.
class StandingPlayer final : public Units::IPlayer {
public:
    explicit StandingPlayer(Engine::Character& character) : character(character) {}
    Engine::Character& Character() override { return *character; }
    void Revive() override {}
    double MaxHealth() const override { return 100; }
    double Health() const override { return MaxHealth(); }
    void SetHealth(double /*value*/) override {}

    Ref<Engine::Character> character;
};

/// A unit of no particular kind, for the registry.
class PlayerUnit final : public Units::Unit {};

/// The training screens as the older scene lays them out, with the header as the HUD, a gym and a kitchen station
/// each with its staged camera, figure and scenery, and the player standing away from both.
class TrainingScreensTest : public DataModels::Testing::LegacyModelsTest {
protected:
    TrainingScreensTest()
    {
        StartRoot();
        Utils::Service<Units::IPlayer>::Set(player);
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        // Gives the player a body that a station's trigger can meet.
        playerObject.Add<CapsuleCollider>();
        playerObject.Get<Engine::Character>().SetPlayer(true);
        // Ties the unit to the character, by which the unit cache is asked for him later.
        playerUnit.Wire({.character = &player->Character()});
        controller.windows = {header, popup, training, business, levelUp, reward};
        // The header stands for the HUD, which a running training hides and its finish brings
        // back.
        controller.hudObjects = {header.Object()};
        controller.joystick = scene.AddChild("Joystick");
        scene.SetActive(true);
        Step();
        // Grants a full capacity of energy, so that a run can be paid for unless a test spends it
        // first.
        Energy().Gain(Energy().Capacity());
    }

    /// A station of the key at the point, with its area and staged scene.
    TrainingBase& AddStation(const std::string& key, Vec3 point)
    {
        // The scene is switched off while the station is put together, so that it does not come to
        // life without its key and trigger. Everything else under the scene goes off and on with
        // it.
        scene.SetActive(false);
        SceneObject& object = scene.AddChild(key + "Station", point);
        auto& station = object.Add<TrainingBase>();
        station.constructionKey = key;
        auto& area = object.Add<SphereCollider>(1.5f);
        // The area notices the player instead of blocking him. Tests put him 0.5 from its middle
        // to be on the station and 4 away to be off it.
        area.isTrigger = true;
        station.trigger = &area;
        station.virtualCamera = object.AddChild("StagedCamera");
        auto controller = std::make_shared<AnimatorController>();
        // The list covers both the bar and the cooking, so the same controller setup serves a gym
        // and a kitchen.
        controller->triggers = {"bar_idle", "bar_lift", "cook_idle", "cook", "end"};
        station.characterAnimator = object.AddChild("Figure").Add<Animator>(controller);
        // The scenery hangs under the scene and not under the station, so tests look it up by the
        // key followed by "Scenery". It disappears while the training runs, when the stage is to
        // appear.
        station.disableOnStart = {scene.AddChild(key + "Scenery")};
        station.enableOnStart = {object.AddChild("Stage")};
        scene.SetActive(true);
        Step();
        return station;
    }
    // Places the player at the point without passing through what lies between, then runs 0.3
    // seconds so that the triggers notice where he has come or gone.
    void WalkTo(Vec3 point)
    {
        playerObject.SetPosition(point);
        RunFor(0.3f);
    }
    /// Stops the pointer at a share of the bar's width and waits for the stop to score.
    void StopAt(float share)
    {
        // The pointer's x is the share times the bar's width: on a bar 400 wide, a share of 0.35
        // puts it at 140. The width is read at each call, so this still holds after the screen
        // changes size.
        auto& game = *training.miniGameView;
        game.pointer->SetAnchoredPosition({share * game.bar->Size().x, game.pointer->AnchoredPosition().y});
        // Without this the pointer could drift off the chosen spot before the tap lands.
        game.moveSpeed = 0;
        ui.Tap("LegacyTrainingWindow/Stop");
        RunFor(1.2f);
    }
    // Judges a window by whether it takes input, not by whether its object is active.
    static bool IsShown(const Helpers::AWindow& window) { return window.Object().Get<CanvasGroup>().interactable; }
    EnergyModel& Energy() const { return Model<EnergyModel>(); }
    double Coins() const { return Model<DataModels::CurrenciesModel>().Coin().Amount(); }
    // Takes the key of the training, which can differ from that of the station: the gym station
    // runs "bar", while the kitchen uses "business_kitchen" for both.
    TrainingModel& Training(const std::string& key) const { return Model<TrainingsModel>().Get(key); }

    // Declared first because the members below add themselves to it in their initializers, while
    // it is still inactive.
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    SceneObject& playerObject = scene.AddChild("Player", {10, 0, 10});
    std::shared_ptr<StandingPlayer> player = std::make_shared<StandingPlayer>(playerObject.Add<Engine::Character>());
    PlayerUnit& playerUnit = playerObject.Add<PlayerUnit>();
    New::Header::HeaderWindow& header = AddLegacyHeaderWindow(scene);
    TrainingsPopup& popup = AddLegacyTrainingsPopup(scene);
    Stats::TrainingWindow& training = AddLegacyTrainingWindow(scene);
    BusinessWindow& business = AddLegacyBusinessWindow(scene);
    TrainingLevelUpWindow& levelUp = AddLegacyTrainingLevelUpWindow(scene);
    BusinessRewardWindow& reward = AddLegacyBusinessRewardWindow(scene);
};

TEST_F(TrainingScreensTest, AGymTrainingPlaysByTouchChargesItsEnergyOnceAndGivesTheWorldAndTheHudBack)
{
    TrainingBase& gym = AddStation("gym", {0, 0, 0});
    TrainingModel& bar = Training("bar");
    // Balances are noted before the run and later checked as differences, so the test does not
    // depend on the starting amounts.
    const float energy = Energy().Amount();
    const double coins = Coins();
    const float runs = bar.AllProgress();
    auto& units = Utils::CharacterUnitCache::Cache();
    playerUnit.Setup(Model<DataModels::UnitsModel>().TryGet("punks_girl"), nullptr);
    Screen::SetSize({540, 960});
    WalkTo({0.5f, 0, 0});
    ASSERT_TRUE(IsShown(popup)) << "stepping onto the station opens its offer";
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Start/Price"), "<sprite name=energy> 19");
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Reward/Amount"), fmt::format("{} exp", runs + 1))
        << "the experience of one more run";
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Level"), "1 lvl");
    Screenshot("legacy_training_popup_540");

    // A timing game is charged at its finish, unlike a business shift, which is charged at its
    // start, so the energy must be untouched after this tap.
    ui.Tap("LegacyTrainingsPopup/Start");
    EXPECT_FLOAT_EQ(Energy().Amount(), energy) << "the mini-game's finish charges it";
    EXPECT_TRUE(bar.IsStarted() && IsShown(training));
    // Joined with "or" inside EXPECT_FALSE, so the player, the header and the joystick must all be
    // gone for this to pass.
    EXPECT_FALSE(playerObject.IsActiveSelf() || IsShown(header) || controller.joystick->IsActiveSelf());
    EXPECT_TRUE(gym.virtualCamera->IsActiveSelf() && gym.characterAnimator->Object().IsActiveSelf());
    EXPECT_TRUE(gym.characterAnimator->GetBool("bar_idle"));
    EXPECT_FALSE(units.Get(&player->Character())) << "no enemy sees him while he trains";
    EXPECT_FALSE(scene.FindChild("gymScenery")->IsActiveSelf());
    RunFor(0.5f);

    // The middle of the bar scores half of the run, so two such stops complete it.
    StopAt(0.5f);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.5f) << "a green stop";
    EXPECT_TRUE(gym.characterAnimator->GetBool("bar_lift"));
    // The screen changes size in the middle of the run, and the second stop must still score on
    // the newly laid out bar.
    Screen::SetSize({1080, 2400});
    RunFor(0.3f);
    Screenshot("legacy_training_minigame_1080");
    StopAt(0.5f);
    EXPECT_FLOAT_EQ(bar.Progress(), 1);
    // Once the progress is full, the Finish button takes the place of Stop.
    EXPECT_TRUE(ui.IsVisible("LegacyTrainingWindow/Finish"));
    EXPECT_FALSE(ui.IsVisible("LegacyTrainingWindow/Stop"));

    ui.Tap("LegacyTrainingWindow/Finish");
    RunFor(0.5f);
    EXPECT_FALSE(bar.IsStarted() || IsShown(training));
    EXPECT_FLOAT_EQ(Energy().Amount(), energy - 19) << "one whole run, charged once";
    EXPECT_EQ(Coins(), coins + 2) << "paid once";
    EXPECT_FLOAT_EQ(bar.AllProgress(), runs + 2) << "the run's progress, and one for the run";
    EXPECT_TRUE(playerObject.IsActiveSelf() && IsShown(header) && controller.joystick->IsActiveSelf());
    EXPECT_EQ(units.Get(&player->Character()), &playerUnit);
    EXPECT_FALSE(gym.virtualCamera->IsActiveSelf() || gym.characterAnimator->Object().IsActiveSelf());
    EXPECT_TRUE(scene.FindChild("gymScenery")->IsActiveSelf());
    EXPECT_FALSE(IsShown(popup)) << "standing on the station again is no new step onto it";
    // He has to leave the area first, since the offer comes from entering it and not from being in
    // it.
    WalkTo({4, 0, 0});
    WalkTo({0.5f, 0, 0});
    EXPECT_TRUE(IsShown(popup)) << "but stepping onto it again is";
}

// The player who crosses a station on his way somewhere else, the stick still held, gets its offer and walks on: it
// closes behind him, and its Start, had a finger reached it, runs nothing from afar. Back on the station, it opens.
TEST_F(TrainingScreensTest, WalkingOffAStationWithdrawsItsOfferSoThatNoStartRunsItFromAfar)
{
    AddStation("gym", {0, 0, 0});
    // The stations are 6 apart along x and he leaves each along z, so stepping off one does not
    // put him on the other.
    AddStation("business_kitchen", {6, 0, 0});
    const float energy = Energy().Amount();
    for (const Vec3& station : {Vec3(0, 0, 0), Vec3(6, 0, 0)}) {
        WalkTo(station + Vec3(0.5f, 0, 0));
        ASSERT_TRUE(IsShown(popup)) << station.x;
        WalkTo(station + Vec3(0, 0, 4));
        EXPECT_FALSE(IsShown(popup)) << station.x;
        // Called directly, because the popup is closed and a tap could not reach its button. The
        // refusal has to come from StartTraining itself.
        popup.StartTraining();
        EXPECT_FALSE(Training("bar").IsStarted() || Training("business_kitchen").IsStarted()) << station.x;
        EXPECT_FALSE(IsShown(training) || IsShown(business)) << station.x;
    }
    EXPECT_FLOAT_EQ(Energy().Amount(), energy) << "nothing was paid";
    EXPECT_TRUE(playerObject.IsActiveSelf());
    WalkTo({0.5f, 0, 0});
    EXPECT_TRUE(IsShown(popup));
}

TEST_F(TrainingScreensTest, StopsScoreByTheirZoneAndARunThatRaisesTheLevelEndsOnTheLevelUp)
{
    AddStation("gym", {0, 0, 0});
    // The experience of this run reaches the next level.
    Training("bar").Data().AllTimeProgress->SetValue(9);
    // Opens the offer without walking there, so the player stays outside the station's area.
    popup.SetData("gym", false);
    popup.Open();
    ui.Tap("LegacyTrainingsPopup/Start");
    // The progress is the running total after the stop, not the score of that stop alone. The
    // stops at 0.1, 0.35, 0.65 and 0.5 add 0, 0.25, 0.25 and 0.5, which gives 0, 0.25, 0.5 and 1.
    struct Case {
        float share;
        float progress;
    };
    // Red, yellow on either side, green, and green again over three quarters.
    for (const Case& stop : {Case{0.1f, 0}, Case{0.35f, 0.25f}, Case{0.65f, 0.5f}, Case{0.5f, 1}}) {
        StopAt(stop.share);
        EXPECT_FLOAT_EQ(Training("bar").Progress(), stop.progress) << stop.share;
    }
    EXPECT_TRUE(training.miniGameView->IsFinished());
    EXPECT_FALSE(training.miniGameView->IsMoving()) << "the pointer stays where it stopped";
    ui.Tap("LegacyTrainingWindow/Finish");
    RunFor(0.5f);
    EXPECT_FALSE(IsShown(training));
    // The run's experience comes on top of the 9 set above and raises the training to level 2, so
    // the finish leads to this window.
    ASSERT_TRUE(IsShown(levelUp));
    EXPECT_EQ(ui.TextOf("LegacyTrainingLevelUpWindow/Rank"), "2 LVL");
    EXPECT_FALSE(ui.IsVisible("LegacyTrainingLevelUpWindow/BusinessStat")) << "a gym shows its level";
    Screen::SetSize({540, 960});
    RunFor(0.3f);
    Screenshot("legacy_training_level_up_540");
    ui.Tap("LegacyTrainingLevelUpWindow/Continue");
    EXPECT_FALSE(IsShown(levelUp));
}

TEST_F(TrainingScreensTest, TheWindowGivesItsWidgetTheStatOfTheRunningTrainingWhichNamesTheFlyingIcons)
{
    AddStation("gym", {0, 0, 0});
    // Set before the start, so that the widget and the icons both have to take their stat from
    // this table.
    training.trainedStats = {{"bar", Scripts::Stats::StatParameters::Legs}};
    popup.SetData("gym", false);
    popup.Open();
    ui.Tap("LegacyTrainingsPopup/Start");
    EXPECT_EQ(training.StatWidget().StatParameters(), Scripts::Stats::StatParameters::Legs);
    EXPECT_EQ(training.StatWidget().statImage->GetSprite(), Icons::Find("Legs"));

    StopAt(0.5f);
    // Looks among the widget's siblings for an active flying icon and compares the sprite of the
    // first one found. It is false while none is in flight, so it can be polled.
    const auto legsFly = [this] {
        for (const SceneObject* child : training.StatWidget().Object().Parent()->Children())
            if (const auto* icon = child->Find<TargetEffectView>(); icon && child->IsActiveSelf())
                return icon->image->GetSprite() == Icons::Find("Legs");
        return false;
    };
    // The second stop is made by hand, because StopAt would run on for 1.2 seconds in one go and
    // the icons could land before anyone looked at them.
    training.miniGameView->pointer->SetAnchoredPosition(
        {0.5f * training.miniGameView->bar->Size().x, training.miniGameView->pointer->AnchoredPosition().y});
    ui.Tap("LegacyTrainingWindow/Stop");
    // Checks while time passes, for at most 1.2 seconds, so the icon is caught in mid-flight.
    EXPECT_TRUE(RunUntil(legsFly, 1.2f)) << "the experience flies as the trained stat";
    EXPECT_TRUE(training.miniGameView->IsFinished());
}

TEST_F(TrainingScreensTest, ABusinessShiftFillsInFiveSecondsFliesItsExperienceAndShowsThePay)
{
    TrainingBase& kitchen = AddStation("business_kitchen", {6, 0, 0});
    TrainingModel& shift = Training("business_kitchen");
    auto& upgrade = Model<DataModels::UpgradesModel>().Get("training_kitchen_upgrade");
    const float price = shift.PricePerTrainingAmount();
    const float energy = Energy().Amount();
    const double coins = Coins();
    // What the three icons carry between them.
    const float shownExp =
        upgrade.Exp() + Balance::Balance::Trainings::GetTrainingExpFinalValue("business_kitchen", shift.AllProgress());
    // The expected total is worked out before the shift, since finishing it changes the experience
    // and progress it is made from. If the run added nothing, the later check that the icons have
    // arrived would prove nothing, so the test stops here.
    ASSERT_GT(shownExp, upgrade.Exp());
    Screen::SetSize({1080, 2400});
    WalkTo({6.5f, 0, 0});
    ASSERT_TRUE(IsShown(popup));
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Reward/Amount"), "8");
    Screenshot("legacy_business_popup_1080");
    ui.Tap("LegacyTrainingsPopup/Start");
    EXPECT_FLOAT_EQ(Energy().Amount(), energy - price) << "a business pays as it starts";
    EXPECT_TRUE(IsShown(business) && shift.IsStarted());
    EXPECT_TRUE(kitchen.characterAnimator->GetBool("cook"));
    EXPECT_EQ(ui.TextOf("LegacyBusinessWindow/Rank"), "Rank: cook");
    EXPECT_EQ(ui.TextOf("LegacyBusinessWindow/Title"), "Kitchen Shift");

    // The shift is already running, so this call must not push its progress on. The energy check
    // after the shift shows that it was not charged again either.
    business.Open("business_kitchen", false);
    EXPECT_LT(shift.Progress(), 0.1f) << "a second open changes nothing";
    // Half of the five seconds, so the progress should be near 0.5; the tolerance allows for the
    // length of a step.
    RunFor(2.5f);
    EXPECT_NEAR(shift.Progress(), 0.5f, 0.02f);
    Screen::SetSize({540, 960});
    RunFor(0.1f);
    Screenshot("legacy_business_window_540");
    // About 2.6 seconds have passed, and 0.97 of five seconds is 4.85, so some 2.25 more are
    // needed and the limit of 3 leaves room.
    ASSERT_TRUE(RunUntil([&] { return business.progressSlider->Value() >= 0.97f; }, 3));
    ui.Tap("LegacyBusinessWindow/Finish");
    EXPECT_TRUE(IsShown(business)) << "the finish button waits out the last second";
    // Long enough for the bar to fill and the icons to land, but short of the moment when the
    // window closes, so its text can still be read. The next 0.4 seconds take it past the close.
    RunFor(0.8f);
    EXPECT_EQ(business.businessExpText->GetText(), fmt::format("{} / {}", shownExp, upgrade.RequiredExpToNextLevel()))
        << "every icon has arrived";
    RunFor(0.4f);

    EXPECT_FALSE(shift.IsStarted() || IsShown(business));
    EXPECT_EQ(Coins(), coins + 8);
    EXPECT_FLOAT_EQ(Energy().Amount(), energy - price) << "charged once";
    EXPECT_FALSE(kitchen.virtualCamera->IsActiveSelf());
    // The result window depends on whether this shift raised the level, so the test asks the
    // upgrade. The cast gives both branches the common window type that the conditional needs.
    EXPECT_TRUE(IsShown(upgrade.Level() > 1 ? static_cast<Helpers::AWindow&>(levelUp) : reward));
    RunFor(0.5f);
    Screenshot("legacy_business_result_540");
    ui.Tap(upgrade.Level() > 1 ? "LegacyTrainingLevelUpWindow/Continue" : "LegacyBusinessRewardWindow/Continue");
    EXPECT_FALSE(IsShown(levelUp) || IsShown(reward));
}

TEST_F(TrainingScreensTest, ATimingGameBesideTheBusinessWindowNamesItselfAndShowsItsLevelNotAKitchenRank)
{
    AddStation("gym", {0, 0, 0});
    // Opens the timing game in the business window directly, with neither a popup nor a step onto
    // the station.
    business.Open("bar", true);
    RunFor(0.1f);
    EXPECT_TRUE(IsShown(business));
    EXPECT_EQ(ui.TextOf("LegacyBusinessWindow/Title"), "Bench Press");
    // Read from the model, so that the expected text follows the actual level.
    const auto level = Training("bar").Upgrade()->Level();
    EXPECT_EQ(ui.TextOf("LegacyBusinessWindow/Rank"), std::to_string(level) + " LVL");
    EXPECT_FALSE(business.businessBlock->IsActiveSelf());
}

TEST_F(TrainingScreensTest, ThePriceTurnsRedAndTheStartDoesNothingWithoutTheEnergy)
{
    AddStation("gym", {0, 0, 0});
    // Spends the whole balance, so that any price above zero is out of reach.
    Energy().Spend(Energy().Amount());
    popup.SetData("gym", false);
    popup.Open();
    RunFor(0.3f);
    EXPECT_FALSE(popup.startButton->Interactable() || popup.startButton->State());
    EXPECT_EQ(popup.startButton->priceText->GetColor(), Color(1, 0, 0, 1));
    // Goes around the disabled button, so the lack of energy must be caught by StartTraining as
    // well. The popup stays open afterwards.
    popup.StartTraining();
    EXPECT_FALSE(Training("bar").IsStarted());
    EXPECT_TRUE(IsShown(popup));

    // The open offer follows what it shows, without being opened again.
    Energy().Gain(Energy().Capacity());
    Step();
    EXPECT_TRUE(popup.startButton->Interactable() && popup.startButton->State());
    EXPECT_EQ(popup.startButton->priceText->GetColor(), Color(1, 1, 1, 1));
    // Level and progress change under the open popup, and one step must bring both texts up to
    // date.
    auto& upgrade = Model<DataModels::UpgradesModel>().Get("training_bar_upgrade");
    upgrade.DoLevelUp(false);
    Training("bar").Data().AllTimeProgress->SetValue(4);
    Step();
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Level"), "2 lvl");
    // The offer names the experience after one more run: 4 so far makes 5.
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Reward/Amount"), "5 exp");
    // Leaves the button disabled before the popup closes, so that a reaction to the energy gained
    // afterwards would show.
    Energy().Spend(Energy().Amount());
    Step();
    EXPECT_FALSE(popup.startButton->Interactable() || popup.startButton->State());

    // Closed, it lets go of the models.
    popup.Close();
    // There is energy enough again, yet the button has to stay as it was, because the closed popup
    // no longer listens.
    Energy().Gain(Energy().Capacity());
    Step();
    EXPECT_FALSE(popup.startButton->Interactable());
}

TEST_F(TrainingScreensTest, ABusinessOfferShowsThePayOfTheNextLevelUntilTheLast)
{
    AddStation("business_kitchen", {6, 0, 0});
    auto& upgrade = Model<DataModels::UpgradesModel>().Get("training_kitchen_upgrade");
    popup.SetData("business_kitchen", true);
    popup.Open();
    // A shift pays 8 coins for each level, so level 1 shows 8 and the next level 16.
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Value"),
              "8<sprite name=coin> > 16<sprite name=coin> (2lvl)");
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/StatName"), "Coins") << "its name, not its key";
    // At the last level there is no next pay to point to, so the text shrinks to the single price
    // of 8 times the level.
    upgrade.Data().Level->SetValue(upgrade.MaxLevel());
    popup.Refresh();
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Value"),
              Utils::Price("coin", upgrade.MaxLevel() * 8.0).ToFormattedString());

    // The same popup, next at the gym's bench: nothing of the kitchen's offer stays on it.
    AddStation("gym", {-6, 0, 0});
    popup.Close();
    popup.SetData("gym", false);
    popup.Open();
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Name"), "Bench Press");
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Description"), Training("bar").Description());
    // The kitchen filled these two fields and the gym's offer has nothing for them, so they must
    // be emptied and not left as they were.
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/StatName"), "");
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/TrainingStat/Value"), "");
    // Just the unit is checked here, as other tests cover the amount.
    EXPECT_THAT(ui.TextOf("LegacyTrainingsPopup/Reward/Amount"), ::testing::EndsWith(" exp"));
}

TEST_F(TrainingScreensTest, ABusinessLevelUpShowsTheRankAndWhatEachShiftNowPaysMore)
{
    auto& upgrade = Model<DataModels::UpgradesModel>().Get("training_kitchen_upgrade");
    // Sets the level directly, so the window can be shown without a station or a finished shift.
    upgrade.Data().Level->SetValue(2);
    levelUp.SetData("business_kitchen");
    levelUp.Open();
    Screen::SetSize({1080, 2400});
    RunFor(0.3f);
    EXPECT_EQ(ui.TextOf("LegacyTrainingLevelUpWindow/Rank"), "Rank: senior cook");
    EXPECT_FALSE(ui.IsVisible("LegacyTrainingLevelUpWindow/TrainingStat"));
    // Shows the gain and not the full pay: 16 at level 2 less 8 at level 1 is 8.
    EXPECT_EQ(ui.TextOf("LegacyTrainingLevelUpWindow/BusinessStat/Value"),
              "<color=#03D470>+8<sprite name=coin> <color=white>Income");
    Screenshot("legacy_business_level_up_1080");
    ui.Tap("LegacyTrainingLevelUpWindow/Continue");
    EXPECT_FALSE(IsShown(levelUp));
}

TEST_F(TrainingScreensTest, TheLastStationOfAKeyAnswersUntilItIsDestroyedAndAKeyWithoutTrainingIsAnError)
{
    TrainingBase& first = AddStation("gym", {0, 0, 0});
    TrainingBase& second = AddStation("gym", {20, 0, 0});
    // The second station takes over the entry that both share by their key.
    EXPECT_EQ(TrainingBase::Get("gym"), &second);
    second.Object().Destroy();
    Step();
    // The entry goes with the second station and does not fall back to the first, which still
    // exists at this point.
    EXPECT_EQ(TrainingBase::Get("gym"), nullptr) << "a destroyed station leaves no entry behind";
    first.Object().Destroy();
    Step();
    EXPECT_TRUE(TrainingBase::Instances().empty());

    EXPECT_THROW(
        {
            try {
                // The inner catch compares the message and then throws again, because EXPECT_THROW
                // has to see the exception itself to check its type.
                popup.SetData("doctor", false);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "There is no training (doctor) for this construction");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(TrainingScreensTest, ATrainingPanelCountsTheRunsToTheCapAndThenPointsToTheNextTraining)
{
    // The panel is put together by hand from bare parts, so the view's references must be filled
    // in before SetData uses them.
    SceneObject& panel = scene.AddChild("Panel");
    const auto text = [&panel](const char* name) -> Ref<Text> { return panel.AddChild(name).Add<Text>(); };
    auto& view = panel.Add<ConstructionTrainingView>();
    SceneObject& start = panel.AddChild("Start");
    view.startButton = start.Add<PriceButton>();
    view.startButton->button = start.Add<Button>();
    view.startButton->priceText = text("Price");
    view.description = text("Description");
    view.progress = text("Progress");
    view.trainingLevel = text("Level");
    view.skillDamage = text("Damage");
    view.progressExpValue = text("Exp");
    view.trainingName = text("Name");
    view.trainingExpProgress = panel.AddChild("ExpBar").Add<Slider>();
    int starts = 0;
    // The view takes a shared pointer, while the fixture hands out a reference to the model.
    auto bar = UI::Helpers::SharedModel(Training("bar"));
    bar->Data().AllTimeProgress->SetValue(3);
    view.SetData(bar, true, [&] { ++starts; });
    // Three runs done out of the cap of ten.
    EXPECT_EQ(view.progress->GetText(), "3/10");
    EXPECT_EQ(view.trainingLevel->GetText(), "Level: 1");
    EXPECT_EQ(view.startButton->priceText->GetText(), "<sprite name=energy> 19");
    // The click has to reach the callback given to SetData, and exactly once.
    view.startButton->Button().Click();
    EXPECT_EQ(starts, 1);

    // Reaching the cap must show after one step, without another SetData. The counter turns into
    // MAX, the description names the next training and where to do it, and the start button's
    // object is switched off.
    bar->Data().AllTimeProgress->SetValue(10);
    Step();
    EXPECT_EQ(view.progress->GetText(), "MAX");
    EXPECT_EQ(view.description->GetText(), "Train in reading_room skill push_ups");
    EXPECT_FALSE(start.IsActiveSelf());

    // The same view is bound to another training, with no callback. What the capped training left
    // in the progress and level texts has to be cleared.
    view.SetData(UI::Helpers::SharedModel(Training("push_ups")), false, {});
    EXPECT_EQ(view.progress->GetText(), "") << "an unlimited training has no cap";
    EXPECT_EQ(view.trainingLevel->GetText(), "");
    EXPECT_FALSE(view.startButton->Interactable());
}

} // namespace
} // namespace Content::Scripts::UI
