/*
 * Checks what images, icons, text and world canvases put on the screen: the shape of a mesh, what
 * was painted ahead of its first showing, how touches map through a camera, and how many draws a
 * frame costs. Mesh checks ask a graphic for its mesh directly, while the painting and draw count
 * checks run whole frames with `runtime->Draw()` and then read the counters that the last frame
 * left behind.
 */
#include "CanvasTest.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/Overlay.h"

namespace Engine {
namespace {

using GraphicTest = Testing::CanvasTest;

/// The area of a mesh, and the middle of that area.
std::pair<float, Vec2> Weigh(const UiMesh& mesh)
{
    float area = 0;
    Vec2 moment;
    for (const UiQuad& quad : mesh.quads)
        for (int i : {1, 2}) {
            // Each quad is weighed as the triangles 0-1-2 and 0-2-3. Half the cross product of two
            // sides gives a triangle's area, and `abs` makes the winding irrelevant.
            const Vec2 a = quad.corners[0].position, b = quad.corners[i].position, c = quad.corners[i + 1].position;
            const float part = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
            area += part;
            // A triangle's middle is the mean of its corners; weighting it by area lets the sum be
            // divided by the total area at the end.
            moment += part * (a + b + c) / 3.f;
        }
    // An empty fill has no area, so the division is skipped and the middle is zero, as the last
    // fill case expects.
    return {area, area > 0 ? moment / area : Vec2(0)};
}

TEST_F(GraphicTest, AFillShowsItsShareFromItsOrigin)
{
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 middle;
    };
    // Middles are measured from the centre of the 100 x 100 image. A fifth from the left covers x
    // from -50 to -30, so its middle is -40. Three quarters clockwise from the bottom lack only
    // the lower right quarter, whose middle is (25, -25); the rest balances it at (-25 / 3, 25 /
    // 3).
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.2f, {-40, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.2f, {40, 0}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {0, 25}},
        {FillMethod::Radial, FillOrigin::Top, true, 0.25f, {25, 25}},
        {FillMethod::Radial, FillOrigin::Top, false, 0.5f, {-25, 0}},
        {FillMethod::Radial, FillOrigin::Bottom, true, 0.75f, {-25 / 3.f, 25 / 3.f}},
        {FillMethod::Radial, FillOrigin::Left, true, 0, {}},
    };
    auto& image = AddImage(*canvas, "Image", {0, 0, 100, 100}).Object().Get<Image>();
    for (const Case& c : cases) {
        image.SetFill(c.method, c.origin, c.clockwise);
        image.SetFillAmount(c.amount);
        const auto [area, middle] = Weigh(image.Mesh());
        // The full image covers 100 x 100 = 10000 units, so the area must be that share of it. The
        // pointer difference prints the index of the failing case.
        EXPECT_NEAR(area, c.amount * 10000, 1) << &c - cases;
        EXPECT_NEAR(Distance(middle, c.middle), 0, 0.01f) << &c - cases;
    }
}

TEST_F(GraphicTest, IconsAreFoundInAnyCaseAndAMissingOneIsAnError)
{
    const std::string key = Icons::Keys().front();
    EXPECT_TRUE(Icons::Find(key));
    EXPECT_EQ(Icons::Find(ToUpper(key)), Icons::Find(ToLower(key)));
    // The error is announced before the call that raises it; `Get` must both report it and return
    // something false.
    ExpectError("no such icon");
    EXPECT_FALSE(Icons::Get("no such icon"));
}

// An image under a scaled parent is drawn at its size times that scale; painted ahead at its size alone, the frame
// that first shows it would paint it.
TEST_F(GraphicTest, AnIconPaintedAheadIsReadyAtTheSizeItsImageShowsItAtItsScaleInTheWorld)
{
    struct Case {
        int icon;
        float parentScale;
    };
    // Each case uses another icon, so that a picture painted for one scale cannot serve the next.
    for (const Case c : {Case{0, 1}, Case{1, 2.5f}, Case{2, 0.5f}}) {
        RectTransform& parent = RectTransform::Create("Scaled", *canvas);
        parent.Object().SetLocalScale(c.parentScale);
        auto& image = AddImage(parent.Object(), "Icon", {0, 0, 100, 100}).Object().Get<Image>();
        image.SetSprite(IconId{c.icon});
        // The image stays hidden while it paints ahead, so that the frames below do not show it.
        // Only the draw after it is made active is its first showing.
        image.Object().SetActive(false);
        image.PaintAhead(image.GetSprite());
        for (int frame = 0; frame < 30; ++frame)
            runtime->Draw();
        image.Object().SetActive(true);
        runtime->Draw();
        // Nothing painted in the frame that first shows the icon means that its picture was
        // already there at the right size.
        EXPECT_EQ(Global<Overlay>().IconPixelsPainted(), 0) << "scale " << c.parentScale;
        parent.Object().Destroy();
    }
}

TEST_F(GraphicTest, AWorldCanvasIsSeenAndTouchedThroughItsCamera)
{
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Add<Camera>();
    eye.SetPosition({2, 1, -4});
    eye.LookAt({0.5f, 0, 0});
    SceneObject& sign = SceneObject::Create("Sign");
    // At this scale the canvas of 300 x 120 units is 3 x 1.2 units large in the world.
    sign.SetLocalScale(0.01f);
    sign.Add<Canvas>(CanvasMode::World).Rt().SetSizeDelta({300, 120});
    sign.Add<Image>(Box{.radius = 30, .top = Colors::Blue, .outline = 6});
    RectTransform::Create("Label", sign).Object().Add<Text>("Open", TextFormat{.size = 80, .outline = 0.1f});
    int clicks = 0;
    sign.Add<Button>().OnClick.Subscribe(scope, [&] { ++clicks; });

    ui.Tap("Sign");
    EXPECT_EQ(clicks, 1);
    const auto& rect = sign.Get<RectTransform>();
    // The point lies near a corner of the sign, seen at a slant, so going to the screen and back
    // has to undo the perspective and not just a scale and a shift.
    EXPECT_NEAR(Distance(rect.ScreenToLocal(rect.LocalToScreen({140, -50})), Vec2(140, -50)), 0, 0.1f);
    Screenshot("world_canvas");
}

TEST_F(GraphicTest, TheWorldIsLeftOutOnlyBehindAnOpaquePageThatFillsTheScreen)
{
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& thing = SceneObject::Create("Thing");
    thing.SetPosition({0, -1, 5});
    thing.Add<MeshRenderer>(Meshes::Plane());
    const auto worldDrawsBehind = [this](Rect area, float alpha) {
        SceneObject& page = AddImage(*canvas, "Page", area).Object();
        page.Get<Image>().SetAlpha(alpha);
        runtime->Draw();
        // The page is hidden after its frame so that it does not cover the world in the next call;
        // the statistics still describe the frame just drawn.
        page.SetActive(false);
        return WorldPainter::Statistics().draws;
    };
    EXPECT_EQ(worldDrawsBehind({-4, -4, 1008, 1008}, 1), 0);
    EXPECT_EQ(worldDrawsBehind({-4, -4, 1008, 1008}, 0.9f), 1);
    // This page starts at y = 2 and leaves a strip at the bottom of the screen, which is enough
    // for the world to be drawn.
    EXPECT_EQ(worldDrawsBehind({-4, 2, 1008, 1008}, 1), 1);
}

TEST_F(GraphicTest, BoxesIconsAndTextShareOneDrawCall)
{
    for (int i = 0; i < 20; ++i) {
        // Tiles of 48 units every 50 stay apart. Each holds a box, an icon and a text, so 60
        // graphics must end up in one draw call.
        SceneObject& tile = AddImage(*canvas, "Tile", {i * 50.f, 0, 48, 48}).Object();
        tile.Get<Image>().SetSprite(Box{.radius = 8, .depth = 4});
        RectTransform::Create("Icon", tile).Object().Add<Image>(IconId{i});
        RectTransform::Create("Label", tile).Object().Add<Text>(std::to_string(i));
    }
    runtime->Draw();
    runtime->Draw();
    EXPECT_EQ(Global<Overlay>().DrawCallCount(), 1);
}

} // namespace
} // namespace Engine
