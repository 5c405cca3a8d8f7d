/*
 * Plays the game through its main screen and checks that touches reach the player and that the
 * player's state reaches the screen. The tests cover the stick and combo slots, the potion, low
 * health and death, interaction offers, quests, the menu and rewarded offers. Many hold a finger
 * down while time runs, or read the screen at a chosen moment of an animation, so the order of
 * presses, steps and waits is part of what they check.
 */
#include "HudTest.h"
#include "combat/combos/Combo.h"
#include "combat/combos/ComboExecutor.h"
#include "content/economy/BuildingContent.h"
#include "economy/potions/HealthPotion.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "foundation/ui/SimWindowsController.h"
#include "ui/hud/hud/InteractionSlotView.h"
#include "world/interaction/InteractionSystem.h"
#include "world/root/GameManager.h"

namespace Vardello::UI {
namespace {

using Combos::ComboSlotView;
using Vardello::Interaction::InteractionType;

TEST_F(HudTest, TheStickWalksThePlayerUnlessAComboButtonIsHeld)
{
    LaunchArena();
    // The distance gained along x in 0.15 seconds, with whatever fingers are down at that time.
    const auto walked = [this] {
        const Vec3 from = Player().Position();
        RunFor(0.15f);
        return Player().Position().x - from.x;
    };
    // This finger stays down to the end of the test, so the later standstills come from the combo
    // buttons or the hidden windows and not from a released stick.
    ui.MoveTo(ui.Press("Stick") + Vec2(200, 0));
    EXPECT_GT(walked(), 0.2f);

    EquipSlowCombo(1);
    EquipSlowCombo(2);
    // Each finger has its own number, so two combo buttons can be held beside the stick.
    ui.Press("Slot1/Button", 1);
    const Vec2 second = ui.Press("Slot2/Button", 2);
    EXPECT_NEAR(walked(), 0, 0.01f);

    // Sliding off before lifting is no tap.
    ui.MoveTo(second + Vec2(0, 500), 2);
    ui.Release(2);
    // The other finger still holds slot 1, so one lifted finger must not clear the pressed state.
    EXPECT_TRUE(ComboSlotView::IsComboButtonPressed());

    auto& windows = Service<SimWindowsController>::Require();
    windows.HideAll();
    // Hiding the windows has to clear the held button too, or the player would stay rooted after
    // they return.
    EXPECT_FALSE(ComboSlotView::IsComboButtonPressed());
    EXPECT_NEAR(walked(), 0, 0.01f) << "the stick is let go with its window";
    windows.ShowAll();
    EXPECT_GT(walked(), 0.2f) << "and taken up again, since the finger stayed down";
}

TEST_F(HudTest, ATapStartsAComboAndOnlyTheFirstSlotRepeatsWhileHeld)
{
    LaunchArena();
    const ComboExecutor& executor = *Player().comboExecutor;
    int finished = 0;
    Player().comboExecutor->OnFinish.Subscribe(scope, [&] { ++finished; });

    // In slot 1 a hold does nothing: after 0.6 seconds the combo is still ready, and it starts
    // when the finger is lifted.
    Combat::RuntimeCombo& slow = EquipSlowCombo(1);
    ui.Press("Slot1/Button");
    RunFor(0.6f);
    EXPECT_TRUE(slow.Ready());
    ui.Release();
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(executor.CurrentCombo(), &slow);

    // The first slot needs a short hold: still idle after 0.2 seconds, striking by 0.35. The count
    // goes from 1 to 3 under a single press, which proves the repeat.
    ui.Press("Slot0/Button");
    RunFor(0.2f);
    EXPECT_FALSE(executor.IsActive());
    RunFor(0.15f);
    EXPECT_TRUE(executor.IsActive());
    EXPECT_TRUE(RunUntil([&] { return finished == 3; }));
}

TEST_F(HudTest, AHeldButtonGoesOnStrikingWhenItsSlotTakesANewCombo)
{
    LaunchArena();
    int finished = 0;
    Player().comboExecutor->OnFinish.Subscribe(scope, [&] { ++finished; });
    ui.Press("Slot0/Button");
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));

    // As the first kill's reward does.
    Player().combos.UnequipCombo(Player().combos.ComboInSlot(0));
    // Slot 0 gets a different combo while the finger rests on its button. The hold must pass to
    // the new one, as no second press follows.
    Combat::RuntimeCombo& reward = EquipSlowCombo(0);
    // Clears any cooldown, so that the wait below is for the held button alone.
    reward.ResetCooldown();
    Step();
    EXPECT_TRUE(ComboSlotView::IsComboButtonPressed());
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    EXPECT_EQ(Player().comboExecutor->CurrentCombo(), &reward);
    ui.Release();
}

TEST_F(HudTest, ACoolingButtonCountsDownIgnoresPressesAndFlashesWhenReady)
{
    LaunchArena();
    Combat::RuntimeCombo& combo = EquipSlowCombo(1);
    const ComboSlotView& view = *Hud().slots.Find<ComboSlotView>(1);
    // Equipping a combo that is already ready must not flash; the glow belongs to the end of a
    // cooldown.
    Step(5);
    EXPECT_EQ(view.cdReadyGlow->Alpha(), 0);

    combo.StartCooldown();
    // Leaves 1.5 seconds to go, which the label rounds up to 2.
    RunFor(combo.GetBaseCooldown() - 1.5f);
    EXPECT_EQ(ui.TextOf("Slot1/Seconds"), "2");
    const float share = 1.5f / combo.GetBaseCooldown();
    EXPECT_NEAR(view.cooldownFill->FillAmount(), share, 0.02f);
    // The separator turns with the fill from 180 degrees: with a quarter of the cooldown left it
    // would stand at 270. DeltaAngle compares across the full turn.
    EXPECT_NEAR(DeltaAngle(view.cdSeparator->Angle(), 180 + share * 360), 0, 5);

    ui.Press("Slot1/Button");
    EXPECT_FALSE(ComboSlotView::IsComboButtonPressed());
    ui.Release();
    EXPECT_FALSE(Player().comboExecutor->IsActive());

    // Runs 0.05 seconds past the end: late enough for the countdown to be gone, early enough to
    // catch the glow.
    RunFor(1.55f);
    EXPECT_FALSE(ui.IsVisible("Slot1/Seconds") || ui.IsVisible("Slot1/Cooldown"));
    EXPECT_GT(view.cdReadyGlow->Alpha(), 0.3f);
}

TEST_F(HudTest, SlotsAndDotsFollowTheLoadoutAndSurviveReopening)
{
    LaunchArena();
    EXPECT_TRUE(ui.IsVisible("Slot2/Lock"));
    Service<Combat::PlayerComboSlots>::Require().UnlockSlot(2);
    EXPECT_FALSE(ui.IsVisible("Slot2/Lock"));

    Combat::RuntimeCombo& combo = EquipSlowCombo(3);
    // Equipping the same combo again moves it, so slot 3 is left empty.
    Player().combos.EquipCombo(&combo, 2);
    EXPECT_TRUE(ui.IsVisible("Slot3/ComboEmptySlotView"));
    EXPECT_FALSE(ui.IsVisible("Slot2/Upgradable") || ui.IsVisible("Hero/NotifyDot"));
    // Exactly the price of one upgrade, so both marks light up now and go out when TryUpgrade
    // spends it below.
    Player().wallet->Add(combo.UpgradeCost());
    EXPECT_TRUE(ui.IsVisible("Slot2/Upgradable") && ui.IsVisible("Hero/NotifyDot"));

    // Closing and reopening must bind the slot to the same combo again, keep the button as wide as
    // its slot and leave a single potion view.
    Hud().Close(true);
    Hud().Open();
    Step();
    EXPECT_EQ(Hud().slots.Find<ComboSlotView>(2)->BoundCombo(), &combo);
    EXPECT_EQ(ui.Get("Slot0/Button").Get<RectTransform>().ScreenRect().width,
              ui.Get("Slot0").Get<RectTransform>().ScreenRect().width);
    EXPECT_EQ(ui.FindAll("HealthPotionView").size(), 1u);
    EXPECT_FALSE(ui.IsVisible("Cheats") || ui.IsVisible("Menu/Upgrades"));

    ASSERT_TRUE(combo.TryUpgrade());
    EXPECT_FALSE(ui.IsVisible("Slot2/Upgradable") || ui.IsVisible("Hero/NotifyDot"));
    EXPECT_THROW(Hud().slots.GetRoot(5), std::invalid_argument);
}

TEST_F(HudTest, ThePotionHintComesAtHalfHealthUntilThePotionIsFirstDrunk)
{
    LaunchArena();
    const auto hintsAt = [this](double share) {
        SetHpShare(share);
        RunFor(0.3f);
        return ui.IsVisible("Potion/TutorialHand");
    };
    // At full health a tap must not use up a charge.
    ui.Tap("Potion/Button");
    EXPECT_EQ(ui.TextOf("Potion/Charges"), "3/3");
    // The cases lie on both sides of one half: 0.4 brings the hand and 0.51 takes it away again.
    EXPECT_TRUE(hintsAt(0.4));
    EXPECT_FALSE(hintsAt(0.51));
    ASSERT_TRUE(hintsAt(0.4));
    EXPECT_EQ(ui.Get("TutorialHand").Get<RectTransform>().AnchoredPosition(), Vec2(30, -90));

    // Waits until the ripple is seen, so that its absence after the drink means something.
    ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("TapRipple"); }));
    ui.Tap("Potion/Button");
    RunFor(0.3f);
    EXPECT_EQ(ui.TextOf("Potion/Charges"), "2/3");
    EXPECT_TRUE(ui.IsVisible("Potion/Healing"));
    EXPECT_FALSE(ui.IsVisible("TapRipple"));

    // The first drink is remembered over the relaunch, so even a fifth of the health brings no
    // hint.
    Relaunch();
    EXPECT_FALSE(hintsAt(0.2));
}

TEST_F(HudTest, TheScreenReddensNearDeathAndAKnockOutSaysWhatHappenedAndWhereTheHeroIs)
{
    LaunchArena();
    // The warning starts somewhere between these two shares: 0.15 is still clear, 0.05 is red.
    SetHpShare(0.15);
    RunFor(0.3f);
    EXPECT_FALSE(ui.IsVisible("LowHp"));
    SetHpShare(0.05);
    RunFor(0.5f);
    EXPECT_GT(ui.Get("LowHp").Get<CanvasGroup>().Alpha(), 0.5f);

    // No attacker is passed, so the subtitle has none to name.
    Player().TakeDamage(nullptr, nullptr, 1e6f);
    Step(2);
    EXPECT_FALSE(ui.IsVisible("LowHp"));
    EXPECT_EQ(ui.TextOf("DeathWindow/Subtitle"), "You were knocked out");
    // Half a second covers the closing of the death window and the return home.
    RunFor(0.5f);
    EXPECT_FALSE(ui.IsVisible("DeathWindow"));
    // Where the game has put him is told while he still stands there, before he can move.
    EXPECT_TRUE(Player().IsMovementBlocked());
    EXPECT_EQ(ui.TextOf("Banners/Title"), "Back home to recover");
}

TEST_F(HudTest, TheInteractionButtonRunsTheCurrentOfferAndPulsesForAFirstTraining)
{
    LaunchArena();
    SceneObject& source = SceneObject::Create("Source");
    std::string ran;
    const auto offer = [&](InteractionType type, char mark) {
        // The same source offers each time, so a new offer takes the place of the one before. The
        // mark tells which action ran.
        Vardello::Interaction::Offer({type, source, [&ran, mark] { ran += mark; }});
        RunFor(0.3f);
    };

    offer(InteractionType::TrainingStationInteraction, 'a');
    EXPECT_EQ(ui.FindAll("TutorialRipple").size(), 2u);
    EXPECT_GT(ui.Get("Interaction/Button").LocalScale().x, 1.01f);

    offer(InteractionType::NpcTalkInteraction, 'b');
    EXPECT_FALSE(ui.IsVisible("TutorialRipple"));
    // The pulse must end at exactly the normal size, not wherever it was when the offer changed.
    EXPECT_EQ(ui.Get("Interaction/Button").LocalScale(), Vec3(1));
    ui.Tap("Interaction/Button");
    EXPECT_EQ(ran, "b");

    // Marks the training hint as seen, so the same kind of offer as the first now comes without
    // ripples.
    Preferences::SetInt(Interaction::InteractionSlotView::TutorialSeenKey, 1);
    offer(InteractionType::TrainingStationInteraction, 'c');
    EXPECT_FALSE(ui.IsVisible("TutorialRipple"));

    Vardello::Interaction::Withdraw(source);
    Step(2);
    EXPECT_FALSE(ui.IsVisible("Interaction/Button"));
}

/// How the icon tables draw the key, through any "@" that stands for another entry.
Json IconLook(std::string_view key)
{
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / "icons")) {
        const Json table = Json::Parse(Files::Read(file.path()).value());
        // An entry like "@other" is looked up again under "other" from the first file on, since
        // the target may be in another table. The result is returned by value, as the table ends
        // with this pass.
        if (const Json* look = table.Find(key))
            return look->IsString() && look->AsString().starts_with('@') ? IconLook(look->AsString().substr(1)) : *look;
    }
    return {};
}

TEST_F(HudTest, EachBuildingsButtonShowsItsOwnUseAndTheHeroButtonLooksLikeNoCombo)
{
    const std::pair<const char*, const char*> buildings[] = {
        {"VendingMachine", "energy_drink"}, {"GoldMine", ""}, {"House", ""}, {"Bed", ""}, {"EnergyExchanger", ""}};
    LaunchArena([&buildings](SceneObject& level) {
        // The counter is raised before use, which puts the buildings at x = 20, 40 and so on to
        // 100, far enough apart to be visited one by one. The loop below counts the same way to
        // find them.
        for (int i = 0; const auto& [kind, _] : buildings)
            Content::AddBuilding(level,
                                 Asset(fmt::format(R"({{"kind": "{}", "position": [{}, 0, 0]}})", kind, 20 * ++i)));
    });
    // Starts with the training icon, so no building may borrow that one either.
    std::vector<Sprite> shown{Icons::Get("TrainingStationInteraction")};
    for (int i = 0; const auto& [kind, expected] : buildings) {
        // Walks up until the building offers itself.
        Player().WarpTo({20 * ++i, 0, -6});
        RunFor(0.2f);
        // Starts 6 units short and walks 0.1 per frame, so 60 frames reach the building's centre
        // at most.
        for (int step = 0; step < 60 && !Service<Vardello::Interaction::InteractionSystem>::Require().HasInteraction();
             ++step) {
            Player().ChangePosition({0, 0, 0.1f}, "test");
            Step();
        }
        RunFor(0.3f);
        const Sprite icon = ui.Get("Interaction/Button/Icon").Get<Image>().GetSprite();
        EXPECT_TRUE(std::ranges::find(shown, icon) == shown.end()) << kind << " looks like another use";
        EXPECT_TRUE(!*expected || icon == Icons::Get(expected)) << kind;
        shown.push_back(icon);
    }

    EXPECT_TRUE(ui.Get("Hero/Icon").Get<Image>().GetSprite() == Icons::Get("ui_combos"));
    for (const auto& combo : Player().combos.Items())
        EXPECT_NE(IconLook("ui_combos").Dump(), IconLook(combo->def->icon).Dump()) << combo->Key();
}

TEST_F(HudTest, TheTrackerListsAQuestFromItsStartToItsEnd)
{
    LaunchArena();
    EXPECT_FALSE(ui.IsVisible("QuestTracker"));
    auto& quests = *GameManager::FindQuests();
    auto& quest = *quests.Quests().front();
    quests.StartQuest(quest.Key());
    Step(2);
    EXPECT_EQ(Hud().questInfoGrid->Visible().size(), 1u);

    for (const auto& step : quest.Steps()) {
        // Each step is brought out of its preparation before it gets its full progress; after the
        // last one the quest counts as completed.
        step->StartMainTimerFromPreparation();
        quest.AddProgress(step->RequiredToComplete());
    }
    ASSERT_TRUE(quest.IsCompleted());
    EXPECT_FALSE(ui.IsVisible("QuestTracker"));
}

TEST_F(HudTest, EachMenuButtonOpensItsWindowOnEveryShapeOfScreen)
{
    LaunchArena();
    const std::pair<const char*, std::string> menu[] = {{"Menu/Hero", "InventoryWindow"},
                                                        {"Menu/Quests", "QuestWindow"},
                                                        {"Menu/Shop", "ShopWindow"},
                                                        {"HudWindow/Settings", "SettingsWindow"}};
    EXPECT_TRUE(ui.IsVisible("Menu/Shop/NotifyDot")) << "a new player has the free gift to collect";
    // A tall phone, a 3:4 tablet and a landscape screen. The buttons have to stay within reach of
    // a tap on each.
    for (Vec2i size : {Vec2i(1080, 2400), Vec2i(768, 1024), Vec2i(1280, 720)}) {
        Screen::SetSize(size);
        // Gives the layout time to settle at the new size before anything is tapped.
        Step(2);
        for (const auto& [button, window] : menu) {
            ui.Tap(button);
            ui.Tap(window + "/Close");
            EXPECT_FALSE(ui.IsVisible(window));
        }
    }
    ui.Tap("Menu/Hero");
    ui.Tap("InventoryWindow/Combos");
    EXPECT_TRUE(ui.IsVisible("ComboWindow"));
}

TEST_F(HudTest, AnOfferEndsExactlyOnceByTimeOutOrByTap)
{
    LaunchArena();
    std::string calls;
    const auto show = [&](float lifetime) {
        const auto accept = [&] {
            // Accepting hides the offer from within its own callback; this must not also count as
            // a time-out.
            calls += "tap ";
            Hud().ForceHideRewardedAd();
        };
        Hud().ShowRewardedAd(lifetime, "GOLD", 1500, accept, [&] { calls += "hidden "; });
    };

    show(1.2f);
    // A second offer while one is up is ignored: the timer still reads 1.2 seconds rounded up to
    // 2, not 30.
    show(30);
    EXPECT_EQ(ui.TextOf("Offer/Timer"), "2s");
    // Just past the end of the offer. A tap on the button while it is going away must not be
    // accepted as well.
    RunFor(1.22f);
    ui.Tap("Offer/Button");
    RunFor(0.4f);
    EXPECT_EQ(calls, "hidden ");

    show(10);
    RunFor(0.5f);
    ui.Tap("Offer/Button");
    EXPECT_FALSE(ui.IsVisible("Offer/Button"));

    show(10);
    // Hidden by code, and twice over: neither call may report a time-out or a tap, so the record
    // gains nothing from this offer.
    Hud().HideRewardedAd();
    Hud().ForceHideRewardedAd();
    RunFor(0.4f);
    EXPECT_EQ(calls, "hidden tap ");
}

} // namespace
} // namespace Vardello::UI
