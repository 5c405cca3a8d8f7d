/*
 * Exercises the systems that run over a town: interaction offers, unit visibility, target outline,
 * healing, the arrows to quests and stations, lamps and map icons. Tests build a town from JSON or
 * place scene objects by hand, let frames pass with Step or RunFor, and read what the systems left
 * in the scene or expose through their services. The waits are part of the checks, since several
 * of them pin down delays, fade speeds or what must not have happened yet.
 */
#include "economy/slot_trainer/SlotTrainerPointer.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/FloatingNumber.h"
#include "support/game/WorldTest.h"
#include "world/interaction/InteractionSystem.h"
#include "world/interaction/SelectionOutlineEffect.h"
#include "world/minimap/MapIconElement.h"
#include "world/minimap/MinimapUtils.h"
#include "world/root/IconNames.h"
#include "world/systems/CameraCalcBoundsSystem.h"
#include "world/systems/LampGlow.h"
#include "world/systems/PlayerTargetHighlightSystem.h"
#include "world/systems/QuestActiveStepPointerSystem.h"
#include "world/systems/SlotTrainerPointerSystem.h"

namespace Testing {
namespace {

using namespace Systems;

class WorldSystemTest : public WorldTest {
protected:
    // Starts a town with one spawner and returns its first enemy. The text in otherLists goes in
    // front of "spawners", so when given it must end with its own comma, as in "campfires": [...],
    EnemyController& StartWithEnemy(Vec2 place, std::string_view otherLists = {})
    {
        Start(fmt::format(R"({{{} "spawners": [{}]}})", otherLists, SpawnerEntry("circle_spawner_1", place)));
        // Keeps the enemy where the test puts it, as the distances checked later depend on its
        // place.
        Enemies().at(0)->LockMovement("test");
        return *Enemies().front();
    }

    /// Starts a town where Leo offers a quest and the punching bag waits a little beyond him, so that both arrows show.
    void StartWithBothArrowsLeadingRight()
    {
        // The quest is only offered, not started, so its arrow leads to the one who offers it.
        DefineQuest(QuestA, {Inert}, R"("offers": [{"npc": "leo", "dialogue": []}])");
        Start(R"({"npcs": [{"key": "leo", "position": [18, 0, -1.5]}], "stations": [
        {"key": "PunchingBag", "position": [22, 0, -2.5], "zone": "zone1"}]})");
        // The arrow to a station shows only at full energy.
        Player().AddEnergy(100);
        RunFor(0.5f);
    }
};

TEST_F(WorldSystemTest, TheNearestOfferWinsAndTheFirstWinsATie)
{
    using namespace Interaction;
    Start();
    auto& system = Service<InteractionSystem>::Require();
    int changes = 0;
    system.OnInteractionChanged.Subscribe(scope, [&] { ++changes; });
    SceneObject& root = SceneObject::Create("Offers");
    // Both sources lie 2 from the player, which makes the tie that the first offer wins.
    SceneObject& left = root.AddChild("Left", Player().Position() - Axis::Right * 2.f);
    SceneObject& right = root.AddChild("Right", Player().Position() + Axis::Right * 2.f);
    std::string pressed;
    Offer({InteractionType::NpcTalkInteraction, left, [&] { pressed = "first"; }});
    Offer({InteractionType::KeyDoorInteraction, right});
    // Same type and source as the first offer, so it counts as the same one: no change is
    // announced and the first action stays in place.
    Offer({InteractionType::NpcTalkInteraction, left, [&] { pressed = "second"; }});
    EXPECT_EQ(system.Current().source.Get(), &left);
    EXPECT_EQ(changes, 1);
    system.Current().action();
    EXPECT_EQ(pressed, "first") << "the same offer again changes nothing";
    // Another type from the same source does replace the current offer and is announced, which
    // makes the second change.
    Offer({InteractionType::ActivatorInteraction, left});
    EXPECT_EQ(system.Current().type, InteractionType::ActivatorInteraction);
    EXPECT_EQ(changes, 2);

    // From the origin this leaves the right source 1 away and the left one 3.
    MovePlayer(1, 0);
    EXPECT_EQ(system.Current().source.Get(), &right);
    // Destroyed without withdrawing its offer. The next step has to drop it and fall back to the
    // left source.
    right.DestroyNow();
    Step();
    EXPECT_EQ(system.Current().source.Get(), &left);
    Withdraw(left);
    EXPECT_FALSE(system.HasInteraction());
}

TEST_F(WorldSystemTest, AUnitIsHiddenFartherOutThanItIsShown)
{
    EnemyController& enemy = StartWithEnemy({35, 0});
    const float edge = Service<CameraCalcBoundsSystem>::Require().MaxBounds().x;
    // The order of the rows matters, because each starts from the visibility the last one left. At
    // 5.5 past the edge a hidden enemy stays hidden, and after being shown at 5 it stays visible
    // at the same 5.5. It goes only at 6.1, so an enemy hovering near the edge does not flicker.
    for (const auto& [beyondEdge, visible] : {std::pair{5.5f, false}, {5.f, true}, {5.5f, true}, {6.1f, false}}) {
        enemy.agent->Warp({edge + beyondEdge, 0, 0});
        Step(2);
        EXPECT_EQ(enemy.IsVisible(), visible) << beyondEdge;
        EXPECT_EQ(enemy.modelRoot->IsActiveSelf(), visible) << beyondEdge;
    }
    Player().SetForceHidden(true);
    Step();
    EXPECT_FALSE(Player().modelRoot->IsActiveSelf());
}

TEST_F(WorldSystemTest, TheTargetIsOutlinedAndAWallHidesIt)
{
    EnemyController& enemy = StartWithEnemy({0, 6});
    // Wider than the 6 between the two, so the enemy is within its own aggro range.
    enemy.aggroRadius = 10;
    RunFor(0.5f);
    const auto& outline = *Scenes::FindFirst<PlayerTargetHighlightSystem>()->outlineEffect;
    // The target's outline must be an effect of its own, apart from the shared instance, or the
    // two would overwrite each other's renderers.
    EXPECT_NE(&outline, Interaction::SelectionOutlineEffect::Instance());
    ASSERT_EQ(outline.Renderers().size(), 1u);
    EXPECT_TRUE(outline.Renderers()[0]->Object().IsInside(enemy.Object()));
    EXPECT_TRUE(enemy.IsTargetVisible());

    // Stands at z 1.5, between the player and the enemy at z 6.
    SceneObject::Create("Wall").Add<BoxCollider>(Vec3(8, 4, 0.2f), Vec3(0, 2, 1.5f));
    Step(2);
    EXPECT_FALSE(enemy.IsTargetVisible());
    Kill(enemy);
    Step(2);
    EXPECT_TRUE(outline.Renderers().empty());
}

TEST_F(WorldSystemTest, ACampfireHealsThePlayerAndEveryEnemy)
{
    EnemyController& enemy = StartWithEnemy({30, 0}, R"("campfires": [{"position": [0, 0, 5]}],)");
    const auto HealTexts = [] {
        std::vector<std::string> texts;
        for (const FloatingNumber* number : Scenes::FindAll<FloatingNumber>())
            texts.push_back(number->label->GetText());
        return texts;
    };
    // About 2.1 from the fire at (0, 0, 5), close enough to be healed. The origin used further
    // down is 5 away and out of reach.
    MovePlayer(-1.5f, 3.5f);
    RunFor(1.3f);
    EXPECT_THAT(HealTexts(), testing::IsEmpty()) << "nothing to heal";
    MovePlayer(0, 0);
    Player().SetHp(10);
    enemy.TakeDamage(nullptr, nullptr, 30);
    const double enemyHp = enemy.Hp();
    // Away from the fire neither of them gains anything, which gives the baseline for the healing
    // below.
    RunFor(0.5f);
    EXPECT_EQ(Player().Hp(), 10);
    EXPECT_EQ(enemy.Hp(), enemyHp);

    MovePlayer(-1.5f, 3.5f);
    const double before = Player().Hp();
    RunFor(2);
    // Healing runs at 12 percent of maximum health a second, so 2 seconds give 24 percent: 24
    // points out of 100.
    EXPECT_NEAR(Player().Hp() - before, Player().hpMax.Value() * 0.24, 0.5);
    // The enemy stands 30 away and is healed because the player is at the fire. Only 2.5 seconds
    // have passed since its hit, too few for the healing of an enemy left alone, which takes about
    // 5.
    EXPECT_EQ(enemy.Hp(), enemy.hpMax.Value());
    // A text every 0.6 s shows what was healed since the last one.
    const std::vector<std::string> texts = HealTexts();
    ASSERT_FALSE(texts.empty());
    // 0.12 a second over 0.6 seconds is 0.072 of the maximum, so a maximum of 100 would show "+7".
    for (const std::string& text : texts)
        EXPECT_EQ(text, fmt::format("+{}", RoundToInt(Player().hpMax.Value() * 0.12 * 0.6))) << text;
    Screenshot("campfire");
}

TEST_F(WorldSystemTest, AnEnemyLeftAloneHeals)
{
    EnemyController& enemy = StartWithEnemy({30, 0});
    // Time passes before the hit so that the delay can be told apart from the enemy's age: at the
    // first check it has lived 5.9 seconds but was hit only 4.9 ago. Healing must therefore set in
    // between 4.9 and 5.2 seconds after the hit.
    RunFor(1);
    enemy.TakeDamage(nullptr, nullptr, 5);
    RunFor(4.9f);
    EXPECT_LT(enemy.Hp(), enemy.hpMax.Value());
    RunFor(0.3f);
    EXPECT_EQ(enemy.Hp(), enemy.hpMax.Value());
}

TEST_F(WorldSystemTest, FullEnergyPointsAtAStationOfThePlayersZone)
{
    // The bag is the farthest of the three stations, so it can be chosen only for its zone.
    Start(R"({"mapZones": [{"key": "zone3", "position": [0, 0, 0]}], "stations": [
        {"key": "Treadmill", "position": [-8, 0, 0], "zone": "zone2"},
        {"key": "PullUpBar", "position": [0, 0, -6], "zone": "zone3"},
        {"key": "PunchingBag", "position": [20, 0, 0], "zone": "zone1"}]})");
    const auto& system = Service<SlotTrainerPointerSystem>::Require();
    EXPECT_EQ(system.Pointer(), nullptr);
    Player().AddEnergy(100);
    Step(2);
    ASSERT_NE(system.Pointer(), nullptr);
    EXPECT_EQ(system.Pointer()->station->stationKey, "PunchingBag");
    // An angle of -90 points right, towards positive x. DeltaAngle takes care of the wrap, so 270
    // would pass too.
    EXPECT_NEAR(DeltaAngle(system.Pointer()->containerRect->Angle(), -90), 0, 1);
    Screenshot("trainer_arrow");

    Player().currentMapZone->SetValue("zone4");
    // No station belongs to zone4, so the search goes beyond the player's zone. The pull-up bar is
    // nearer, 6 against 8, but it belongs to zone3, which this town lists among its map zones, and
    // it is passed over.
    EXPECT_EQ(SlotTrainerPointerSystem::FindTargetStation()->stationKey, "Treadmill");
    Player().SpendEnergy(1);
    Step();
    // One point below full is enough to hide the arrow. The object stays and is only switched off.
    EXPECT_FALSE(system.Pointer()->Object().IsActiveSelf());
}

TEST_F(WorldSystemTest, TheArrowsDistancesLieApartAndOffTheButtons)
{
    StartWithBothArrowsLeadingRight();
    const auto* questArrow = Service<QuestActiveStepPointerSystem>::Require().Pointer();
    const auto* trainerArrow = Service<SlotTrainerPointerSystem>::Require().Pointer();
    ASSERT_TRUE(questArrow && trainerArrow);
    Screenshot("arrows_apart");

    // The two distance labels must come first, quest before trainer, because the loops below tell
    // them apart by position.
    std::vector<std::pair<std::string, Rect>> shown;
    for (const auto* label : {questArrow->distanceText.Get(), trainerArrow->distanceText.Get()})
        shown.emplace_back(label->GetText(), label->Rt().ScreenRect());
    // Leo at (18, -1.5) is about 18.06 from the origin.
    EXPECT_THAT(shown[0].first, testing::MatchesRegex("1[78]m"));
    for (const char* button : {"Potion", "Interaction", "Slot1", "Slot2"})
        shown.emplace_back(button, ui.Get(button).Get<RectTransform>().ScreenRect());
    for (const Image* icon : trainerArrow->Object().FindAllInChildren<Image>())
        shown.emplace_back("the trainer's icon", icon->Rt().ScreenRect());
    // Compares each label with everything listed after it, so the two labels are checked against
    // each other once and both against the buttons and icons.
    for (auto label = shown.begin(); label != shown.begin() + 2; ++label)
        for (auto other = std::next(label); other != shown.end(); ++other) {
            // The trainer's own distance stands under its own icon, which is laid out so.
            const bool isOwnIcon = label == std::next(shown.begin()) && other->first == "the trainer's icon";
            EXPECT_FALSE(!isOwnIcon && label->second.Overlaps(other->second))
                << label->first << " covers " << other->first;
        }
}

TEST_F(WorldSystemTest, TwoArrowsThatLeadToOnePlaceTellItsDistanceOnce)
{
    DefineQuest(QuestA, {Inert}, R"("offers": [{"npc": "leo", "dialogue": []}])");
    // Leo and the bag are only 1.5 apart here, against about 4 in the other arrow tests, so both
    // distances would come to about 22.
    Start(R"({"npcs": [{"key": "leo", "position": [22, 0, -1]}], "stations": [
        {"key": "PunchingBag", "position": [22, 0, -2.5], "zone": "zone1"}]})");
    Player().AddEnergy(100);
    RunFor(0.5f);
    const auto* questArrow = Service<QuestActiveStepPointerSystem>::Require().Pointer();
    const auto* trainerArrow = Service<SlotTrainerPointerSystem>::Require().Pointer();
    ASSERT_TRUE(questArrow && trainerArrow);

    // Only the second distance is dropped. The trainer's arrow itself has to stay.
    EXPECT_TRUE(trainerArrow->Object().IsActiveInHierarchy());
    EXPECT_TRUE(questArrow->distanceText->Object().IsActiveInHierarchy());
    EXPECT_FALSE(trainerArrow->distanceText->Object().IsActiveInHierarchy());
}

/// What the object's drawn shapes cover on the screen.
Rect ShownOnScreen(const SceneObject& object)
{
    const Camera& camera = *Camera::Main();
    // Starts inside out, so the first corner sets both ends. It takes lowest() because min() of a
    // float is the smallest positive value, which would lose negative coordinates. An object
    // without renderers leaves the limits reversed.
    Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    for (const Renderer* renderer : object.FindAllInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the side on each axis: corner 5 is binary 101
            // and gives (1, -1, 1). All eight are projected because any of them can lie outermost
            // on the screen.
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onScreen(camera.WorldToScreenPoint(box.center + box.extents * sign));
            least = glm::min(least, onScreen);
            most = glm::max(most, onScreen);
        }
    }
    return Rect::FromMinMax(least, most);
}

TEST_F(WorldSystemTest, TheGymArrowRunsBesideTheQuestArrowThatLeadsTheSameWay)
{
    StartWithBothArrowsLeadingRight();
    const auto* questArrow = Service<QuestActiveStepPointerSystem>::Require().Pointer();
    const auto* trainerArrow = Service<SlotTrainerPointerSystem>::Require().Pointer();
    ASSERT_TRUE(questArrow && trainerArrow);
    Screenshot("arrows_beside");

    // The quest arrow is drawn in the world, so it is projected before it can be compared with the
    // trainer's icons, which already have screen rectangles. The boxes enclose the shape, so the
    // check is stricter than the visible outline.
    const Rect quest = ShownOnScreen(questArrow->Object());
    for (const Image* icon : trainerArrow->Object().FindAllInChildren<Image>())
        EXPECT_FALSE(icon->Rt().ScreenRect().Overlaps(quest)) << icon->Object().Name();
    // It still points at the bag, to the right.
    EXPECT_NEAR(DeltaAngle(trainerArrow->containerRect->Angle(), -90), 0, 10);
}

TEST_F(WorldSystemTest, ALampFadesAndReversesWithoutAJump)
{
    auto& lamp = SceneObject::Create("Lamp").Add<Effects::LampGlow>();
    lamp.TurnOff();
    Step(6);
    const float dimmed = lamp.linkedLight->intensity;
    // A fade from 1.5 by a ninth a step leaves 1.5 - 6 × 1.5 / 9 = 0.5 after six steps.
    EXPECT_NEAR(dimmed, 0.5f, 0.2f);
    lamp.Toggle();
    Step();
    // Turned round in the middle of the fade, the light climbs one step from where it was, for
    // example from 0.5 to about 0.67, instead of jumping to either end.
    EXPECT_NEAR(lamp.linkedLight->intensity, dimmed + 1.5f / 9, 0.01f);
    lamp.TurnOff();
    // More steps than the whole fade takes, after which the light itself is switched off.
    Step(10);
    EXPECT_FALSE(lamp.linkedLight->IsEnabled());
}

TEST_F(WorldSystemTest, AMapIconIsListedWhileEnabled)
{
    using namespace Minimap;
    auto& registry = MapIconElementRegistry::Instance();
    std::string heard;
    registry.Registered.Subscribe(scope, [&] { heard += "+"; });
    registry.Unregistered.Subscribe(scope, [&] { heard += "-"; });
    registry.Changed.Subscribe(scope, [&] { heard += "~"; });
    auto& icon = SceneObject::Create("Icon").Add<MapIconElement>();
    // The icon has already registered itself on being enabled, so this call must not add a second
    // "+".
    registry.Register(icon);
    registry.NotifyChanged(icon);
    icon.SetEnabled(false);
    // The icon is no longer listed, so its change is not passed on and no second "~" is heard.
    registry.NotifyChanged(icon);
    EXPECT_EQ(heard, "+~-");
    EXPECT_FALSE(icon.IsVisibleOnMap());
    // x lies (60 - 10) / 40 = 1.25 along the world area, which maps to -5 + 1.25 × 10 = 7.5, and z
    // gives (40 - 20) / 80 = 0.25 and so -2.5. The height of 3 plays no part, and a point outside
    // the area is not clamped to the map's edge at 5.
    EXPECT_EQ(MinimapUtils::WorldToMap({10, 20, 40, 80}, {-5, -5, 10, 10}, {60, 3, 40}), Vec2(7.5f, -2.5f));
}

TEST_F(WorldSystemTest, EveryIconNameHasAPicture)
{
    // An expectation instead of an assertion, so one run names every icon that has no picture.
    for (const std::string& key : IconNames::GetNames())
        EXPECT_TRUE(Icons::Has(key)) << key;
}

} // namespace
} // namespace Testing
