/*
 * Checks the minimap window in a running game: fog that outlives a restart, zooming and dragging,
 * icons that follow their elements, and the defence icons of a location. The tests move the player
 * or the elements, let frames pass, and then read the fog mask or the positions and order of the
 * icons. The limits on panning are tested apart, on a plain object without a game.
 */
#include "combat/units/PlayerController.h"
#include "content/world/WorldObjects.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "support/game/GameTest.h"
#include "ui/screens/minimap/MinimapWindow.h"
#include "world/minimap/MapIconElement.h"
#include "world/root/GameManager.h"

using namespace Vardello;
using namespace Vardello::UI::Minimap;
using Vardello::Minimap::MapIconElement;
using Vardello::Minimap::MapIconElementRegistry;
using Vardello::Minimap::MapPriority;

namespace {

class MinimapTest : public Testing::GameTest {
protected:
    static MinimapWindow& Window() { return Service<MinimapWindow>::Require(); }
    // The element must already have an icon, so a new one needs a Step first.
    static SceneObject& IconOf(const IMapElement& element) { return Window().icons.ViewOf(element)->Object(); }

    static bool IsRevealed(Vec3 place)
    {
        // Scales the place to a cell of the mask. Only a fully lifted cell counts, not the soft
        // rim, and the window must have a fog.
        const Vec2i cell(Window().Fog()->WorldToUV(place) * float{MinimapWindow::FogMaskSize});
        return Window().Fog()->Mask().Pixel(cell.x, cell.y).a == 1;
    }

    /// From the middle of the view, in canvas units.
    Vec2 PlayerOffset() const
    {
        return ui.Get("Minimap/Viewport").Get<RectTransform>().ScreenToLocal(Vec2(IconOf(Player()).Position()));
    }
};

TEST_F(MinimapTest, TheFogStaysLiftedAfterARestartEvenIfTheMapWasHidden)
{
    const Vec3 street{28, 0, 34};
    Launch();
    const Vec3 home = Player().Position();
    RunFor(0.1f);
    EXPECT_TRUE(IsRevealed(home));
    EXPECT_FALSE(IsRevealed(street));

    Window().Hide();
    // Losing the focus writes the save, and the size of more than 1,048,576 bytes is checked while
    // the map is hidden.
    runtime->SetFocused(false);
    EXPECT_GT(ReadSave().Dump().size(), 1u << 20);
    runtime->SetFocused(true);
    Window().Unhide();
    // The player visits the street first and ends at home, so after the restart only the saved
    // mask can show the street as lifted.
    for (const Vec3& place : {street, home}) {
        Player().WarpTo(place);
        Step(3);
    }
    Window().Hide();
    Relaunch();
    EXPECT_TRUE(IsRevealed(street));
    // A place never visited must stay dark, or a load that lifted everything would pass as well.
    EXPECT_FALSE(IsRevealed({120, 0, 120}));
}

TEST_F(MinimapTest, WalkingByTheStickLiftsTheFogAhead)
{
    Launch();
    RunFor(0.1f);
    // At 11 units ahead the place is still dark from the start, so only walking can lift it.
    const Vec3 ahead = Player().Position() + Axis::Forward * 11.f;
    EXPECT_FALSE(IsRevealed(ahead));
    ui.MoveTo(ui.Press("Stick") + Vec2(0, 200));
    EXPECT_TRUE(RunUntil([&] { return IsRevealed(ahead); }, 2));
}

TEST_F(MinimapTest, WithoutBoundsThereIsNoFogAndTheSavedOneIsLeftAlone)
{
    WriteSave(R"({"minimap.fog": "AQID"})");
    LaunchArena();
    // The window is closed while the configuration is swapped for one whose scene has no bounds,
    // then opened to take it up.
    Window().Close(true);
    GameManager::Instance()->minimapConfig->scenes = {{.sceneKey = Scenes::CurrentName()}};
    Window().Open();
    Step(3);
    EXPECT_EQ(Window().Fog(), nullptr);
    EXPECT_EQ(Window().GetCurrentZoom(), 5);
    // The cheat must cope with there being no fog, and must not overwrite the saved one either.
    Window().CheatRevealAllFog();
    Quit();
    EXPECT_THAT(ReadSave().Dump(), testing::HasSubstr("\"AQID\""));
}

TEST_F(MinimapTest, ExpandedItFollowsTheFingerAndThenReturnsToThePlayer)
{
    LaunchArena();
    Player().WarpTo({0, 0, 4});
    ui.Drag("Minimap/Viewport", {0, -80});
    EXPECT_LT(Length(PlayerOffset()), 1) << "a compact map is not dragged";

    ui.Tap("Minimap/Zoom");
    // Were this second tap taken, the map would be on its way back to compact.
    ui.Tap("Minimap/Zoom");
    RunFor(0.4f);
    ASSERT_EQ(Window().Mode(), MinimapMode::Expanded) << "a tap during the animation is ignored";
    ui.Drag("Minimap/Viewport", {0, 100});
    // The dragged view holds for 2.5 seconds and is back on the player by 3.7.
    RunFor(2.5f);
    EXPECT_NEAR(PlayerOffset().y, 100, 25);
    RunFor(1.2f);
    EXPECT_LT(Length(PlayerOffset()), 1);

    // Collapsing must drop the drag at once, without waiting for the delay.
    ui.Drag("Minimap/Viewport", {0, 100});
    ui.Tap("Minimap/Zoom");
    RunFor(0.6f);
    EXPECT_LT(Length(PlayerOffset()), 1);
    EXPECT_LT(ui.Get("Minimap").Get<RectTransform>().Size().x, 300);
}

TEST(MinimapPanning, ATurnedMapCentresThePlayerButNeverShowsPastItsEdge)
{
    const Rect frame{-50, -50, 100, 100};
    MinimapPanning panning;
    // The player's 10 times zoom 2 is 20, turned by 90 degrees to (0, 20), and the map shifts by
    // the opposite.
    EXPECT_LT(Distance(panning.Place(frame, {200, 100}, {10, 0}, 2, 90), Vec2(0, -20)), 0.01f);
    // Centring would need -200, but the zoomed map reaches 200 from its middle and the frame 50,
    // so the shift stops at 150.
    EXPECT_LT(Distance(panning.Place(frame, {200, 100}, {100, 0}, 2, 90), Vec2(0, -150)), 0.01f);
    panning.Drag({0, 30});
    // The drag counts from the limited -150. Counted from -200 it would give -170, be cut to -150
    // again, and seem to do nothing.
    EXPECT_LT(Distance(panning.Place(frame, {200, 100}, {100, 0}, 2, 90), Vec2(0, -120)), 0.01f);
}

TEST_F(MinimapTest, IconsFollowTheirElementsInOrderOfPriority)
{
    LaunchArena();
    const auto add = [](MapPriority priority) -> MapIconElement& {
        auto& element = SceneObject::Create("Element").Add<MapIconElement>();
        element.mapPriority = priority;
        return element;
    };
    // The target is created first but must come last among the icons, while the two buildings of
    // equal priority keep their order of creation.
    MapIconElement& target = add(MapPriority::QuestTarget);
    MapIconElement& first = add(MapPriority::Building);
    MapIconElement& second = add(MapPriority::Building);
    // These refer to the live lists of children, so each check below sees their current state.
    const auto& underFog = Window().icons.iconsRoot->Object().Children();
    const auto& overFog = Window().icons.iconsAboveFogRoot->Object().Children();
    Step();
    EXPECT_THAT(underFog, testing::ElementsAre(&IconOf(first), &IconOf(second), &IconOf(target)));

    target.ignoreFogOfWar = true;
    first.Object().SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(overFog, testing::ElementsAre(&IconOf(target), &IconOf(Player())));
    EXPECT_EQ(IconOf(first).LocalPosition().x, 0) << "a static icon waits to be told";
    first.mapIconKey = "skull";
    // The notice alone must refresh both position and sprite, as no Step follows.
    MapIconElementRegistry::Instance().NotifyChanged(first);
    EXPECT_GT(IconOf(first).LocalPosition().x, 0);
    EXPECT_EQ(Window().icons.ViewOf(first)->icon->GetSprite(), Icons::Get("skull"));

    // Disabling an element and destroying its object must both remove the icon.
    second.SetEnabled(false);
    first.Object().Destroy();
    Player().Object().SetRotation(Euler(0, 90, 0));
    Step(2);
    EXPECT_THAT(underFog, testing::IsEmpty());
    EXPECT_GT(IconOf(Player()).Up().x, 0.99f) << "facing east, the arrow points right";
}

TEST_F(MinimapTest, ItShowsWhatTheEnemiesOfTheLocationResist)
{
    LaunchArena([](SceneObject& level) {
        Content::AddWorldObjects(level, Asset(R"({
            "locationZones": [{"key": "ZONE_2", "position": [0, 0, 0], "defense": {"hands": 0.3, "spin": -0.2}}],
            "gates": [{"location": "ZONE_2", "position": [0, 0, 6], "width": 4}]})"));
    });
    const auto icons = [&] { return ui.FindAll("Minimap/EnemyDefenseTechniqueView").size(); };
    EXPECT_EQ(icons(), 0u);
    // The player stops at the gate at 6 and then beyond it, so that the passage into the location
    // is noticed.
    for (const float z : {6, 12}) {
        Player().WarpTo({0, 0, z});
        RunFor(0.2f);
    }
    // One icon per entry in the zone's defence, the negative one included.
    EXPECT_EQ(icons(), 2u);
    // The location must survive the restart, since the player does not pass the gate again.
    Relaunch();
    EXPECT_EQ(icons(), 2u);
}

} // namespace
