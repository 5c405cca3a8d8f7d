/*
 * Plays the combo collection, its upgrade window and the joker window by touch, and checks both
 * the labels on screen and the state of the player's combos and wallet. The fixture reaches a
 * combo by its key, then its card by the runtime combo that the card is bound to. Shards drive
 * most of the flow: they unlock a combo, then pay for its levels, and jokers can stand in for
 * them. Tests that are not about paying unlock a combo directly.
 */
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "support/game/AnalyticsLog.h"
#include "support/game/GameTest.h"
#include "ui/hud/combos/ComboUpgradeWindow.h"
#include "ui/hud/combos/ComboWindow.h"
#include "ui/hud/combos/JokerShardsWindow.h"

namespace Vardello::UI::Combos {
namespace {

using Combat::RuntimeCombo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Equipped in slot 0 of a new game, which makes slot 1 the first free one in these tests.
constexpr const char* Starter = "COMBO_BASIC";
/// Common combos of the first row of the collection: one of hand strikes alone, and one of kicks.
constexpr const char* Fists = "COMBO_MASTER_1_1";
constexpr const char* Kicks = "COMBO_MASTER_1_2";
constexpr const char* Rare = "COMBO_BLUE_TIGER_SKILL_1";

class ComboWindowTest : public Testing::GameTest {
protected:
    static ComboWindow& Window() { return Service<ComboWindow>::Require(); }
    static RuntimeCombo& Owned(const char* key) { return *Player().combos.Get(key); }
    static double Shards(const char* key) { return Player().wallet->Get(CurrencyNames::GetShardKey(key)); }
    static void AddShards(const char* key, double n) { Player().wallet->Add(CurrencyNames::GetShardKey(key), n); }

    // Cards are matched by the address of the runtime combo, so both sides must come from the same
    // running player. A combo without a card throws, which ends the test instead of handing back a
    // wrong card.
    static ComboItemView& Card(const char* key)
    {
        for (ComboItemView* card : Window().Object().FindAllInChildren<ComboItemView>())
            if (card->BoundCombo() == &Owned(key))
                return *card;
        throw std::out_of_range(key);
    }

    /// The object beside which the tutorial hand of that name stands, or null.
    static SceneObject* HintPlace(const char* name)
    {
        SceneObject* hint = Window().Object().FindDescendant(name);
        return hint ? hint->Parent() : nullptr;
    }

    void Open()
    {
        Window().Open();
        Step();
    }

    // Leaves 0.3 seconds for what the tap sets off. Tests call ui.Tap directly where they look at
    // the state right after the touch.
    void Tap(std::string_view name)
    {
        ui.Tap(name);
        RunFor(0.3f);
    }

    // The combo is set before the window opens, so that the first frame already shows it.
    template <class Dialog>
    void OpenDialog(const char* key)
    {
        Dialog& dialog = Service<Dialog>::Require();
        dialog.SetData(Owned(key));
        dialog.Open();
        Step();
    }
};

TEST_F(ComboWindowTest, AComboIsUnlockedUpgradedAndEquippedByTouchAlone)
{
    LaunchArena();
    Tap("Menu/Hero");
    Tap("InventoryWindow/Combos");
    EXPECT_EQ(ui.TextOf("Details/Name"), Owned(Starter).def->name);
    EXPECT_FALSE(ui.IsVisible("Details/Upgrade")) << "a base combo has no levels to buy";

    ui.Tap(Card(Fists).Object());
    EXPECT_EQ(ui.TextOf("Unlock/Price"), "0/1");
    Tap("Unlock");
    EXPECT_FALSE(Owned(Fists).IsUnlocked());
    EXPECT_TRUE(ui.Shows("Collect a shard of this combo to unlock it")) << "a refused unlock says why";

    // Nine shards are one for the unlock and eight for the next level, hence "8/8" afterwards.
    AddShards(Fists, 9);
    Tap("Unlock");
    EXPECT_TRUE(Owned(Fists).IsUnlocked());
    EXPECT_FALSE(Card(Fists).lockedOverlay->IsActiveSelf());
    EXPECT_EQ(ui.TextOf("Upgrade/Price"), "8/8");

    // Without the wait of Tap, the third frame catches the damage figure while it is still
    // counting; half a second later it must read differently.
    ui.Tap("Details/Upgrade");
    Step(3);
    const std::string countingUp = ui.TextOf("Details/Damage");
    RunFor(0.5f);
    EXPECT_NE(ui.TextOf("Details/Damage"), countingUp);
    // Eight shards buy a single level, so these further taps leave the combo at level 2 with 0 of
    // the next 8.
    Tap("Details/Upgrade");
    EXPECT_EQ(Owned(Fists).Level(), 2);
    EXPECT_EQ(ui.TextOf("Upgrade/Price"), "0/8");
    EXPECT_EQ(Card(Fists).levelText->GetText(), "2 lvl");
    Tap("Details/Upgrade");
    EXPECT_EQ(Owned(Fists).Level(), 2);
    EXPECT_TRUE(RunUntil([this] { return ui.Shows("Collect 8 shards of this combo to upgrade it"); }, 4))
        << "a refused upgrade says why, after the banner before it";

    Tap("Equip");
    Tap("EquipSlot1");
    EXPECT_EQ(ui.TextOf("Equip"), "Unequip");
    Tap("ComboWindow/Close");
    Tap("InventoryWindow/Close");
    // The main screen's slot has the same index as the window's EquipSlot1. A combo that is no
    // longer ready shows that the tap reached it.
    ui.Tap("Slot1");
    EXPECT_FALSE(Owned(Fists).Ready()) << "the HUD's button fires it";
}

TEST_F(ComboWindowTest, TheListStaysWhereItIsUntilTheNextOpening)
{
    LaunchArena();
    AddShards(Rare, 1);
    Open();
    ui.Drag("Collection", {0, 700});
    ui.Tap(Card(Rare).Object());
    // Measured after the card is selected and before the unlock, so that a list that sorts itself
    // anew on unlocking would show as a jump.
    const float height = Card(Rare).Rt().WorldCenter().y;
    Tap("Unlock");
    EXPECT_TRUE(Owned(Rare).IsUnlocked());
    EXPECT_NEAR(Card(Rare).Rt().WorldCenter().y, height, 1);

    Tap("ComboWindow/Close");
    Open();
    // Opening anew puts the list back to position 1, whatever the drag left.
    EXPECT_NEAR(Window().list.scrollView->VerticalNormalizedPosition(), 1, 0.001f);
}

TEST_F(ComboWindowTest, ASlotIsFilledOnlyWhileOneIsAskedForAndNeverWithALockedCombo)
{
    LaunchArena();
    Owned(Fists).HardUnlock();
    Open();
    // Nobody has pressed Equip yet, so a tap on a slot must do nothing, even for an unlocked
    // combo.
    Tap("EquipSlot1");
    EXPECT_FALSE(Owned(Fists).IsEquipped());

    // This one request stays open through the taps and changes of selection below: slot 0 is
    // filled at the end without another tap on Equip.
    Tap("Equip");
    Tap("EquipSlot4");
    // Kicks was never unlocked, so the open request must not put it into slot 1.
    Window().SetSelectedCombo(Owned(Kicks));
    Tap("EquipSlot1");
    EXPECT_FALSE(Owned(Fists).IsEquipped() || Owned(Kicks).IsEquipped());

    Window().SetSelectedCombo(Owned(Fists));
    // Slot 0 held the starter, which is pushed out by the new combo.
    Tap("EquipSlot0");
    EXPECT_EQ(Owned(Fists).EquippedIndex(), 0);
    EXPECT_FALSE(Owned(Starter).IsEquipped());
    EXPECT_FALSE(ui.IsVisible("CancelEquip"));

    // The same button now unequips, and the slot falls back to its empty view.
    Tap("Equip");
    EXPECT_FALSE(Owned(Fists).IsEquipped());
    EXPECT_NE(Window().slots.Find<ComboEmptySlotView>(0), nullptr);
}

TEST_F(ComboWindowTest, TheHandLeadsToTheFirstFreeSlotOnce)
{
    constexpr const char* ButtonHint = "ComboEquipButtonTutorialHint";
    constexpr const char* SlotHint = "ComboEquipSlotTutorialHint";
    LaunchArena();
    Owned(Rare).HardUnlock();
    Open();
    EXPECT_TRUE(Window().IsSelected(Owned(Rare)));
    EXPECT_NE(HintPlace(ButtonHint), nullptr);

    Tap("Equip");
    EXPECT_EQ(HintPlace(ButtonHint), nullptr);
    // The starter fills slot 0, so the hand has to point at slot 1.
    ASSERT_NE(HintPlace(SlotHint), nullptr);
    EXPECT_THAT(HintPlace(SlotHint)->Path(), HasSubstr("EquipSlot1"));

    Tap("CancelEquip");
    EXPECT_NE(HintPlace(ButtonHint), nullptr);
    EXPECT_EQ(HintPlace(SlotHint), nullptr);

    // Equips the combo and takes it off again. The slot's empty view is thereby replaced and
    // brought back, and must not still carry the hand.
    Tap("Equip");
    Tap("EquipSlot1");
    Tap("Equip");
    EXPECT_FALSE(ui.IsVisible("TutorialHand")) << "not even on the view that comes back from the pool";

    // The combo ended unequipped, so the missing hand after the relaunch comes from the hint
    // having been remembered, not from a filled slot.
    Relaunch();
    Open();
    EXPECT_TRUE(Window().IsSelected(Owned(Starter)));
    Window().SetSelectedCombo(Owned(Rare));
    EXPECT_EQ(HintPlace(ButtonHint), nullptr);
}

TEST_F(ComboWindowTest, BadgesAndFiguresFollowThePlayer)
{
    LaunchArena();
    Owned(Fists).HardUnlock();
    Open();
    ui.Tap(Card(Starter).Object());
    // Eight shards pay for a level of the unlocked combo, while one shard is enough to unlock the
    // other; the two cases have different badges.
    AddShards(Fists, 8);
    AddShards(Kicks, 1);
    EXPECT_TRUE(Card(Fists).upgradesAvailable->IsActiveSelf());
    EXPECT_TRUE(Card(Kicks).notifyView->IsActiveSelf());
    // Looking at the card clears its badge, though the shard is still unspent.
    ui.Tap(Card(Kicks).Object());
    EXPECT_FALSE(Card(Kicks).notifyView->IsActiveSelf());

    RuntimeCombo& mixed = Owned("COMBO_STREET_ULTRA_2");
    Window().SetSelectedCombo(mixed);
    Step();
    EXPECT_EQ(std::ssize(ui.FindAll("Moves/Move")), mixed.StrikeCount());
    EXPECT_FALSE(ui.IsVisible("TechniqueBadge"));
    // Experience in two stats brings two technique badges, with one separator between them rather
    // than one for each.
    Player().AddStatsExp(100, 0, 0, 100, 0);
    Step();
    EXPECT_EQ(ui.FindAll("TechniqueBadge").size(), 2u);
    EXPECT_EQ(ui.FindAll("TechniqueBadge/Separator").size(), 1u);

    // At the top level there is nothing to preview or to pay, so the arrow and the price go while
    // the button stays.
    Owned(Fists).MaxLevelAndTierCheats();
    ui.Tap(Card(Fists).Object());
    EXPECT_THAT(ui.TextOf("Details/Damage"), testing::Not(HasSubstr(" > ")));
    EXPECT_TRUE(ui.IsVisible("Details/Upgrade"));
    EXPECT_FALSE(ui.IsVisible("Upgrade/Price"));

    Tap("ComboWindow/Close");
    // A change of shards after closing must not build views in the closed window, so inactive ones
    // are searched too.
    AddShards(Fists, 1);
    EXPECT_THAT(Window().Object().FindAllInChildren<BaseView>(Inactive::Include), testing::IsEmpty());
}

TEST_F(ComboWindowTest, TheUpgradeWindowSellsALevelAsSoonAsTheShardsAreThere)
{
    Launch("workshop");
    Owned(Fists).HardUnlock();
    // One short of the price of 8: the first tap below is refused, and the shard added after it
    // makes the second succeed without reopening the window.
    AddShards(Fists, 7);
    OpenDialog<ComboUpgradeWindow>(Fists);
    EXPECT_EQ(ui.TextOf("Summary/Level"), "1 > <color=#6CFC61>2</color> lvl");
    EXPECT_TRUE(ui.Shows("Rarity:</color> ×1.2"));

    // Listening starts before the refused tap, so a count of one also proves that the refusal sent
    // no event.
    const Testing::AnalyticsLog analytics;
    Tap("ComboUpgradeWindow/Upgrade");
    AddShards(Fists, 1);
    Tap("ComboUpgradeWindow/Upgrade");
    EXPECT_THAT(analytics.events, testing::Contains(StartsWith("combo_upgrade")).Times(1));
    EXPECT_EQ(Owned(Fists).Level(), 2);
    EXPECT_EQ(ui.FindAll("ComboStat").size(), 4u);

    Owned(Fists).MaxLevelAndTierCheats();
    // Enough shards for another level must not bring the button back to life.
    AddShards(Fists, 8);
    EXPECT_EQ(ui.TextOf("ComboUpgradeWindow/Upgrade"), "Max level");
    EXPECT_FALSE(ui.Get("ComboUpgradeWindow/Upgrade").Get<Button>().IsInteractable());
}

TEST_F(ComboWindowTest, JokersBecomeExactlyTheMissingShardsOrNothing)
{
    Launch("workshop");
    AddShards(Rare, 5.9);
    Player().wallet->Add(CurrencyNames::JOKER_RARE, 2);
    OpenDialog<JokerShardsWindow>(Rare);
    // With 5.9 shards the window asks for 3 whole jokers, and the player has 2.
    EXPECT_EQ(ui.TextOf("Convert/Amount"), "3");
    // Calls the handler directly, past any state of the button. With too few jokers nothing may be
    // converted, not even the two at hand.
    Service<JokerShardsWindow>::Require().OnConvert();
    EXPECT_EQ(Shards(Rare), 5.9);

    // Ten jokers less 3 leave 7, and 5.9 shards become 8.9: the fraction is kept.
    Player().wallet->Add(CurrencyNames::JOKER_RARE, 8);
    Tap("Convert");
    EXPECT_DOUBLE_EQ(Shards(Rare), 8.9);
    EXPECT_EQ(Player().wallet->Get(CurrencyNames::JOKER_RARE), 7);
    EXPECT_TRUE(ui.Shows("No place for joker shards") && ui.IsVisible("FullHint"));
    EXPECT_FALSE(ui.IsVisible("Convert") || ui.IsVisible("Jokers"));
}

} // namespace
} // namespace Vardello::UI::Combos
