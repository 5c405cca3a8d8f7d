/*
 * Launches the older scene, brings the player or a model into a state that a screen has to answer,
 * and checks the wording, visibility and place of that answer through the UI. State is set
 * straight on the services and by warping the player, while refusals are provoked by taps on the
 * buttons themselves. A Step, RunFor or RunUntil stands between an action and its check, because
 * the HUD takes up a change as frames pass. Most tests set up once and then loop over the screen
 * sizes, so each size starts from what the one before left behind.
 */
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/models/shield/ShieldModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

/// The older scene as a new player meets it, on a phone, a tablet and a wide window: what each screen answers him.
class LegacyPlayerAnswersTest : public Testing::GameTest {
protected:
    // The widths all differ, so size.x alone is enough to name the failing screen in a message.
    static constexpr std::array<Vec2i, 3> Sizes{Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)};

    // Looked up on each call, so the fixture holds no reference that a new launch could leave
    // stale.
    static Scripts::DataModels::EnergyModel& Energy()
    {
        return Scripts::Utils::Service<Scripts::DataModels::EnergyModel>::Require();
    }
    // Needs a launched scene, since the player's character is dereferenced unchecked.
    static void MovePlayerTo(Vec3 position) { Character::Player()->Motion().Warp(position); }
    // Gives the position of the building's trigger, not of the building itself, so that a warp
    // there puts the player where the trigger is. An unknown key throws, which fails the test at
    // its cause rather than at a later check for a popup.
    static Vec3 DoorOf(std::string_view key)
    {
        for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
            if (building->constructionKey == key)
                return building->trigger->Object().Position();
        throw std::logic_error("no such building");
    }
    // The short run lets the layout settle at the new size before the picture. The size is part of
    // the picture's name, so a loop's shots do not overwrite each other: "gym_refused" at 720 by
    // 1280 becomes legacy_answers_gym_refused_720x1280.
    void Shoot(Vec2i size, std::string_view name)
    {
        Screen::SetSize(size);
        RunFor(0.2f);
        Screenshot(fmt::format("legacy_answers_{}_{}x{}", name, size.x, size.y));
    }
};

TEST_F(LegacyPlayerAnswersTest, TheGymsOfferNamesItsTrainingAndATapOnItsRefusedStartSaysWhy)
{
    Launch("legacy");
    // Spending exactly the amount at hand leaves nothing to pay the training's price with.
    Energy().Spend(Energy().Amount());
    MovePlayerTo(::TrainingBase::Get("gym")->Object().Position());
    RunFor(0.5f);
    ASSERT_TRUE(ui.IsVisible("LegacyTrainingsPopup/Start"));
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Name"), "Bench Press");
    EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Description"),
              "Lift the bar in time: every set pays coins and sharpens your technique");
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        RunFor(1.5f);
        ui.Tap("LegacyTrainingsPopup/Start");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyTrainingsPopup/Start/Refusal"), "Not enough energy");
        Shoot(size, "gym_refused");
    }
}

TEST_F(LegacyPlayerAnswersTest, TheDoctorsExchangeAtTheEnergyCapRefusesAndSaysWhy)
{
    Launch("legacy");
    // A gain of the whole capacity reaches the cap whatever the amount at launch was.
    Energy().Gain(Energy().Capacity());
    MovePlayerTo(DoorOf("doctor"));
    RunFor(1.5f);
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        RunFor(1.5f);
        ASSERT_TRUE(ui.IsVisible("LegacyDoctorPopup/Content/Exchange"));
        // The button is off, and still the tap below has to be answered: the refusal comes from a
        // button that cannot be pressed.
        EXPECT_FALSE(ui.Get("LegacyDoctorPopup/Content/Exchange").Get<Button>().IsInteractable());
        // Taken before the tap, to be compared with the card's place once the refusal shows.
        const Rect card = ui.Get("LegacyDoctorPopup/Content").Get<RectTransform>().ScreenRect();
        ui.Tap("LegacyDoctorPopup/Content/Exchange");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyDoctorPopup/Content/Exchange/Refusal"), "Your energy is full");
        // The note stands on the refusing button, off the card's text, and the card stays under the finger.
        const Rect button = ui.Get("LegacyDoctorPopup/Content/Exchange").Get<RectTransform>().ScreenRect();
        const Rect note = ui.Get("LegacyDoctorPopup/Content/Exchange/Refusal").Get<RectTransform>().ScreenRect();
        // With two opposite corners inside the button, the whole note is inside it.
        EXPECT_TRUE(button.Contains(note.Min()) && button.Contains(note.Max())) << size.x;
        const Rect after = ui.Get("LegacyDoctorPopup/Content").Get<RectTransform>().ScreenRect();
        // The card's centre may move by less than a pixel, so a note that pushed the layout about
        // would fail here.
        EXPECT_LT(glm::length(after.Center() - card.Center()), 1.f) << size.x;
        EXPECT_FALSE(ui.IsVisible("LegacyHeaderEnergyView/Countdown")) << "no countdown stands still at the cap";
        Shoot(size, "doctor_refused");
    }
}

// Below the cap the header's countdown holds a figure through every point's refill rather than blink off for half of
// each, and its energy reads as the whole points that prices take, also after a run charged for a share of its price.
TEST_F(LegacyPlayerAnswersTest, BelowTheCapTheHeadersCountdownHoldsAFigureAndItsEnergyCountsWholePoints)
{
    Launch("legacy");
    // Filling up first gives the spending below a known start. From a capacity of 120, say, it
    // takes 21.2 and leaves 98.8, whose decimal would show in a header that did not keep to whole
    // points.
    Energy().Gain(Energy().Capacity());
    // Below a hundred points, where a share of one would show its decimal.
    Energy().Spend(Energy().Capacity() - 98.8f);
    const float spent = Energy().Amount();
    // Three refills at sixty frames a second: a rate of 10 seconds makes 1800 frames. Each frame
    // is looked at, since a countdown that blinks could be missed by coarser samples.
    const int frames = static_cast<int>(3 * Energy().RegenRateSeconds() * 60);
    int blanks = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        ASSERT_TRUE(ui.IsVisible("LegacyHeaderEnergyView/Countdown")) << frame;
        // Blank frames are counted rather than asserted one by one, so that a failure tells how
        // much of the time the figure was gone.
        blanks += ui.TextOf("LegacyHeaderEnergyView/Countdown").empty();
        const std::string amount = ui.TextOf("LegacyHeaderEnergyView/Amount");
        ASSERT_EQ(amount.find('.'), std::string::npos) << amount << " at frame " << frame;
    }
    EXPECT_EQ(blanks, 0) << "of " << frames << " frames";
    // Without a refill in the run, the checks above would not have covered the moment when a point
    // comes in.
    EXPECT_GT(Energy().Amount(), spent) << "points came in meanwhile";
}

// A quest's coins come with no pickup to fly in: the header shows what they added beside the balance for a moment,
// and the gains of that moment add up.
TEST_F(LegacyPlayerAnswersTest, AQuestsCoinsShowWhatTheyAddedBesideTheBalance)
{
    Launch("legacy");
    RunFor(0.5f);
    EXPECT_FALSE(ui.IsVisible("LegacyHeaderCurrencyView/Gain")) << "nothing shows before a gain";
    auto& drops = Scripts::Utils::Service<Scripts::ILootSpawnSystem>::Require();
    drops.CollectImmediate("drop_sister_thanks");
    RunFor(0.2f);
    ASSERT_TRUE(ui.IsVisible("LegacyHeaderCurrencyView/Gain"));
    const std::string first = ui.TextOf("LegacyHeaderCurrencyView/Gain");
    // Also makes sure that the text without its first character is a number, which the sum below
    // relies on.
    EXPECT_THAT(first, ::testing::MatchesRegex("\\+[0-9]+"));
    drops.CollectImmediate("drop_sister_thanks");
    RunFor(0.2f);
    // The second gain comes while the first still shows, so one figure stands for both: "+25"
    // followed by the same drop has to read "+50", not "+25" again.
    EXPECT_EQ(ui.TextOf("LegacyHeaderCurrencyView/Gain"), fmt::format("+{}", 2 * std::stoi(first.substr(1))));
    for (Vec2i size : Sizes)
        Shoot(size, "quest_coins");
    RunFor(2.5f);
    EXPECT_FALSE(ui.IsVisible("LegacyHeaderCurrencyView/Gain")) << "it fades";
}

TEST_F(LegacyPlayerAnswersTest, AnItemsUpgradeShowsItsPriceAndATapThatTheWalletCannotPaySaysWhy)
{
    Launch("legacy");
    auto& items = Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require();
    items.CreateChild("answers-helmet", "item_street_helmet");
    auto& window = Scripts::Utils::Service<Scripts::UI::New::Inventory::ItemInfoWindow>::Require();
    // The item goes to the window directly, without a way through the inventory. SetData takes an
    // ItemModel pointer, hence the cast of what shared_from_this gives.
    window.SetData(
        std::static_pointer_cast<Scripts::DataModels::ItemModel>(items.GetByGuid("answers-helmet").shared_from_this()));
    window.Open();
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        RunFor(1.5f);
        // 50 coins at the start, 100 for the second level.
        EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Upgrade/Price"), "100<sprite name=coin>");
        ui.Tap("LegacyItemInfoWindow/Upgrade");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/Upgrade/Refusal"), "Not enough coins");
        Shoot(size, "item_refused");
    }
    // One tap at each size has been refused by now, and none of them may have raised the level.
    EXPECT_EQ(window.Item->Level(), 1);
}

// An item's bonus keeps the level of the start: the window that raised it says from when the new level counts, while
// the health it gives stands still, and says nothing once a new start has put it in effect.
TEST_F(LegacyPlayerAnswersTest, AnItemsUpgradeSaysThatItsBonusCountsFromTheNextStart)
{
    Launch("legacy");
    auto& items = Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require();
    items.CreateChild("answers-helmet", "item_street_helmet");
    // Looks up both the window and the item each time, so that it also works after the relaunch,
    // when the objects of the first run are no longer the ones in use.
    const auto open = [&] {
        auto& window = Scripts::Utils::Service<Scripts::UI::New::Inventory::ItemInfoWindow>::Require();
        window.SetData(std::static_pointer_cast<Scripts::DataModels::ItemModel>(
            Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require()
                .GetByGuid("answers-helmet")
                .shared_from_this()));
        window.Open();
        RunFor(0.5f);
    };
    open();
    // The helmet has to be worn, or its upgrade could not touch the player's health either way and
    // the comparison below would prove nothing.
    ui.Tap("LegacyItemInfoWindow/Equip");
    RunFor(0.3f);
    open();
    EXPECT_FALSE(ui.IsVisible("LegacyItemInfoWindow/UpgradeNote"));
    // Far more than the upgrade's price, so that this time the tap goes through.
    Scripts::Utils::Service<Scripts::DataModels::CurrenciesModel>::Require().Coin().AddCurrency(1000, false);
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    // Read after the equip and before the upgrade, so it holds the bonus of level 1.
    const double health = player.MaxHealth();
    ui.Tap("LegacyItemInfoWindow/Upgrade");
    RunFor(0.3f);
    EXPECT_EQ(ui.TextOf("LegacyItemInfoWindow/UpgradeNote"),
              "Level 2 adds its bonus from your next start; until then level 1 counts");
    EXPECT_EQ(player.MaxHealth(), health);
    Shoot({720, 1280}, "item_upgrade_next_start");

    // The references taken above belong to the run before, so past this line the test goes through
    // open and the UI alone.
    Relaunch();
    open();
    EXPECT_FALSE(ui.IsVisible("LegacyItemInfoWindow/UpgradeNote"));
}

TEST_F(LegacyPlayerAnswersTest, AnEmptiedCampShowsTheTimeUntilItFillsAgain)
{
    Launch("legacy");
    Scripts::Spawners::Spawner& camp = *Scenes::FindAll<Scripts::Spawners::Spawner>().front();
    // Three units outside the fight radius: with a radius of 7 he stands 10 from the camp's
    // centre, near enough for its enemies to appear but not yet in the ring.
    MovePlayerTo(camp.Object().Position() + Vec3(0, 0, -camp.FightRadius() - 3));
    ASSERT_TRUE(RunUntil([&] { return camp.AliveEnemiesCount() > 0; }));
    EXPECT_FALSE(ui.IsVisible("LegacyCampTimers/CampTimer/Timer"));
    // Entries can be empty, hence the check. The damage is far beyond any enemy's health, so one
    // blow each empties the camp.
    for (const auto& enemy : camp.AliveEnemies())
        if (enemy)
            enemy->ApplyDamage(1e9, 0, Scripts::Units::Parameters::AttackTypes::Melee, nullptr, {}, true);
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("LegacyCampTimers/CampTimer/Timer"); }, 5));
    // Minutes and seconds, below two minutes: "00:45" and "01:30" match, "02:00" does not.
    EXPECT_THAT(ui.TextOf("LegacyCampTimers/CampTimer/Timer/Countdown"), ::testing::MatchesRegex("0[01]:[0-9][0-9]"));
    // The player who emptied the ring walks into its middle: the countdown keeps off him, his bar and his feet.
    MovePlayerTo(camp.Object().Position());
    const auto* bars = Scenes::FindFirst<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>();
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        RunFor(1.5f);
        ASSERT_TRUE(ui.IsVisible("LegacyCampTimers/CampTimer/Timer")) << size.x;
        const Rect timer = ui.Get("LegacyCampTimers/CampTimer/Timer").Get<RectTransform>().ScreenRect();
        const Rect bar = bars->PlayerBar()->ScreenRect();
        // The projection also carries a depth, which the conversion to two components drops.
        const Vec2 feet(Camera::Main()->WorldToScreenPoint(Character::Player()->Object().Position()));
        // The bar's rectangle stretched to take in the feet. A bar from (300, 700) to (420, 720)
        // with feet at (360, 500) gives (300, 500) to (420, 720), which covers the body between
        // them too.
        const Rect figure = Rect::FromMinMax(glm::min(bar.Min(), feet), glm::max(bar.Max(), feet));
        EXPECT_FALSE(timer.Overlaps(figure)) << size.x;
        Shoot(size, "camp_countdown");
    }
}

TEST_F(LegacyPlayerAnswersTest, TheRaisedShieldShowsOnTheHeroWhileItIsUp)
{
    Launch("legacy");
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    auto& shield = Scripts::Utils::Service<Scripts::DataModels::ShieldModel>::Require();
    // The model raises the shield, and the guard tells whether it is up.
    const Guard& guard = player.Character().Combat().Block();
    // In the first camp's ring the punks come for him, and he has someone to raise it against.
    const Vec3 camp = Scenes::FindAll<Scripts::Spawners::Spawner>().front()->Object().Position();
    MovePlayerTo(camp + Vec3(1, 0, 1));
    EXPECT_FALSE(ui.IsVisible("LegacyMainWindow/ShieldOnHero/Raised"));
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        // The punks keep hitting him from one size to the next, so his health is filled up each
        // time to keep him standing.
        player.SetHealth(player.MaxHealth());
        // The condition acts as well as asks: it tries to raise the shield each time it is
        // checked, once the guard has one, and the wait ends with the first try that succeeds.
        ASSERT_TRUE(RunUntil([&] { return guard.CurrentShield() && shield.TryActivate(); }, 20));
        Step();
        EXPECT_TRUE(ui.IsVisible("LegacyMainWindow/ShieldOnHero/Raised"));
        RunFor(0.2f);
        Screenshot(fmt::format("legacy_answers_shield_raised_{}x{}", size.x, size.y));
        // Nothing here lowers the shield; it has to come down by itself within the two seconds.
        ASSERT_TRUE(RunUntil([&] { return !guard.IsBlocking(); }, 2));
        Step();
        EXPECT_FALSE(ui.IsVisible("LegacyMainWindow/ShieldOnHero/Raised")) << "it goes as the guard comes down";
    }
}

TEST_F(LegacyPlayerAnswersTest, TheHeroShowsWhetherHisGuardParriedOrBlockedABlowForAMoment)
{
    Launch("legacy");
    auto& shield = Scripts::Utils::Service<Scripts::DataModels::ShieldModel>::Require();
    Character& hero = *Character::Player();
    Guard& guard = hero.Combat().Block();
    const Scripting::Args args(&hero.Object());
    // A light blow from straight ahead, which the shield meets whole.
    const ShieldInput blow{.direction = {0, 0, -1}, .point = hero.Object().Position(), .power = 1};
    // The word is the last part of the element's path, so "Parry" asks for
    // LegacyMainWindow/ShieldOnHero/Parry.
    const auto shows = [&](std::string_view word) {
        return ui.IsVisible(fmt::format("LegacyMainWindow/ShieldOnHero/{}", word));
    };
    // Retries until an activation succeeds, and returns without a further frame, which the parry
    // below depends on.
    const auto raise = [&] { return RunUntil([&] { return guard.CurrentShield() && shield.TryActivate(); }, 20); };
    // In the first camp's ring he has someone to raise it against.
    MovePlayerTo(Scenes::FindAll<Scripts::Spawners::Spawner>().front()->Object().Position() + Vec3(1, 0, 1));

    ASSERT_TRUE(raise());
    // The blow is handed to the guard directly, with no time run since the raise, so it falls
    // within the parry time. A wait in between could turn it into a plain block.
    ASSERT_EQ(guard.ResolveBlock(args, blow, true, true).output.type, BlockType::Parry) << "met as it rose";
    Step();
    EXPECT_TRUE(shows("Parry"));
    EXPECT_FALSE(shows("Block"));
    Screenshot("legacy_answers_shield_parry");
    // The guard has to be down before the second raise, so that the parry time starts afresh.
    ASSERT_TRUE(RunUntil([&] { return !guard.IsBlocking(); }, 2));
    RunFor(0.5f);
    EXPECT_FALSE(shows("Parry")) << "the word goes before the next blow";

    ASSERT_TRUE(raise());
    // Just past the parry time: with 0.3 seconds of it, the blow comes after 0.4.
    RunFor(shield.ParryTime() + 0.1f);
    // Had the guard come down during the wait, the blow would meet no shield, and the next check
    // would fail for a reason other than its own.
    ASSERT_TRUE(guard.IsBlocking());
    ASSERT_EQ(guard.ResolveBlock(args, blow, true, true).output.type, BlockType::Block) << "met after it rose";
    Step();
    EXPECT_TRUE(shows("Block"));
    EXPECT_FALSE(shows("Parry"));
    Screenshot("legacy_answers_shield_block");
}

TEST_F(LegacyPlayerAnswersTest, TheHealthBreakdownCountsNoUpgradeThatTheHomeShowsLocked)
{
    Launch("legacy");
    RunFor(0.5f);
    for (Vec2i size : Sizes) {
        Screen::SetSize(size);
        RunFor(0.2f);
        ui.Tap("LegacyMainWindow/Stats");
        RunFor(0.3f);
        ui.Tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details");
        RunFor(0.3f);
        // The path of the tapped button does not name a stat, so the title has to confirm that the
        // lines read below are those of health.
        ASSERT_EQ(ui.TextOf("LegacyStatDetailsWindow/TitlePlate/Title"), "Health");
        std::vector<std::string> lines;
        // The lines are gathered in the order found and compared as a whole: one line more, such
        // as a locked drill's, fails as surely as one missing or out of place.
        for (SceneObject* line : ui.FindAll("LegacyStatDetailsWindow/LegacyStatDetailView/Name"))
            lines.push_back(line->Get<Text>().GetText());
        // Each line says where its bonus comes from; the Home's drills are locked and give nothing yet.
        EXPECT_THAT(lines,
                    ::testing::ElementsAre("Base - Initial", "Bed - Soft Mattress", "Fighting - Street Experience"));
        Shoot(size, "health_breakdown");
        // The breakdown lies over the sheet, so it closes first. Both have to be gone before the
        // next size can tap the HUD's Stats button.
        ui.Tap("LegacyStatDetailsWindow/Close");
        RunFor(0.3f);
        ui.Tap("LegacyUnitStatsWindow/Close");
        RunFor(0.3f);
    }
}

} // namespace
} // namespace Vardello::Content
