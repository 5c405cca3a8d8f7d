#include "content/legacy/ui/LegacyMainWindowLayout.h"
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/core/MathExtension.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/world/WorldLabelStage.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/Player.h"
#include "legacy/units/signs/Bounce.h"

namespace Content::Scripts::UI::New::Unit {
namespace {

using namespace Engine;

/// A unit of no particular kind.
class Dummy final : public Units::Unit {};

/// The bars over the older units as the scene lays them out, under the main camera.
class HealthBarTest : public DataModels::Testing::LegacyUnitTest {
protected:
    HealthBarTest()
    {
        Testing::AddMainCamera(scene);
        window.Object().Add<Helpers::New::MainCanvas>();
        controller.windows = {window};
        scene.SetActive(true);
        Step();
    }

    Dummy& Spawn(Vec3 position, std::string name)
    {
        Dummy& unit = MakeUnit<Dummy>(position, std::move(name));
        unit.Setup(UnitModelOf("punks_girl"), nullptr);
        unit.IsVisible = true;
        return unit;
    }
    Units::Player& SpawnPlayer(Vec3 position)
    {
        // The player walks where he is placed, so his saved spot is where he starts.
        Model<DataModels::UnitsModel>().SetPlayerPosition(position);
        auto& player = MakeInactiveUnit<Units::Player>(position, "Player");
        player.Character().SetPlayer(true);
        player.Object().SetActive(true);
        player.IsVisible = true;
        return player;
    }
    const WorldUIUnitHealthBarView& BarOf(std::size_t index) const { return *window.Views().at(index); }
    const WorldUIUnitHealthBarView& BarOf(const Units::Unit& unit) const { return *window.ViewOf(unit); }
    /// Where the unit's bar stands when nothing moves it: over the unit's place of this frame.
    Vec2 OverHead(const Units::Unit& unit) const
    {
        return Projected(BarOf(unit).Data()->Position.Value() + BarOf(unit).Offset());
    }
    Rect Placed(const WorldUIUnitHealthBarView& bar) const { return bar.Rt().BoundsWithChildren(window.Object()); }
    Vec2 Projected(Vec3 point) const
    {
        return Testing::OnCanvas(*Camera::Main(), window.Object().Get<RectTransform>().Size(), point);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    WorldUnitHealthBarWindow& window = Vardello::Content::Legacy::AddLegacyHealthBarWindow(scene);
};

TEST_F(HealthBarTest, EachRegisteredUnitCarriesOneBarThatFollowsItsHealthAndPlace)
{
    Dummy& first = Spawn({-1, 0, 0}, "First");
    window.CreateView(first);
    Step();
    ASSERT_EQ(window.Views().size(), 1u) << "registering twice gives one bar";

    const double max = first.MaxHealth();
    ASSERT_EQ(max, 10) << "the cases below are written for a unit of 10 points";
    first.SetHealth(7.5);
    Step();
    EXPECT_FLOAT_EQ(BarOf(0).healthFill->FillAmount(), 0.75f);
    // Points are whole: what is left rounds up, so a unit that still stands never reads 0.
    for (const auto& [health, text] : {std::pair{7.0, "7 / 10"}, {6.05, "7 / 10"}, {0.2, "1 / 10"}}) {
        first.SetHealth(health);
        Step();
        EXPECT_EQ(BarOf(0).health->GetText(), text) << health;
    }
    EXPECT_TRUE(BarOf(0).content->Object().IsActiveSelf());

    for (Vec3 point : {Vec3{1, 0, 0}, Vec3{-3, 0, 20}}) {
        first.Object().SetPosition(point);
        Step();
        // Where the unit stands once the frame has moved it, not where it was set down.
        const Vec3 stands = first.Object().Position();
        EXPECT_NEAR(Length(BarOf(0).Rt().AnchoredPosition() - Projected(stands + BarOf(0).Offset())), 0, 0.01f);
    }

    first.Object().SetPosition({0, 0, 2});
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        Step(2);
        Screenshot(size.x == 540 ? "legacy_health_bar_540" : "legacy_health_bar_1080");
    }
    first.IsVisible = false;
    Step();
    EXPECT_FALSE(BarOf(0).content->Object().IsActiveSelf()) << "hidden with its unit";
}

// In a crowd the bars stack by their units instead of hiding each other: the player's stays over his head, a unit in
// front of him has its bar just below his and one behind him just above, and none goes farther from its unit than
// about its own height up or down and half its width across, where the player can still tell whose it is. A hidden
// bar takes no room.
TEST_F(HealthBarTest, TheBarsOfACrowdStackClearOfEachOtherAndThePlayersKeepsItsPlace)
{
    // Raised and looking down, as the game's camera does, so that who stands further shows higher.
    SceneObject& eye = Camera::Main()->Object();
    eye.SetPosition({0, 8, -9});
    eye.SetRotation(LookRotation(-eye.Position()));
    Units::Player& player = SpawnPlayer({0, 0, 0});
    Dummy& inFront = Spawn({0.3f, 0, -0.6f}, "InFront");
    Dummy& behind = Spawn({-0.2f, 0, 0.5f}, "Behind");
    Dummy& further = Spawn({0.25f, 0, 0.9f}, "Further");
    Dummy& furthest = Spawn({-0.1f, 0, 1.3f}, "Furthest");
    Dummy& hidden = Spawn({0, 0, 0.2f}, "Hidden");
    hidden.IsVisible = false;
    Step(2);
    ASSERT_EQ(window.Views().size(), 6u);

    EXPECT_NEAR(Length(BarOf(player).Rt().AnchoredPosition() - OverHead(player)), 0, 0.01f);
    const Units::Unit* shown[] = {&player, &inFront, &behind, &further, &furthest};
    EXPECT_FALSE(Placed(BarOf(inFront)).Overlaps(Placed(BarOf(player))));
    EXPECT_FALSE(Placed(BarOf(behind)).Overlaps(Placed(BarOf(player))));
    EXPECT_LE(Placed(BarOf(inFront)).Max().y, Placed(BarOf(player)).Min().y) << "the shorter way: down";
    EXPECT_GE(Placed(BarOf(behind)).Min().y, Placed(BarOf(player)).Max().y);
    const Rect bar = Placed(BarOf(player));
    for (const Units::Unit* one : shown) {
        const Vec2 drift = BarOf(*one).Rt().AnchoredPosition() - OverHead(*one);
        EXPECT_LE(std::abs(drift.x), (bar.width + bar.height) / 2 + 0.5f) << one->Object().Name();
        EXPECT_LE(std::abs(drift.y), bar.height + 10.5f) << one->Object().Name();
    }
    EXPECT_EQ(BarOf(player).Rt().Object().SiblingIndex() + 1,
              static_cast<int>(BarOf(player).Rt().Object().Parent()->Children().size()))
        << "the player's bar lies on top";

    // Spread out, each bar stands over its own unit again; one that would show only in part at the screen's edge comes
    // wholly onto it.
    const float spread[] = {-4, -2, 2, 4};
    Dummy* dummies[] = {&inFront, &behind, &further, &furthest};
    for (int index = 0; index < 4; ++index)
        dummies[index]->Object().SetPosition({spread[index], 0, 0});
    Step();
    const Rect screen = window.Object().Get<RectTransform>().LocalRect();
    for (const Units::Unit* one : shown) {
        const Rect placed = Placed(BarOf(*one));
        EXPECT_TRUE(screen.Contains(placed.Min()) && screen.Contains(placed.Max())) << one->Object().Name();
        if (one != &inFront && one != &furthest) {
            EXPECT_NEAR(Length(BarOf(*one).Rt().AnchoredPosition() - OverHead(*one)), 0, 0.01f) << one->Object().Name();
        }
    }
}

// A crowd too dense for every bar to stand by its unit: the player's bar keeps its place, the bars that find no room
// by their units give way at once rather than lie on the others, and they come back once the crowd spreads out.
TEST_F(HealthBarTest, InACrowdTooDenseToStackTheBarsWithoutRoomGiveWayAndComeBackOnceItSpreads)
{
    SceneObject& eye = Camera::Main()->Object();
    eye.SetPosition({0, 8, -9});
    eye.SetRotation(LookRotation(-eye.Position()));
    Units::Player& player = SpawnPlayer({0, 0, 0});
    std::vector<Dummy*> crowd;
    for (int i = 0; i < 6; ++i)
        crowd.push_back(&Spawn({0.05f * static_cast<float>(i), 0, 0.3f + 0.05f * static_cast<float>(i)},
                               fmt::format("Crowd{}", i)));
    Step();
    const auto shown = [&] {
        std::vector<const WorldUIUnitHealthBarView*> bars{&BarOf(player)};
        for (const Dummy* one : crowd)
            if (BarOf(*one).Shows())
                bars.push_back(&BarOf(*one));
        return bars;
    };
    ASSERT_TRUE(BarOf(player).Shows());
    EXPECT_NEAR(Length(BarOf(player).Rt().AnchoredPosition() - OverHead(player)), 0, 0.01f);
    const auto bars = shown();
    EXPECT_GE(bars.size(), 2u) << "the nearest stack by the player's";
    EXPECT_LT(bars.size(), crowd.size() + 1) << "some give way";
    for (std::size_t a = 0; a < bars.size(); ++a)
        for (std::size_t b = a + 1; b < bars.size(); ++b)
            EXPECT_FALSE(Placed(*bars[a]).Overlaps(Placed(*bars[b]))) << a << " on " << b;
    for (const Dummy* one : crowd)
        if (!BarOf(*one).Shows()) {
            EXPECT_LE(BarOf(*one).content->Object().Get<CanvasGroup>().Alpha(), 0.3f) << "gone at once";
        }

    for (std::size_t i = 0; i < crowd.size(); ++i)
        crowd[i]->Object().SetPosition({-2.5f + static_cast<float>(i), 0, i % 2 ? 1.5f : 3.5f});
    Step(20);
    EXPECT_EQ(shown().size(), crowd.size() + 1) << "spread out, every bar shows again";
}

// A quest target's bouncing marker stands over its bar. In a crowd it goes where its bar is stacked, just over it and
// clear of every other bar; spread out it is back at the place its system gave it, but for the room over its bar, and
// switched off, exactly there.
TEST_F(HealthBarTest, AQuestTargetsMarkerStandsOverItsStackedBarClearOfTheOthers)
{
    SceneObject& eye = Camera::Main()->Object();
    eye.SetPosition({0, 8, -9});
    eye.SetRotation(LookRotation(-eye.Position()));
    Units::Player& player = SpawnPlayer({0, 0, 0});
    Dummy& target = Spawn({-0.2f, 0, 0.5f}, "Target");
    Dummy& further = Spawn({0.25f, 0, 0.9f}, "Further");
    SceneObject& marker = target.Object().AddChild("Marker", {0, 2.7f, 0});
    marker.Add<Signs::QuestUnitMarker>();
    SceneObject& glyph = marker.AddChild("Glyph");
    glyph.Add<MeshRenderer>(MeshBuilder().Box({0, 0.22f, 0}, {0.54f, 0.44f, 0.05f}).Build());
    target.QuestMarker = marker;
    const auto markerBox = [&] {
        const Bounds bounds = glyph.Get<MeshRenderer>().WorldBounds();
        return Rect::FromMinMax(Projected(bounds.Min()), Projected(bounds.Max()));
    };

    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Rect mark = markerBox(), own = Placed(BarOf(target));
        for (const Units::Unit* other : std::initializer_list<const Units::Unit*>{&player, &further})
            EXPECT_FALSE(mark.Overlaps(Placed(BarOf(*other)))) << other->Object().Name() << " at " << frame;
        EXPECT_GE(mark.Min().y, own.Max().y) << frame;
        EXPECT_LT(mark.Min().y, own.Max().y + 2 * own.height) << "just over its bar, at " << frame;
    }
    ASSERT_GT(Length(BarOf(target).Rt().AnchoredPosition() - OverHead(target)), 1) << "the target's bar is stacked";
    EXPECT_GT(Length(glyph.LocalPosition()), 0.05f) << "and the marker with it";

    for (Dummy* dummy : {&target, &further})
        dummy->Object().SetPosition({dummy == &target ? -2.f : 2.f, 0, 0});
    Step();
    EXPECT_LT(Length(glyph.LocalPosition()), 0.05f) << "spread out, at its place but for the room over its bar";
    further.Object().SetPosition({0.25f, 0, 0.9f});
    target.Object().SetPosition({-0.2f, 0, 0.5f});
    Step();
    marker.SetActive(false);
    EXPECT_EQ(glyph.LocalPosition(), Vec3(0)) << "switched off, at its place";
}

// A bar floats over the head of whoever carries it: over a heavy twice as tall as a fighter it rises with his height
// rather than standing on his chest.
TEST_F(HealthBarTest, TheBarOverATallUnitRisesClearOfItsHead)
{
    Dummy& fighter = Spawn({-1.5f, 0, 0}, "Fighter");
    Dummy& heavy = Spawn({1.5f, 0, 0}, "Heavy");
    heavy.Object().Get<CapsuleCollider>().height = 4;
    Step(2);
    const float offset = BarOf(fighter).Offset().y;
    ASSERT_GE(offset, fighter.Object().Get<CapsuleCollider>().height) << "the offset is set for a fighter's height";
    EXPECT_NEAR(Length(BarOf(fighter).Rt().AnchoredPosition() - OverHead(fighter)), 0, 0.01f);
    const Vec3 heavyHead = BarOf(heavy).Data()->Position.Value() + Vec3(0, 4, 0);
    EXPECT_GT(BarOf(heavy).Rt().AnchoredPosition().y, Projected(heavyHead).y) << "above the head, not on the chest";
    EXPECT_LT(BarOf(heavy).Rt().AnchoredPosition().y, Projected(heavyHead + Vec3(0, 1, 0)).y) << "and just above";
}

TEST_F(HealthBarTest, AUnitThatDiesLosesItsBarInTheSameFrameAndTheOthersMoveUp)
{
    Dummy& first = Spawn({-1, 0, 0}, "First");
    Dummy& second = Spawn({1, 0, 0}, "Second");
    Step();
    ASSERT_EQ(window.ElementsData().size(), 2u);
    first.Character().SetDead(true);
    Step();
    ASSERT_EQ(window.ElementsData().size(), 1u);
    EXPECT_EQ(window.ElementsData()[0]->Position.Value(), second.Object().Position());

    Utils::CharacterUnitCache::Cache().Unregister(Ref<Character>(&second.Character()));
    Step();
    EXPECT_TRUE(window.ElementsData().empty()) << "leaving the registry drops the bar";
}

TEST_F(HealthBarTest, TheDeveloperLinesShowOnlyWhileTheirPropertyIsOn)
{
    Dummy& unit = Spawn({0, 0, 0}, "Unit");
    Step();
    EXPECT_EQ(BarOf(0).debugInfo->GetText(), "");

    Model<DataModels::GamePropertiesModel>().Data().SetBool(
        Utils::CoreConstants::GameProperties::Booleans::DrawUnitDebugStates, true);
    unit.CrowdPriority = 1.25f;
    unit.AlertDelayBeforeAttack = 0.5f;
    Step();
    // No state yet, so the text starts with the line break; a ready combo reads "Available".
    EXPECT_EQ(BarOf(0).debugInfo->GetText(),
              fmt::format("\n{} | 220\n1.25 | False\n0.5", "340282346638528859811704183484516925440"))
        << "without combos the nearest cooldown is the largest float";
    Model<DataModels::CombosModel>()
        .CreateCombo("ready", "combo_long_full", false)
        ->Ownership()
        .TryEquip(unit.ComboOwner());
    Step();
    EXPECT_EQ(BarOf(0).debugInfo->GetText(), "\nAvailable | 220\n1.25 | False\n0.5");
}

} // namespace
} // namespace Content::Scripts::UI::New::Unit
