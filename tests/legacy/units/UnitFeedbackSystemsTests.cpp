/*
 * Puts one feedback system at a time into a scene with plain units and checks what it does to
 * them: rim flashes, switching off out of view, regeneration, sight and quest markers. The order
 * of creation matters. The flicker system needs a frame of its own before units are set up,
 * because it hears only of those that register later, and the visibility test needs the camera's
 * bounds before it can place units against them.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/UnitFlickerSystem.h"
#include "legacy/units/systems/UnitQuestTargetMarkSystem.h"
#include "legacy/units/systems/UnitVisionsSystem.h"
#include "legacy/units/systems/UnitsRegenSystem.h"
#include "legacy/units/systems/UnitsVisibilitySystem.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec3;
using Units::Unit;

/// A unit of no particular kind.
class PlainUnit final : public Unit {};

class UnitFeedbackSystemsTest : public LegacyUnitTest {
protected:
    /// A set-up unit of the kind, with one renderer whose material has the rim colour.
    PlainUnit& SetUpUnit(const std::string& key, Vec3 position, Color rim = Engine::Colors::Black)
    {
        // Created inactive so that the character and renderer are wired before the unit becomes
        // active. Setup with the model follows only after that.
        PlainUnit& unit = MakeInactiveUnit<PlainUnit>(position, key);
        // A material of its own for each unit, so one unit's rim colour does not show on another.
        auto material = Engine::Materials::Lit();
        material->rimColor = rim;
        unit.Wire({.character = &unit.Character(),
                   .renderers = {&unit.Object().AddChild("Body").Add<Engine::MeshRenderer>(nullptr, material)}});
        unit.Object().SetActive(true);
        unit.Setup(UnitModelOf(key), nullptr);
        return unit;
    }
    static void Hit(Unit& unit) { unit.ApplyDamage(1, 0, Unit::AttackTypes::Unknown, nullptr, {}, true); }
    static Color RimOf(const Unit& unit)
    {
        // Reads the renderer's override and not the material. Without an override the result is a
        // default Color, not the material's rim colour.
        return unit.Renderers().front()->overrides.FindColor(Systems::UnitFlickerSystem::RimColor).value_or(Color{});
    }
};

TEST_F(UnitFeedbackSystemsTest, TheFlickerWatchesOnlyUnitsThatRegisterAfterItsFirstFrame)
{
    PlainUnit& early = SetUpUnit("police_fatman", {0, 0, 0});
    auto& flicker = SceneObject::Create("Flicker").Add<Systems::UnitFlickerSystem>();
    // This frame lets the system begin to listen, and it is what separates the early unit from the
    // late one.
    Step();
    PlainUnit& late = SetUpUnit("punks_girl", {2, 0, 0});

    Hit(early);
    Hit(late);
    EXPECT_EQ(flicker.ActiveFlicker(early), nullptr) << "registered before the system listened";
    EXPECT_NE(flicker.ActiveFlicker(late), nullptr);

    // Back to the pool and out again: still heard, and once.
    late.Object().SetActive(false);
    late.Object().SetActive(true);
    late.Setup(UnitModelOf("punks_girl"), nullptr);
    // Long enough for the flash of the first hit to end, so that the one found below must come
    // from the new hit.
    RunFor(1);
    Hit(late);
    EXPECT_NE(flicker.ActiveFlicker(late), nullptr);
}

TEST_F(UnitFeedbackSystemsTest, AHitFlashesTheRimInRealTimeAndASecondHitRestartsFromTheFirstColour)
{
    auto& flicker = SceneObject::Create("Flicker").Add<Systems::UnitFlickerSystem>();
    flicker.duration = 0.5f;
    flicker.color = {1, 0, 0, 1};
    Step();
    const Color original{0.2f, 0.2f, 0.2f, 1};
    PlainUnit& unit = SetUpUnit("punks_girl", {0, 0, 0}, original);
    // Slow motion must not slow the flash.
    Engine::Time::SetTimeScale(100, 0.05f);

    Hit(unit);
    // Three frames stay within the first fifth, which is 0.1 s of the 0.5 s.
    Step(3);
    EXPECT_FLOAT_EQ(RimOf(unit).r, 1) << "full colour for the first fifth";
    EXPECT_FLOAT_EQ(RimOf(unit).g, 0);
    RunFor(0.2f);
    const Color fading = RimOf(unit);
    EXPECT_GT(fading.r, original.r);
    EXPECT_LT(fading.r, 1);

    // Strikes while the rim still shows a fading red. The stored original must stay at 0.2 all the
    // same, or the flash would end on the half-faded colour and leave the unit tinted.
    Hit(unit);
    Step();
    EXPECT_FLOAT_EQ(RimOf(unit).r, 1) << "restarted from full colour";
    EXPECT_FLOAT_EQ(flicker.ActiveFlicker(unit)->OriginalRimColor().r, original.r);
    // Just past the duration of 0.5 s, counted from the second hit.
    RunFor(0.55f);
    EXPECT_EQ(flicker.ActiveFlicker(unit), nullptr);
    EXPECT_FLOAT_EQ(RimOf(unit).r, original.r) << "back to the colour read at the first hit";

    // The fade reaches exp(-5) of the difference at the end.
    EXPECT_EQ(flicker.FlashWeight(0.09f, 0.5f), 1);
    EXPECT_NEAR(flicker.FlashWeight(0.5f, 0.5f), std::exp(-5.f), 1e-6f);
    // After the first 0.1 s the weight falls as exp(-5t), with t running from 0 to 1 over the
    // remaining 0.4 s. At 0.3 s t is 0.5, hence exp(-2.5).
    EXPECT_NEAR(flicker.FlashWeight(0.3f, 0.5f), std::exp(-2.5f), 1e-6f);
}

TEST_F(UnitFeedbackSystemsTest, AUnitWithoutRenderersNeverFlashes)
{
    auto& flicker = SceneObject::Create("Flicker").Add<Systems::UnitFlickerSystem>();
    Step();
    PlainUnit& unit = SetUpUnit("punks_girl", {0, 0, 0});
    // Wiring again with the character alone takes away the renderer that SetUpUnit gave.
    unit.Wire({.character = &unit.Character()});
    Hit(unit);
    Hit(unit);
    // Two hits log twice: the first failure leaves no flicker behind that would keep the second
    // hit from trying again.
    EXPECT_EQ(CountLogged("no renderers found"), 2);
    EXPECT_EQ(flicker.ActiveFlicker(unit), nullptr);
}

TEST_F(UnitFeedbackSystemsTest, UnitsFarFromTheViewAreSwitchedOffWithAMarginAndThePlayerNever)
{
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 10, 0});
    eye.SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0)));
    auto& camera = eye.Add<Engine::Camera>();
    // Looking straight down without perspective, the view's edge lies at the same x at every
    // height.
    camera.orthographic = true;
    auto& bounds = SceneObject::Create("Bounds").Add<Systems::CameraCalcBoundsSystem>();
    Utils::Service<Systems::CameraCalcBoundsSystem>::Set(&bounds);
    SceneObject::Create("Visibility").Add<Systems::UnitsVisibilitySystem>();
    Step(3);
    // Positions below are set from the measured edge, so the test holds for whatever width the
    // view has.
    const float edge = bounds.MaxBounds().x;

    PlainUnit& player = SetUpUnit("player", {edge + 15, 0, 0});
    PlainUnit& far = SetUpUnit("punks_girl", {edge + 15, 0, 1});
    PlainUnit& between = SetUpUnit("punks_girl", {edge + 5.5f, 0, 0});
    // Stands as far out as `between` but is switched off by hand. The same distance must leave one
    // visible and the other hidden, which keeps units near the edge from flipping back and forth.
    PlainUnit& hidden = SetUpUnit("punks_girl", {edge + 5.5f, 0, 1});
    Systems::UnitsVisibilitySystem::SetUnitVisible(hidden, false);
    Step();
    EXPECT_TRUE(player.IsVisible);
    EXPECT_FALSE(far.IsVisible);
    // Passes for a unit without a model as well as for one whose model is switched off.
    EXPECT_FALSE(far.ModelRootObject() && far.ModelRootObject()->IsActiveSelf());
    EXPECT_FALSE(far.Character().IsEnabled());
    EXPECT_TRUE(between.IsVisible) << "between the two margins a unit keeps its state";
    EXPECT_FALSE(hidden.IsVisible);

    far.Object().SetPosition({edge + 5.2f, 0, 1});
    hidden.Object().SetPosition({edge + 4, 0, 1});
    Step();
    EXPECT_FALSE(far.IsVisible) << "5.2 beyond the edge is not yet within 5.1";
    EXPECT_TRUE(hidden.IsVisible);
    EXPECT_TRUE(hidden.Character().IsEnabled());
}

TEST_F(UnitFeedbackSystemsTest, RegenerationTicksManaForAllAndHealthOnlyOutsideAFightAndNeverForTheDead)
{
    auto& regen = SceneObject::Create("Regen").Add<Systems::UnitsRegenSystem>();
    regen.healthRegenIntervalSeconds = 1;
    regen.manaRegenIntervalSeconds = 0.5f;
    PlainUnit& fighter = SetUpUnit("punks_girl", {0, 0, 0});
    PlainUnit& resting = SetUpUnit("punks_girl", {3, 0, 0});
    PlainUnit& dead = SetUpUnit("punks_girl", {6, 0, 0});
    // Having a primary target is what makes this unit count as fighting.
    fighter.Character().Combat().Targets().SetPrimary(&resting.Object());
    Seed("punks_girl", Stats::StatParameters::HealthRegen, 2);
    Seed("punks_girl", Stats::StatParameters::ManaRegen, 1);
    Step();
    for (PlainUnit* unit : {&fighter, &resting, &dead}) {
        // Low values leave room for the ticks to show before the maximum is reached.
        unit->SetHealth(1);
        unit->SetMana(0);
    }
    dead.Character().SetDead(true);
    // A health tick brings the regeneration plus stamina, a mana tick the regeneration plus
    // intelligence. Both are read from the unit, as the configuration may add to the seeded 2 and
    // 1.
    const double perHealthTick = resting.parameters.healthRegen + resting.parameters.stamina;
    const double perManaTick = resting.parameters.manaRegen + resting.parameters.intelligence;
    ASSERT_GE(resting.parameters.healthRegen, 2);
    ASSERT_GE(resting.parameters.manaRegen, 1);

    RunFor(0.55f);
    EXPECT_DOUBLE_EQ(fighter.Mana(), perManaTick);
    EXPECT_DOUBLE_EQ(resting.Mana(), perManaTick);
    EXPECT_DOUBLE_EQ(resting.Health(), 1) << "no health tick yet";
    // About 1.1 s in all: mana has ticked at 0.5 s and 1.0 s, health once at 1.0 s.
    RunFor(0.55f);
    EXPECT_DOUBLE_EQ(fighter.Mana(), 2 * perManaTick);
    EXPECT_DOUBLE_EQ(fighter.Health(), 1) << "fighting";
    EXPECT_DOUBLE_EQ(resting.Health(), 1 + perHealthTick);
    EXPECT_DOUBLE_EQ(dead.Health(), 1);
    EXPECT_DOUBLE_EQ(dead.Mana(), 0);

    // Half a point is missing while a tick brings at least 2, so the gain has to be cut off at the
    // maximum.
    resting.SetHealth(resting.MaxHealth() - 0.5);
    RunFor(1);
    EXPECT_DOUBLE_EQ(resting.Health(), resting.MaxHealth()) << "never past the maximum";
}

TEST_F(UnitFeedbackSystemsTest, AUnitSeesItsTargetUnlessAWallOfItsMaskStandsBetween)
{
    auto& visions = SceneObject::Create("Visions").Add<Systems::UnitVisionsSystem>();
    const int walls = Engine::Layers::Named("Walls");
    // This mask decides what hides the player from enemies, not what the player can see.
    visions.playerBlockingVisibilityLayerMask = Engine::Layers::Bit(walls);
    PlainUnit& enemy = SetUpUnit("punks_girl", {0, 1, -5});
    PlainUnit& player = SetUpUnit("player", {0, 1, 5});
    // The flag tells the system which of its two masks applies to a unit's sight.
    player.Character().SetPlayer(true);
    PlainUnit& idle = SetUpUnit("punks_girl", {5, 1, 0});
    enemy.Character().Combat().Targets().SetPrimary(&player.Object());
    player.Character().Combat().Targets().SetPrimary(&enemy.Object());
    Step(2);
    EXPECT_TRUE(enemy.IsTargetVisible);
    EXPECT_TRUE(player.IsTargetVisible);
    EXPECT_FALSE(idle.IsTargetVisible) << "no target";

    SceneObject& wall = SceneObject::Create("Wall");
    // Both units stand at x = 0 and height 1, at z = -5 and z = 5, so a wall centred here crosses
    // the line between them.
    wall.SetPosition({0, 1, 0});
    wall.SetLayer(walls);
    wall.Add<Engine::BoxCollider>(Vec3(6, 2, 0.5f)).isStatic = true;
    Step(2);
    EXPECT_FALSE(enemy.IsTargetVisible);
    EXPECT_TRUE(player.IsTargetVisible) << "the player's sight has a mask of its own, empty here";
}

TEST_F(UnitFeedbackSystemsTest, AMarkerHangsOverEachUnitThatAQuestWantsOneAFrame)
{
    Engine::Template marker("Marker", [](SceneObject& object) { object.AddChild("Arrow"); });
    auto& marks = SceneObject::Create("Marks").Add<Systems::UnitQuestTargetMarkSystem>();
    marks.questUnitMarkerTemplate = marker;
    marks.yPositionOffset = 3;
    PlainUnit& first = SetUpUnit("punks_girl", {0, 0, 0});
    PlainUnit& second = SetUpUnit("punks_girl", {4, 0, 0});
    PlainUnit& other = SetUpUnit("police_fatman", {8, 0, 0});
    Step();
    EXPECT_FALSE(first.QuestMarker);

    // The counter sits on the model that both punks share, so raising it makes both wanted at
    // once, while the policeman's model is untouched.
    UnitModelOf("punks_girl")->QuestTargetCounter = 1;
    Step();
    ASSERT_TRUE(first.QuestMarker);
    EXPECT_FALSE(second.QuestMarker) << "one marker a frame";
    EXPECT_EQ(first.QuestMarker->Position(), Vec3(0, 3, 0));
    // As a child of the unit, the marker moves along with it.
    EXPECT_EQ(first.QuestMarker->Parent(), &first.Object());
    Step();
    EXPECT_TRUE(second.QuestMarker);
    EXPECT_FALSE(other.QuestMarker);

    UnitModelOf("punks_girl")->QuestTargetCounter = 0;
    // Markers are hung one a frame, but a single frame takes both away.
    Step();
    EXPECT_FALSE(first.QuestMarker);
    EXPECT_FALSE(second.QuestMarker);
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
