/*
 * Checks the older main HUD against the models behind it: combo slots, the stats sheet with its
 * breakdown, and the shield charges. The fixture wires a house, the windows and a player, then
 * activates them in that order, so the HUD is running when the player arrives. Tests change a
 * model or tap a button and read the views, often without a step in between, because the views
 * react to the change itself. Slot views and charge indicators come from pools, so a view taken
 * earlier may be inactive later yet still readable.
 */
#include "content/legacy/ui/LegacyMainWindowLayout.h"
#include "engine/character/CharacterCombat.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scripting/TestNodes.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/shield/ShieldModel.h"
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/stats/StatDetailsWindow.h"
#include "legacy/ui/stats/UnitStatsWindow.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/Player.h"
#include "legacy/units/PlayerHouse.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStates.h"

#include <fmt/format.h>

namespace Content::Scripts::UI::New {
namespace {

using Combos::ComboSlotEmptyView;
using Combos::ComboSlotView;
using DataModels::ComboModel;
using DataModels::ComboSlotsModel;
using DataModels::CombosModel;
using Units::Player;

/// A unit of no particular kind, to stand beside the player as his target.
class Dummy final : public Units::Unit {};

/// The HUD as the older scene lays it out, over a fresh player at his house, who starts with one combo on slot A.
class MainWindowTest : public DataModels::Testing::LegacyUnitTest {
protected:
    MainWindowTest()
    {
        Engine::SceneObject& house = Engine::SceneObject::CreateInactive("House");
        // The house needs a trigger, but these tests need nothing from it: its instruction list is
        // empty and its event is not raised by them.
        const Engine::Scripting::InstructionList none(
            std::vector<std::shared_ptr<const Engine::Scripting::Instruction>>{});
        house.Add<Utils::PlayerHouse>().trigger = &house.Add<Engine::Scripting::Trigger>(
            std::make_shared<::Testing::Scripting::SignalEvent>(never, "never"), none);
        house.SetActive(true);
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {window, stats, details};
        // The HUD starts before the player is activated below, so it has to pick him up when he
        // appears.
        scene.SetActive(true);
        player.Character().SetPlayer(true);
        player.Object().SetActive(true);
        Step();
    }

    ComboSlotsModel& Slots() const { return Model<ComboSlotsModel>(); }
    std::shared_ptr<ComboModel> Equip(const std::string& kind)
    {
        // The id comes from the number of combos owned: beside the one he starts with, the first
        // is "extra-1" and the next "extra-2". Ids stay distinct as long as each new combo joins
        // that collection.
        auto combo =
            Model<CombosModel>().CreateCombo(fmt::format("extra-{}", player.ComboOwner().Combos().size()), kind, false);
        // The result is not checked here, so a test that depends on the slot has to look at the
        // slot itself.
        combo->Ownership().TryEquip(player.ComboOwner());
        return combo;
    }
    /// A dummy of the kind right beside the player, as his target.
    Dummy& Target(const std::string& kind)
    {
        Dummy& dummy = MakeUnit<Dummy>(player.Position() + Engine::Vec3(0, 0, 1), "Dummy");
        dummy.Setup(UnitModelOf(kind), nullptr);
        // The dummy is made a candidate first and then the primary target, so the choice is fixed
        // and does not hang on how the player would pick.
        player.Character().Combat().Targets().AddCandidate(dummy.Object());
        player.Character().Combat().Targets().SetPrimary(&dummy.Object());
        return dummy;
    }

    Engine::Event<> never;
    Engine::SceneObject& scene = Engine::SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    MainWindow& window = Vardello::Content::Legacy::AddLegacyMainWindow(scene);
    Stats::UnitStatsWindow& stats = Vardello::Content::Legacy::AddLegacyUnitStatsWindow(scene);
    Stats::StatDetailsWindow& details = Vardello::Content::Legacy::AddLegacyStatDetailsWindow(scene);
    Player& player = MakeInactiveUnit<Player>({-2, 0, 2}, "Player");
};

TEST_F(MainWindowTest, EachSlotShowsTheViewOfWhatItHolds)
{
    // The cast gives null both for another kind of view and for no view at all, so a slot left
    // unbound fails here too.
    EXPECT_NE(dynamic_cast<ComboSlotView*>(window.SlotViewAt(0)), nullptr) << "the first session's combo sits on A";
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_NE(dynamic_cast<ComboSlotEmptyView*>(window.SlotViewAt(slot)), nullptr) << slot;
    EXPECT_EQ(window.questsLabel->GetText(), "Quests");
    EXPECT_EQ(window.inventoryLabel->GetText(), "Inventory");
}

TEST_F(MainWindowTest, TappingAFilledSlotMakesThePlayerAttackWithItsCombo)
{
    Target("punks_girl");
    // Mana is taken out of the picture, so a combo's cost cannot be what keeps the button from
    // working.
    player.ComboOwner().SetIsFreeManaCost(true);
    const auto combo = Slots().SlotA().Combo();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(dynamic_cast<ComboSlotView&>(*window.SlotViewAt(0)).button->IsInteractable());

    ui.Tap(dynamic_cast<ComboSlotView&>(*window.SlotViewAt(0)).button->Object());
    // Asks for "not idle" and not for the attack state, which may already have ended within the
    // tap's frames.
    EXPECT_FALSE(player.StateIs(States::UnitStates::Idle())) << "the attack ran, or what it handed over to";
}

TEST_F(MainWindowTest, EveryComboOnAnySlotAttacksThroughItsOwnButton)
{
    // B, C and D are filled in turn; the empty ones cannot be pressed at all.
    for (const char* kind : {"combo_armL", "combo_armR", "combo_long_full"})
        Equip(kind);
    Step();
    Target("punks_girl");
    player.ComboOwner().SetIsFreeManaCost(true);
    const auto resting = Slots().SlotC().Combo();
    // One slot rests at a third of its cooldown, so that the screenshots show a running counter
    // beside the ready slots.
    resting->SetCooldownTimer(resting->MaxCooldown() / 3);
    for (Engine::Vec2i size : {Engine::Vec2i(540, 960), Engine::Vec2i(1080, 2400)}) {
        Engine::Screen::SetSize(size);
        RunFor(0.2f);
        Screenshot(size.x == 540 ? "legacy_hud_540" : "legacy_hud_1080");
    }
    // Needed before the loop: slot C would otherwise still be cooling down and fail its check at
    // index 2.
    resting->SetCooldownTimer(0);
    for (int index = 0; index < 4; ++index) {
        auto* view = dynamic_cast<ComboSlotView*>(window.SlotViewAt(index));
        ASSERT_NE(view, nullptr) << index;
        ASSERT_TRUE(view->button->IsInteractable()) << index;
        // Back to idle before each tap. Without this the state left by the previous slot's attack
        // would satisfy the check for the next slot, even if its button did nothing.
        player.ForceChangeState(States::UnitStates::Idle(), std::make_shared<States::StateVariants::IdleStateData>());
        ui.Tap(view->button->Object());
        EXPECT_FALSE(player.StateIs(States::UnitStates::Idle())) << index;
    }
}

TEST_F(MainWindowTest, ClosingStopsTheButtonsAndGivesEveryViewBack)
{
    window.Close();
    // The actions live in the slot models, not in the views, so closing has to clear them there or
    // a slot could still be triggered with the window shut.
    for (auto* slot : {&Slots().SlotA(), &Slots().SlotB(), &Slots().SlotC(), &Slots().SlotD()})
        EXPECT_EQ(slot->OnNotEmptySlotClick(), nullptr);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(window.SlotViewAt(slot), nullptr) << slot;

    window.Open();
    EXPECT_NE(Slots().SlotA().OnNotEmptySlotClick(), nullptr) << "opening again rebuilds the actions";
    EXPECT_NE(dynamic_cast<ComboSlotView*>(window.SlotViewAt(0)), nullptr);
}

TEST_F(MainWindowTest, ASlotThatEmptiesWhileOpenSwapsToTheEmptyView)
{
    // This reference stays usable after the swap because the pool deactivates the view and does
    // not destroy it.
    ComboSlotView& filled = dynamic_cast<ComboSlotView&>(*window.SlotViewAt(0));
    // A second filled view on the same slot, which nothing swaps out: its reactions hear the slot empty.
    auto& bystander = Vardello::Content::Legacy::LegacyComboSlotViewTemplate().Instantiate(&scene).Get<ComboSlotView>();
    bystander.UpdateData(filled.Data());
    const auto combo = Slots().SlotA().Combo();

    // The swap happens within this call; no step is run before the new view is read.
    combo->SetIsEquipped(false);
    auto* empty = dynamic_cast<ComboSlotEmptyView*>(window.SlotViewAt(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(filled.Object().IsActiveSelf()) << "the filled view went back to the pool";
    EXPECT_FALSE(bystander.button->IsInteractable()) << "nothing to attack with";
    // The new view gets its size from the layout, which needs a step to run.
    Step();
    EXPECT_EQ(empty->Object().Get<Engine::RectTransform>().Size(), window.aSlotRoot->Size())
        << "the socket fills its slot";

    // The local pointer kept the combo alive while it was off the slot, so the same one can go
    // back to A.
    combo->SetIsEquipped(true);
    EXPECT_NE(dynamic_cast<ComboSlotView*>(window.SlotViewAt(0)), nullptr);
}

/// A filled view's face: its counter, overlay, block and whether it can be pressed.
TEST_F(MainWindowTest, TheFilledViewFollowsItsCombosCooldownAndTarget)
{
    ComboSlotView& view = dynamic_cast<ComboSlotView&>(*window.SlotViewAt(0));
    const auto combo = Slots().SlotA().Combo();
    const float max = combo->MaxCooldown();
    // The cases below go up to 3.5 seconds, so the full cooldown has to be longer for them to be
    // valid timer values.
    ASSERT_GT(max, 4);
    struct Case {
        float seconds;
        const char* shown;
    };
    // Halves go to the even number: 2.5 shows "2" and 3.5 shows "4". Rounding up would show "3"
    // for the first, cutting off would show "3" for the second, so the two cases together pin the
    // rule.
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{0, "0"}}) {
        combo->SetCooldownTimer(c.seconds);
        EXPECT_EQ(view.cooldown->GetText(), c.shown) << c.seconds;
        EXPECT_EQ(view.cooldownFill->Object().IsActiveSelf(), c.seconds > 0) << c.seconds;
    }
    combo->SetCooldownTimer(max / 2);
    // The overlay shows the share of the cooldown still left: max / 2 out of max is 0.5.
    EXPECT_FLOAT_EQ(view.cooldownFill->FillAmount(), 0.5f);
    EXPECT_FALSE(view.button->IsInteractable()) << "in cooldown";
    combo->SetCooldownTimer(0);
    EXPECT_TRUE(view.button->IsInteractable());

    // The cooldown is back at 0 here, so the invalid target alone is what blocks the button.
    combo->SetIsOwnerTargetValidForCombo(false);
    EXPECT_TRUE(view.invalidTargetBlock->Object().IsActiveSelf());
    EXPECT_FALSE(view.button->IsInteractable());
}

TEST_F(MainWindowTest, ADefendComboIsNeverPressable)
{
    const auto defend = Equip("combo_legL");
    // Slot A is taken by the starting combo, so the new one lands on B, which is view 1 below.
    ASSERT_EQ(Slots().SlotB().Combo(), defend);
    const auto& view = dynamic_cast<ComboSlotView&>(*window.SlotViewAt(1));
    // The target is fine and no cooldown was set, so the refusal comes from the kind of combo.
    EXPECT_TRUE(defend->IsOwnerTargetValidForCombo());
    EXPECT_FALSE(view.button->IsInteractable());
    Step();
    // Its button says why it takes no press; an attack's button says nothing of the kind.
    const auto counterMark = [](const ComboSlotView& shown) {
        // A missing mark and a hidden one both give an empty string, so a view may do either to
        // show that it has none.
        const Engine::SceneObject* mark = shown.Object().FindDescendant("Counter");
        return mark && mark->IsActiveInHierarchy() ? mark->Get<Engine::Text>().GetText() : std::string();
    };
    EXPECT_EQ(counterMark(view), "Counter");
    EXPECT_EQ(counterMark(dynamic_cast<ComboSlotView&>(*window.SlotViewAt(0))), "");
}

TEST_F(MainWindowTest, AnEmptySlotIsPressableOnlyWithAClickActionSetBeforeBinding)
{
    auto& empty = dynamic_cast<ComboSlotEmptyView&>(*window.SlotViewAt(1));
    EXPECT_FALSE(empty.button->IsInteractable());
    std::vector<Melee::MeleeKey> clicked;
    empty.SetClickAction([&clicked](Melee::MeleeKey key) { clicked.push_back(key); });
    EXPECT_FALSE(empty.button->IsInteractable()) << "until the next binding";
    // Binding the same data again is enough: the view decides whether it can be pressed while it
    // binds, and by now it has an action.
    empty.UpdateData(empty.Data());
    ui.Tap(empty.button->Object());
    // Comparing the whole list checks both the key that was passed and that one tap gave one call.
    EXPECT_EQ(clicked, std::vector<Melee::MeleeKey>{Slots().SlotB().SlotType()});
}

TEST_F(MainWindowTest, TheStatsButtonListsThePlayersStatsInEffectAndFollowsThem)
{
    using Scripts::Stats::StatParameters;
    auto& kind = *UnitModelOf("player");
    // Gives the stat a value of exactly 0, so the sheet has something to leave out.
    Seed("player", StatParameters::Agility, 0);
    ui.Tap("LegacyMainWindow/Stats");
    ASSERT_TRUE(stats.Object().Get<Engine::CanvasGroup>().interactable);
    EXPECT_EQ(stats.Unit.Get(), &player);

    std::vector<std::string> expected;
    // Builds the expected rows from the model by the sheet's rule: the stat has a modifier and its
    // value is above 0. The order is that of the view wrappers, and the later comparison checks it
    // too.
    for (const auto& wrapper : kind.Stats().ViewStatWrappers())
        if (kind.Stats().HasAnyModifier(wrapper.Parameter) && kind.Stats().GetValue(wrapper.Parameter) > 0)
            expected.push_back(Utils::LocalizationUtils::Localize(
                "STAT_" + Scripts::Stats::StatParametersUtils::GetName(wrapper.Parameter)));
    // Reads the rows afresh at each call, since the sheet may rebuild them when a stat changes.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const Stats::UnitStatView* row : stats.Rows())
            shown.push_back(row->statName->GetText());
        return shown;
    };
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(names(), expected) << "a stat of 0 is left out";

    // Going from 0 to 4 crosses the rule's limit, so exactly one row is added while the sheet
    // stays open.
    Seed("player", StatParameters::Agility, 4);
    EXPECT_EQ(names().size(), expected.size() + 1) << "the open sheet follows the stats";
    for (Engine::Vec2i size : {Engine::Vec2i(540, 960), Engine::Vec2i(1080, 2400)}) {
        Engine::Screen::SetSize(size);
        RunFor(0.3f);
        Screenshot(size.x == 540 ? "legacy_unit_stats_540" : "legacy_unit_stats_1080");
    }

    // A row's button opens the breakdown of its stat over the sheet, and its close goes back to the sheet.
    ui.Tap(stats.Rows().front()->detailsBtn->Object());
    ASSERT_TRUE(details.Object().Get<Engine::CanvasGroup>().interactable);
    // The expected list dates from before Agility was raised, so this relies on the new row not
    // being the first.
    EXPECT_EQ(ui.TextOf("LegacyStatDetailsWindow/TitlePlate/Title"), expected.front());
    EXPECT_FALSE(details.Rows().empty());
    for (Engine::Vec2i size : {Engine::Vec2i(540, 960), Engine::Vec2i(1080, 2400)}) {
        Engine::Screen::SetSize(size);
        RunFor(0.3f);
        Screenshot(size.x == 540 ? "legacy_stat_details_540" : "legacy_stat_details_1080");
    }
    ui.Tap("LegacyStatDetailsWindow/Close");
    EXPECT_TRUE(details.Rows().empty());
    ui.Tap("LegacyUnitStatsWindow/Close");
    EXPECT_TRUE(stats.Rows().empty());
}

TEST_F(MainWindowTest, TheShieldButtonShowsOneIndicatorPerChargeAndIsPressableWhileOneIsReady)
{
    auto& shield = Model<DataModels::ShieldModel>();
    ASSERT_EQ(shield.Charges().size(), 3u);
    EXPECT_EQ(window.ShieldChargeViews().size(), 3u);
    for (const auto& charge : shield.Charges())
        charge->SetCooldownTimer(shield.ChargeCooldown());
    EXPECT_FALSE(window.shieldBtn->IsInteractable()) << "every charge cools down";
    // The middle charge is chosen, so a button that looked at the first or the last charge alone
    // would fail.
    shield.Charges()[1]->SetCooldownTimer(0);
    EXPECT_TRUE(window.shieldBtn->IsInteractable()) << "one is ready";

    // A copy, because the window's own list shrinks below and the indicators it gives back could
    // no longer be reached through it.
    const std::vector<Engine::Ref<Shield::ShieldChargeView>> three = window.ShieldChargeViews();
    Engine::LifetimeController fewer;
    // The modifier takes the number of charges from 3 to 3 - 2 = 1. The window has to drop two
    // indicators at once and keep the first.
    shield.Stats().RegisterAdditiveValue(fewer.GetLifetime(), Scripts::Stats::StatParameters::ShieldCharges, -2, {});
    ASSERT_EQ(window.ShieldChargeViews().size(), 1u);
    EXPECT_TRUE(three[0]->Object().IsActiveSelf());
    EXPECT_FALSE(three[1]->Object().IsActiveSelf() || three[2]->Object().IsActiveSelf()) << "back in the pool";
    window.Close();
    EXPECT_TRUE(window.ShieldChargeViews().empty()) << "closing gives the indicators back";
}

} // namespace
} // namespace Content::Scripts::UI::New
