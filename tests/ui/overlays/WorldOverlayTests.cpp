/*
 * Checks what is drawn over the arena: floating numbers, alerts, toasts, shard cards, health bars
 * and world popups. The tests call the overlay's Spawn and Show methods or act through the game,
 * let frames run, and read texts and rectangles back. A lane holds its floating texts under an
 * anchor, and Newest gives the latest of them. Where things could cover one another, a shared
 * label board decides who moves: signs claim their room first, then come the bars, then the texts.
 */
#include "content/ui/UnitBars.h"
#include "content/world/WorldObjects.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"
#include "ui/hud/overlays/WorldOverlayWindow.h"
#include "ui/overlays/OverlayTest.h"
#include "world/interaction/InteractionSystem.h"
#include "world/map/KeyDoorTrigger.h"

using namespace Vardello;
using namespace Vardello::Loot;
using Combat::CombatTechniques;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WorldOverlay : public Testing::OverlayTest {
protected:
    static WorldOverlayWindow& Overlay() { return Service<WorldOverlayWindow>::Require(); }
};

TEST_F(WorldOverlay, ATapOnAComboShowsItsDamageAndLowersTheBar)
{
    EnemyController& enemy = LaunchWithEnemy();
    ui.Tap("Slot0");
    ASSERT_TRUE(RunUntil([&] { return enemy.Hp() < 100; }, 3));
    Step();

    // The number is the damage rounded to a whole, while the bar shows the exact fraction.
    // Dividing by 100 relies on the hit points LaunchWithEnemy gives.
    EXPECT_THAT(Texts("DealtHands/FloatingText"), ElementsAre(std::to_string(RoundToInt(100 - enemy.Hp()))));
    EXPECT_NEAR(ui.Get("HealthBar.Common/Fill").Get<Image>().FillAmount(), enemy.Hp() / 100, 1e-4);
    EXPECT_TRUE(RunUntil([&] { return !ui.IsVisible("FloatingText"); }, 5));
}

TEST_F(WorldOverlay, EachTechniqueShowsOnlyItsNewestNumber)
{
    LaunchArena();
    // Hands and None share a lane, so 2500 replaces the 5 and reads 2K; the 7 and the received 0
    // stand in lanes of their own. A blow of 0 still shows its number.
    Overlay().SpawnDamageDealt(5, false, CombatTechniques::Hands, {});
    Overlay().SpawnDamageDealt(2500, false, CombatTechniques::None, {});
    Overlay().SpawnDamageDealt(7, true, CombatTechniques::Legs, 0.3f);
    Overlay().SpawnDamageReceived(0);
    RunFor(0.8f);

    EXPECT_THAT(Texts("FloatingText"), ElementsAre("2K", "7", "0"));
    EXPECT_FALSE(ui.IsVisible("DealtHands/LeftIcon"));
    EXPECT_EQ(ui.Get("DealtLegs/Label").Get<Text>().GetColor(), Overlay().critColor);
    EXPECT_EQ(ui.Get("DealtLegs/LeftIcon").Get<Image>().GetColor(), Content::DefenseColors()->Find("strong"));
    EXPECT_EQ(ui.Get("DealtLegs/RightIcon").Get<Image>().GetSprite(), Icons::Get("Crit"));
    // Starts as red to prove that a failed lookup overwrites the colour with transparent black
    // instead of leaving the caller's value.
    Color styled = Colors::Red;
    EXPECT_FALSE(WorldOverlayWindow::TryGetStyleColor(nullptr, "strong", styled));
    EXPECT_EQ(styled, (Color{0, 0, 0, 0}));

    // At 1.55 s the number has left its lane altogether: the anchor has no child, not merely a
    // hidden one.
    RunFor(0.75f);
    EXPECT_THAT(Overlay().dealtLegs.anchor->Object().Children(), IsEmpty());
}

TEST_F(WorldOverlay, ARunOfEqualPickupsAddsUp)
{
    LaunchArena();
    // Waits first and then picks up, so secondsLater is the gap since the pickup before.
    const auto pickUp = [&](const ALootable& loot, float secondsLater) {
        RunFor(secondsLater);
        Overlay().SpawnLootPickup(loot, {});
        Step();
        return Texts("Heals/FloatingText");
    };
    const CurrencyLoot gold("GOLD", 10);
    pickUp(gold, 0);
    pickUp(gold, 0.6f);
    pickUp(gold, 0.6f);
    // Four pickups 0.6 s apart span 1.8 s and still add up to 40, so the time allowed runs from
    // the latest pickup, not the first. A gap of 0.8 s is too long and starts again at 10.
    EXPECT_THAT(pickUp(gold, 0.6f), ElementsAre("40"));
    EXPECT_THAT(pickUp(gold, 0.8f), ElementsAre("10"));
    EXPECT_THAT(pickUp(GemsLoot(2), 0.1f), ElementsAre("2"));

    // The heal takes over the very same pooled text.
    Overlay().SpawnHeal("+5", {}, {});
    EXPECT_THAT(pickUp(GemsLoot(2), 0.1f), ElementsAre("2"));
}

TEST_F(WorldOverlay, HintsAndAlertsAreRationed)
{
    LaunchArena();
    // Each caller keeps the time of its own last hint; -100 puts it so far back that only the
    // limit shared between callers can refuse. So second is refused right after first, and one
    // second later it is let through while first is still held by its own, longer wait.
    float first = -100;
    float second = -100;
    EXPECT_TRUE(Overlay().TrySpawnHealThrottled(first, "Max"));
    EXPECT_FALSE(Overlay().TrySpawnHealThrottled(second, "Max"));
    EXPECT_TRUE(Overlay().TrySpawnEnergyFullToast());
    RunFor(1);
    EXPECT_TRUE(ui.Shows("go and train"));
    EXPECT_THAT(Texts("EnergyFullToast"), ElementsAre("75/100"));
    EXPECT_FALSE(Overlay().TrySpawnHealThrottled(first, "Max"));
    EXPECT_TRUE(Overlay().TrySpawnHealThrottled(second, "Max"));
    EXPECT_FALSE(Overlay().TrySpawnEnergyFullToast());
    RunFor(1.1f);
    EXPECT_FALSE(ui.IsVisible("EnergyFullToast"));
    EXPECT_TRUE(Overlay().TrySpawnEnergyFullToast());

    for (const char* text : {"a", "b", "c"})
        Overlay().SpawnAlert(text, Colors::White);
    Step();
    EXPECT_THAT(Texts("FloatingAlert"), ElementsAre("a", "b", "c"));
    // They must stay readable beside the buttons of both thumbs and the player's own numbers.
    RunFor(2);
    ASSERT_TRUE(Overlay().TrySpawnEnergyFullToast());
    Overlay().SpawnDamageReceived(12);
    Vardello::Interaction::Offer(
        {Vardello::Interaction::InteractionType::NpcTalkInteraction, Player().Object(), [] {}});
    Step(2);
    for (SceneObject* alert : ui.FindAll("FloatingAlert"))
        for (const char* place :
             {"Interaction", "Potion", "Slot0", "Slot1", "Slot2", "Slot3", "Slot4", "Stick", "Received/FloatingText"})
            EXPECT_FALSE(
                alert->Get<RectTransform>().ScreenRect().Overlaps(ui.Get(place).Get<RectTransform>().ScreenRect()))
                << place;
}

TEST_F(WorldOverlay, ShardCardsPlayInTurnAndClosingDropsEverything)
{
    LaunchArena();
    // Halves go to the even neighbour: 2.5 reads ×2 and 3.5 reads ×4. The second card waits its
    // turn behind the first, and the third is still waiting when the window closes.
    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_1", 2.5), true);
    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_2", 3.5), false);
    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_3", 9), false);
    RunFor(2);
    EXPECT_EQ(ui.TextOf("ComboShardRewardPopup/Badge"), "×2");
    EXPECT_TRUE(ui.Shows("NEW COMBO"));
    RunFor(0.7f);
    EXPECT_EQ(ui.TextOf("ComboShardRewardPopup/Badge"), "×4");
    EXPECT_TRUE(ui.Shows("SHARDS"));

    Overlay().SpawnDamageReceived(1);
    Overlay().Close(true);
    // Spawned while closed, so it must not turn up after Open either.
    Overlay().SpawnDamageReceived(2);
    Overlay().Open();
    RunFor(0.5f);
    EXPECT_FALSE(ui.IsVisible("ComboShardRewardPopup"));
    EXPECT_FALSE(ui.IsVisible("FloatingText"));

    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_1", 1), false);
    RunFor(0.5f);
    // The card left waiting at the close would have read ×9.
    EXPECT_EQ(ui.TextOf("ComboShardRewardPopup/Badge"), "×1");
}

TEST_F(WorldOverlay, InACloseFightNoBarTextOrCardCoversAnother)
{
    EnemyController& enemy = LaunchWithEnemy();
    enemy.WarpTo({0.3f, 0, 0.5f});
    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_1", 1), true);
    RunFor(0.6f);
    for (const CombatTechniques technique :
         {CombatTechniques::Hands, CombatTechniques::Legs, CombatTechniques::Spin, CombatTechniques::Jump})
        Overlay().SpawnDamageDealt(15, true, technique, 0.3f);
    Overlay().SpawnDamageReceived(12);
    Overlay().SpawnHeal("Max Potions", {}, "health_potion");
    RunFor(0.3f);

    std::vector<std::pair<std::string, Rect>> shown;
    for (const char* name : {"HealthBar.Player/Content", "HealthBar.Common/Content", "ComboShardRewardPopup/Caption",
                             "ComboShardRewardPopup/RarityBackground"})
        shown.emplace_back(name, ui.Get(name).Get<RectTransform>().ScreenRect());
    for (const FloatingTextLane* lane : {&Overlay().dealtHands, &Overlay().dealtLegs, &Overlay().dealtSpin,
                                         &Overlay().dealtJump, &Overlay().received, &Overlay().heals})
        shown.emplace_back(lane->anchor->Object().Name(), lane->Newest()->ShownRect());
    // Compares each of the ten rectangles with those after it, 45 pairs, so no pair is checked
    // twice and none with itself.
    for (auto one = shown.begin(); one != shown.end(); ++one)
        for (auto other = std::next(one); other != shown.end(); ++other)
            EXPECT_FALSE(one->second.Overlaps(other->second)) << one->first << " covers " << other->first;
}

TEST_F(WorldOverlay, BlowsLandBesideTheFightAndGiveWayToTheHudButtons)
{
    LaunchWithEnemy();
    Overlay().SpawnDamageDealt(20, true, CombatTechniques::Hands, {});
    Overlay().SpawnDamageDealt(7, false, CombatTechniques::Legs, {});
    RunFor(0.3f);
    const Vec2 player = Overlay().playerScreenAnchor->ScreenRect().Center();
    const Rect crit = Overlay().dealtHands.Newest()->ShownRect();
    const Rect next = Overlay().dealtLegs.Newest()->ShownRect();
    // On the test's screen of 540 x 960, beside the head rather than up under the menu.
    EXPECT_LT(Distance(crit.Center(), player), 150);
    EXPECT_LT(Distance(next.Center(), player), 150);
    EXPECT_FALSE(crit.Overlaps(next));

    // A place in the layout that lies under a button is left for the nearest free one.
    const Rect quests = ui.Get("Menu/Quests").Get<RectTransform>().ScreenRect();
    RectTransform& spin = *Overlay().dealtSpin.anchor;
    // Moves the lane's anchor right onto the button but keeps its depth, so only the place on the
    // screen changes.
    spin.Object().SetPosition({quests.Center(), spin.Object().Position().z});
    Overlay().SpawnDamageDealt(9, false, CombatTechniques::Spin, {});
    RunFor(0.3f);
    EXPECT_FALSE(Overlay().dealtSpin.Newest()->ShownRect().Overlaps(quests));
}

TEST_F(WorldOverlay, HealthBarsGiveWayToASignAndTheTextsAfterThemToTheBars)
{
    LaunchWithEnemy();
    RunFor(0.3f);
    const auto shownBar = [this] { return ui.Get("HealthBar.Player/Content").Get<RectTransform>().ScreenRect(); };
    // Taken before the marker claims anything. The handler below copies it, so the claim stays
    // where the bar first stood even as the bar moves away.
    const Rect home = shownBar();
    // A quest marker standing where the hero's bar would be claims its room as the board opens, as the signs do.
    Scope marker;
    // Claim takes a centre and half the size, hence the division by two.
    OnScreenLabelBoardOpens().Subscribe(
        marker, [home](LabelSpreader& board) { board.Claim(home.Center(), home.Size() / 2.f); });
    Overlay().SpawnAlert("Energy is full — go and train!", Colors::White, {});
    RunFor(0.3f);
    EXPECT_FALSE(shownBar().Overlaps(home));
    EXPECT_FALSE(Overlay().alerts.Newest()->ShownRect().Overlaps(home));
    EXPECT_FALSE(Overlay().alerts.Newest()->ShownRect().Overlaps(shownBar()));
}

TEST_F(WorldOverlay, ATextThatFindsNoFreePlaceWaitsUnseenRatherThanLieOnWhatIsThere)
{
    LaunchWithEnemy();
    Overlay().SpawnHeal("Max Potions", {}, {});
    RunFor(0.1f);
    // The same text is watched throughout: the whole test lasts 0.3 s, so it waits out the crowd
    // without expiring.
    const Text& label = *Overlay().heals.Newest()->label;
    EXPECT_TRUE(IsDrawn(label));
    {
        // A screen that something claims whole, as a crowd of bars, cards and buttons might.
        Scope crowd;
        // Leaving the block ends the subscription with its scope, so the boards after it have room
        // again.
        OnScreenLabelBoardOpens().Subscribe(crowd, [](LabelSpreader& board) { board.Claim(Screen::SafeArea()); });
        RunFor(0.1f);
        EXPECT_FALSE(IsDrawn(label));
    }
    RunFor(0.1f);
    EXPECT_TRUE(IsDrawn(label));
}

TEST_F(WorldOverlay, AShardCardWithoutATemplateBuildsItsOwnLookEvenWhileHidden)
{
    LaunchArena();
    // Without a prefab the card builds its own parts, such as BadgeText and Glow. It does so while
    // the overlay is hidden, so they must be complete by the time Unhide lets them be seen.
    Overlay().comboShardRewardPopupPrefab = {};
    Overlay().Hide();
    Overlay().ShowComboShardRewardPopup(ShardsLoot("COMBO_MASTER_1_1", 3), false);
    RunFor(0.5f);
    Overlay().Unhide();
    Step();

    EXPECT_EQ(ui.TextOf("ComboShardRewardPopup/BadgeText"), "×3");
    EXPECT_EQ(ui.Get("ComboShardRewardPopup/Label").Get<Text>().GetColor(), ComboShardRewardPopupView::ShardColor);
    EXPECT_TRUE(ui.IsVisible("ComboShardRewardPopup/Glow"));
}

TEST_F(WorldOverlay, ADoorOpensFromItsPopupOnceTheKeysAreThere)
{
    LaunchArena([](SceneObject& level) {
        Content::AddKeyDoor(level, Asset(R"({"saveId": "test", "position": [0, 0, 1.5], "cost": 2})"));
    });
    // KEY_TEST is the currency of the door whose saveId is test. With one key of two the popup
    // shows, but Open leaves the door shut.
    Player().wallet->Add("KEY_TEST", 1);
    RunFor(0.4f);
    EXPECT_EQ(ui.TextOf("DoorPopup/Keys"), "1/2");
    ui.Tap("DoorPopup/Open");
    const auto& door = *Scenes::FindFirst<Map::KeyDoorTrigger>();
    EXPECT_FALSE(door.IsOpened());

    Player().wallet->Add("KEY_TEST", 1);
    // Read with no frame in between: the popup follows the wallet's change at once.
    EXPECT_EQ(ui.TextOf("DoorPopup/Keys"), "2/2");
    ui.Tap("DoorPopup/Open");
    EXPECT_TRUE(door.IsOpened());
    EXPECT_FALSE(ui.IsVisible("DoorPopup"));
}

TEST_F(WorldOverlay, AZoneHintSurvivesAQuickReturnAndStaysOnTheScreen)
{
    LaunchArena();
    auto& popups = Service<Map::IWorldPopups>::Require();
    popups.ShowZoneLockPopup(Player(), {40, 0, 5}, "first");
    RunFor(0.3f);
    popups.HideZoneLockPopup(Player());
    RunFor(0.1f);
    // Comes back 0.1 s into the hiding, so the closing of the first hint must not take the second
    // with it, nor may two stand side by side.
    popups.ShowZoneLockPopup(Player(), {}, "again");
    RunFor(0.5f);
    EXPECT_THAT(Texts("ZoneLockPopup"), ElementsAre("again"));

    popups.HideZoneLockPopup(Player());
    RunFor(0.25f);
    EXPECT_THAT(Overlay().popups->Object().Children(), IsEmpty());
}

} // namespace
