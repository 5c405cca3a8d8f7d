#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/LegacyService.h"
#include "foundation/util/FloatingNumber.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/world/LabelPlacement.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

#include <limits>
#include <random>

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

class LegacyWorldLabelsTest : public Testing::GameTest {
protected:
    static Scripts::Npcs::Npc& Npc(std::string_view key)
    {
        for (Scripts::Npcs::Npc* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (npc->npcKey == key)
                return *npc;
        throw std::runtime_error("no NPC " + std::string(key));
    }
    /// The middle of the area before the building's door, where its popup shows.
    static Vec3 DoorAreaOf(std::string_view key)
    {
        for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
            if (building->constructionKey == key)
                return building->trigger->Object().Position();
        throw std::runtime_error("no building " + std::string(key));
    }
    /// The story up to the coach's talk step: the phone is back, and the sparring is done.
    void ReachTheCoachsTalkStep()
    {
        auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
        const auto phone = quests.TryGet("quest_test_kill_punk");
        phone->StartQuest();
        for (int step = 0; step < 4 && !phone->IsCompleted(); ++step) {
            phone->AddProgress(1);
            RunFor(0.2f);
        }
        ASSERT_TRUE(phone->IsCompleted());
        const auto workout = quests.TryGet("quest_coach_workout");
        workout->StartQuest();
        workout->AddProgress(1);
        RunFor(0.2f);
    }
    /// Where the element lies on the screen.
    Rect OnScreen(std::string_view name) const
    {
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : ui.Get(name).Get<RectTransform>().WorldCorners()) {
            min = glm::min(min, Vec2(corner));
            max = glm::max(max, Vec2(corner));
        }
        return Rect::FromMinMax(min, max);
    }
};

TEST_F(LegacyWorldLabelsTest, AfterARestartBetweenTheCoachAndTheGymDoorHisBubbleShowsClearOfThePopupAndOpensHisTalk)
{
    // The coach stands clear of every door; here he is set down just before the gym's, so that his talk area and
    // its door area meet, and the player stands in both at once.
    const auto standTheCoachBeforeTheGym = [this] {
        Npc("npc_coach").Object().SetPosition(DoorAreaOf("gym") + Vec3(3.2f, 0, -2.5f));
    };
    Launch("legacy");
    ReachTheCoachsTalkStep();
    standTheCoachBeforeTheGym();
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.Character().Motion().Warp(Npc("npc_coach").Object().Position() + Vec3(-0.8f, 0, 2));
    RunFor(0.5f);
    Quit();
    Relaunch();
    standTheCoachBeforeTheGym();
    RunFor(0.5f);

    ASSERT_TRUE(ui.IsVisible("LegacyHomePopup/Content")) << "the gym's popup is up too";
    ASSERT_TRUE(ui.IsVisible("Talk"));
    EXPECT_TRUE(ui.CanReach(ui.Get("Talk"))) << "nothing lies over the bubble";
    EXPECT_FALSE(OnScreen("Talk").Overlaps(OnScreen("LegacyHomePopup/Content"))) << "the popup stands above it";
    Screenshot("legacy_coach_bubble_after_restart");
    ui.Tap("Talk");
    EXPECT_TRUE(ui.IsVisible("LegacyQuestsDialogWindow/Continue"));
}

// A fighter's health bar that passes behind the minimap, or a bubble that reaches a button, goes under it: the HUD
// lies over everything that is drawn over the world, as in any game.
TEST_F(LegacyWorldLabelsTest, EveryLabelOverTheWorldIsDrawnUnderTheHud)
{
    Launch("legacy");
    RunFor(0.5f);
    const std::vector<Canvas*> layers = Global<CanvasStack>().Layers();
    const auto layerOf = [&layers](std::string_view name) {
        const auto found =
            std::ranges::find_if(layers, [name](const Canvas* layer) { return layer->Object().Name() == name; });
        return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
    };
    for (const char* labels : {"MainCanvas", "LegacyHealthBarWindow", "LegacyLootWindow", "LegacyNpcTalkWindow",
                               "LegacyConstructionPopupWindow"})
        for (const char* hud : {"LegacyHeaderWindow", "LegacyMainWindow", "LegacyMinimapWindow", "Stick"}) {
            ASSERT_GE(layerOf(labels), 0) << labels;
            EXPECT_LT(layerOf(labels), layerOf(hud)) << labels << " is drawn over " << hud;
        }
}

/// A camp of punks that the quest marks, held in a shape on open ground while the player fights among them, the
/// camera following him as in play, on a phone's screen.
class LegacyCrowdedCampTest : public Testing::GameTest {
protected:
    /// Where on the screen the crowd stands: about the player, at the top edge under a part of the HUD, under the
    /// column of window buttons, or at the right edge below them.
    enum class Where { AboutThePlayer, UnderTheHeader, UnderTheMinimap, UnderTheButtons, AtTheRightEdge };
    struct Shape {
        const char* name;
        Where where;
        /// Each punk's spot, in metres from the crowd's middle: x to the screen's right, y away from the camera.
        std::vector<Vec2> spots;
    };

    void LaunchTheCamp(std::size_t punks, Vec2i size = {720, 1280})
    {
        // The launch sizes the screen from the options: the screen's size is set again once it runs.
        Screen::SetSize(size);
        Launch("legacy");
        Screen::SetSize(size);
        Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
        SceneObject& object = SceneObject::CreateInactive("Crowded Camp");
        object.SetPosition(Spot);
        camp = &object.Add<Scripts::Spawners::Spawner>();
        camp->guid = "crowded-camp";
        camp->unitsToSpawn["punks_man1"] = static_cast<int>(punks);
        camp->fightRadius = 9;
        camp->spawnRadius = 3;
        camp->refreshRate = 60;
        camp->dropKey = "drop_punk";
        camp->units = object.AddChild("Units");
        object.SetActive(true);
        Player().Character().Motion().Warp(Spot);
        ASSERT_TRUE(RunUntil([&] { return Punks().size() == punks; }));
    }
    std::vector<Scripts::Units::Enemy*> Punks() const
    {
        std::vector<Scripts::Units::Enemy*> punks;
        for (const auto& enemy : camp->AliveEnemies())
            if (enemy && enemy->QuestMarker)
                punks.push_back(enemy.Get());
        return punks;
    }
    static Scripts::Units::Player& Player() { return Scripts::Utils::Service<Scripts::Units::Player>::Require(); }
    static const RectTransform& Canvas()
    {
        return Scripts::Utils::Service<Scripts::UI::Helpers::New::MainCanvas>::Require().RectTransform();
    }
    /// The rectangle's own corners on the screen canvas.
    static Rect OnCanvas(const RectTransform& rect)
    {
        const Mat4 toCanvas = Canvas().Object().WorldToLocal();
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : rect.WorldCorners()) {
            const Vec2 point(toCanvas * Vec4(corner, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return Rect::FromMinMax(min, max);
    }
    /// The fixed parts of the HUD that no bar goes under: the header's counters, the minimap's frame and the column of
    /// window buttons.
    std::vector<Rect> HudWalls() const
    {
        return {OnCanvas(ui.Get("LegacyHeaderWindow/Counters").Get<RectTransform>()),
                OnCanvas(ui.Get("LegacyMinimapWindow/Minimap").Get<RectTransform>()),
                OnCanvas(ui.Get("LegacyMainWindow/Menu").Get<RectTransform>())};
    }
    /// Where the glyph of the punk's marker lies on the screen canvas.
    static Rect MarkerOnCanvas(const Scripts::Units::Enemy& punk)
    {
        const Bounds bounds = punk.QuestMarker->FindInChildren<MeshRenderer>()->WorldBounds();
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point =
                bounds.center + bounds.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onCanvas = Scripts::UI::Helpers::New::ScreenPointOf(*Camera::Main(), Canvas(), point);
            min = glm::min(min, onCanvas);
            max = glm::max(max, onCanvas);
        }
        return Rect::FromMinMax(min, max);
    }
    /// The ground point under the bar that would stand at the canvas point, for a punk of the bar's offset.
    static Vec3 GroundUnder(Vec2 onCanvas, float offset)
    {
        const Camera& camera = *Camera::Main();
        const Vec2 size = Canvas().Size();
        const Ray ray = camera.ViewportPointToRay(onCanvas / size + Vec2(0.5f));
        const float along = (Spot.y + offset - ray.origin.y) / ray.direction.y;
        return ray.origin + ray.direction * along - Vec3(0, offset, 0);
    }
    /// Holds every punk at its spot about the middle, and the player whole, for a frame.
    void Hold(const Shape& shape, Vec3 middle)
    {
        const Camera& camera = *Camera::Main();
        const Vec3 right = Normalized(Vec3(camera.Object().Right().x, 0, camera.Object().Right().z));
        const Vec3 away = Normalized(Vec3(camera.Object().Forward().x, 0, camera.Object().Forward().z));
        const std::vector<Scripts::Units::Enemy*> punks = Punks();
        for (std::size_t index = 0; index < punks.size() && index < shape.spots.size(); ++index) {
            const Vec2 spot = shape.spots[index];
            punks[index]->Character().Motion().Warp(middle + right * spot.x + away * spot.y);
            punks[index]->SetHealth(punks[index]->MaxHealth());
        }
        Player().SetHealth(Player().MaxHealth());
        Step();
    }

    /// Blow after blow over the punks about the player for five seconds, on a screen of the size; checks what shows.
    void FightAmidTheCamp(Vec2i size);

    static constexpr Vec3 Spot{0, 0, -22};
    /// The room that a label keeps from a panel and the height of a marker's bounce, in units of the screen canvas.
    static constexpr float RoomAndBounce = 90;
    Scripts::Spawners::Spawner* camp = nullptr;
};

// However the punks crowd, each bar with its marker stays near its own punk: past a short stack the bars overlap
// rather than climb away from the fight. No bar goes under the header, the minimap or the column of window buttons,
// which lie over the labels; it comes off them instead, and still not far. Nor is any cut off by the screen's edge.
TEST_F(LegacyCrowdedCampTest, EachBarOfACrowdStaysNearItsPunkAndClearOfTheHudsTop)
{
    const std::vector<Shape> shapes{
        {"a row",
         Where::AboutThePlayer,
         {{-0.75f, -1}, {-0.5f, -1}, {-0.25f, -1}, {0, -1}, {0.25f, -1}, {0.5f, -1}, {0.75f, -1}}},
        {"a tight bunch",
         Where::AboutThePlayer,
         {{0, 1.5f}, {0.3f, 1.7f}, {-0.3f, 1.8f}, {0.15f, 2}, {-0.15f, 2.2f}, {0.3f, 2.4f}, {-0.3f, 2.5f}}},
        {"a bunch under the header",
         Where::UnderTheHeader,
         {{0, 0}, {0.3f, 0.2f}, {-0.3f, 0.3f}, {0.15f, 0.5f}, {-0.15f, 0.7f}, {0.3f, 0.9f}}},
        {"a bunch under the minimap",
         Where::UnderTheMinimap,
         {{0, 0}, {0.3f, 0.2f}, {-0.3f, 0.3f}, {0.15f, 0.5f}, {-0.15f, 0.7f}, {0.3f, 0.9f}}},
        {"a bunch under the window buttons",
         Where::UnderTheButtons,
         {{0, 0}, {0.3f, 0.2f}, {-0.3f, 0.3f}, {0.15f, 0.5f}, {-0.15f, 0.7f}, {0.3f, 0.9f}}},
        {"a row at the right edge", Where::AtTheRightEdge, {{0, 0}, {0, -1}, {0, 1}, {0.2f, -2}}},
    };
    LaunchTheCamp(7);
    const auto& window = *Scenes::FindFirst<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>();
    // Every punk here carries the quest's marker, and that the markers show outweighs the bars' nearness.
    constexpr float Bound = Scripts::UI::Helpers::New::LabelPlacement::MostMarkedShift;
    const Rect screen = Canvas().LocalRect();
    for (const Shape& shape : shapes) {
        const std::vector<Rect> hud = HudWalls();
        const float offset = window.ViewOf(*Punks().front())->Offset().y;
        const Rect& over = hud[shape.where == Where::UnderTheHeader    ? 0
                               : shape.where == Where::UnderTheMinimap ? 1
                                                                       : 2];
        Vec3 middle = Player().Position();
        if (shape.where == Where::AtTheRightEdge)
            middle = GroundUnder({screen.Max().x, screen.Center().y - 150}, offset);
        else if (shape.where != Where::AboutThePlayer)
            middle = GroundUnder(over.Center(), offset);
        for (int frame = 0; frame < 30; ++frame)
            Hold(shape, middle);
        Screenshot(std::string("legacy_crowded_camp_") + (shape.where == Where::AboutThePlayer ? "" : "top_") +
                   std::to_string(&shape - shapes.data()));

        int shown = 0;
        for (const Scripts::Units::Enemy* punk : Punks()) {
            const auto* bar = window.ViewOf(*punk);
            ASSERT_TRUE(bar) << shape.name;
            if (!bar->content->Object().IsActiveInHierarchy())
                continue;
            ++shown;
            const Rect placed = bar->content->BoundsWithChildren(Canvas().Object());
            const Vec2 point =
                Scripts::UI::Helpers::New::ScreenPointOf(*Camera::Main(), Canvas(), window.PointOf(*bar));
            const Vec2 drift = bar->Rt().AnchoredPosition() - point;
            for (const Rect& part : hud)
                EXPECT_FALSE(placed.Overlaps(part)) << shape.name << ": a bar under the HUD";
            EXPECT_TRUE(screen.Contains(placed.Min()) && screen.Contains(placed.Max()))
                << shape.name << ": a bar cut off by the screen's edge ";
            if (shape.where == Where::AboutThePlayer) {
                EXPECT_LE(std::abs(drift.x), Bound) << shape.name;
                EXPECT_LE(std::abs(drift.y), Bound) << shape.name;
            } else if (shape.where == Where::UnderTheButtons || shape.where == Where::AtTheRightEdge) {
                // The bar comes in from the column or the edge, just as far as it must, and stacks from there.
                EXPECT_LE(std::abs(drift.x), Bound + placed.width) << shape.name;
                EXPECT_LE(std::abs(drift.y), Bound + RoomAndBounce) << shape.name;
            } else {
                // The bar with its marker comes down just below the HUD, and stacks from there.
                const float top = MarkerOnCanvas(*punk).Max().y;
                EXPECT_LE(std::abs(drift.x), Bound) << shape.name;
                EXPECT_LE(over.Min().y - top, Bound + RoomAndBounce) << shape.name << ": just below the HUD";
            }
        }
        EXPECT_GE(shown, static_cast<int>(shape.spots.size()) - 1) << shape.name;
    }
}

/// How much of the smaller of two rectangles lies under the other.
float SharedShare(const Rect& a, const Rect& b)
{
    const Vec2 overlap = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
    return overlap.x * overlap.y / std::min(a.width * a.height, b.width * b.height);
}

// In a fight amid the camp, blow after blow floats its text over the punks, quick ones over the same punk: each text
// that shows rises at its own place, clear of the others, of the HUD and of the bars of the punks nearer to the camera,
// which stay whole on the screen and clear of the HUD as the fight goes on, on a phone, a tablet and a wide window.
TEST_F(LegacyCrowdedCampTest, TheTextsOfACampFightRiseApartAndLeaveTheNearerBarsInSight)
{
    for (Vec2i size : {Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)}) {
        FightAmidTheCamp(size);
        Quit();
    }
}

void LegacyCrowdedCampTest::FightAmidTheCamp(Vec2i size)
{
    const std::string where = fmt::format("at {}x{}", size.x, size.y);
    const Shape fight{"a fight",
                      Where::AboutThePlayer,
                      {{-0.8f, 1}, {0, 1.2f}, {0.8f, 1}, {-0.4f, 2}, {0.4f, 2.2f}, {0, 3}, {-0.8f, 2.8f}}};
    LaunchTheCamp(7, size);
    const auto& window = *Scenes::FindFirst<Scripts::UI::New::Unit::WorldUnitHealthBarWindow>();
    const Vec3 middle = Player().Position();
    const Rect screen = Canvas().LocalRect();
    const struct {
        const char* text;
        Color color;
        Vec3 offset;
    } blows[] = {{"Combo 13.5", {1, 0, 0, 1}, {0.2f, 0.6f, 0}}, {"STUN", {1, 1, 1, 1}, {}}, {"MISS", {1, 1, 1, 1}, {}}};
    std::mt19937 random(37);
    int shown = 0, overlapping = 0, overBars = 0, underHud = 0, barsOff = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 4 == 0) {
            const std::vector<Scripts::Units::Enemy*> punks = Punks();
            Scripts::Units::Enemy& punk = *punks[random() % punks.size()];
            // A quick blow now and then: two texts over one punk in a frame.
            for (int blow = 0; blow < (frame % 12 == 0 ? 2 : 1); ++blow) {
                const auto& chosen = blows[random() % std::size(blows)];
                punk.SpawnText(chosen.text, chosen.color, punk.Position() + chosen.offset);
            }
        }
        Hold(fight, middle);
        std::vector<const FloatingNumber*> texts;
        for (const FloatingNumber* text : Scenes::FindAll<FloatingNumber>())
            if (text->Opacity() > 0.5f)
                texts.push_back(text);
        std::ranges::sort(texts);
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        shown += static_cast<int>(texts.size());
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const Rect rect = texts[a]->ScreenRect();
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                overlapping += SharedShare(rect, texts[b]->ScreenRect()) > 0.1f;
            for (const Rect& bar : window.BarsNearerThan(texts[a]->Origin()))
                overBars += SharedShare(rect, bar) > 0.1f;
            for (const char* part :
                 {"LegacyHeaderWindow/Counters", "LegacyMinimapWindow/Minimap", "LegacyMainWindow/Menu"})
                underHud += SharedShare(rect, ui.Get(part).Get<RectTransform>().ScreenRect()) > 0.1f;
        }
        for (const Scripts::Units::Enemy* punk : Punks()) {
            const auto* bar = window.ViewOf(*punk);
            if (!bar || !bar->content->Object().IsActiveInHierarchy())
                continue;
            const Rect placed = bar->content->BoundsWithChildren(Canvas().Object());
            barsOff += !screen.Contains(placed.Min()) || !screen.Contains(placed.Max()) ||
                       std::ranges::any_of(HudWalls(), [&placed](const Rect& wall) { return placed.Overlaps(wall); });
        }
        if (frame == 150)
            Screenshot(fmt::format("legacy_camp_fight_texts_{}x{}", size.x, size.y));
    }
    EXPECT_GT(shown, 300) << where << ": texts that showed, counted frame by frame";
    EXPECT_EQ(overlapping, 0) << where << ": pairs of texts over each other, counted frame by frame";
    EXPECT_EQ(overBars, 0) << where << ": texts over a nearer bar, counted frame by frame";
    EXPECT_EQ(underHud, 0) << where << ": texts under the HUD, counted frame by frame";
    EXPECT_EQ(barsOff, 0) << where << ": bars cut off or under the HUD, counted frame by frame";
}

} // namespace
} // namespace Vardello::Content
