#include "BatcherTest.h"
#include "Boxes.h"
#include "engine/ui/BoxMesh.h"

namespace Engine {
namespace {

using namespace TestBoxes;

/// Boxes drawn through the batcher.
class BoxPictureTest : public BatcherTest {
protected:
    /// A box in a rectangle of canvas units, drawn at a scale from a screen point that falls between pixels.
    static Drawn BoxAt(const Box& box, const Rect& rect, float scale = 0.667f, Color tint = Colors::White)
    {
        UiMesh mesh;
        AddBox(mesh, box, rect);
        Drawn drawn = At(std::move(mesh), scale);
        drawn.placement.tint = tint;
        return drawn;
    }

    /// Long enough for a look to last, and for its picture to be painted, a band a frame, and stored.
    static constexpr int Steady = BoxPictures::SteadyFrames + 30;
};

TEST_F(BoxPictureTest, ASteadyBoxBecomesOnePictureThatShowsWhatItsLayersShowed)
{
    struct Case {
        const char* name;
        Drawn drawn;
    };
    MeshPlacement greyed = BoxAt(Raised, {}).placement;
    greyed.greyed = true;
    const Case cases[] = {
        {"round button", BoxAt(Raised, {0, 0, 300, 300})},
        {"wide button", BoxAt(WithRadius(Raised, 34), {20, 10, 420, 150})},
        {"tinted", BoxAt(Raised, {0, 0, 300, 300}, 0.667f, Color::Hex(0xFFC080))},
        {"greyed", {BoxAt(Raised, {0, 0, 300, 300}).mesh, greyed}},
        {"at its size", BoxAt(WithRadius(Raised, 20), {0.3f, 0.6f, 180, 120}, 1)},
    };
    for (const Case& test : cases) {
        batcher.ClearAtlas();
        const std::vector<std::uint8_t> layers = Frame({&test.drawn, 1});
        const std::vector<std::uint8_t> picture = Frames({&test.drawn, 1}, Steady);
        ASSERT_EQ(batcher.pictures.Count(), 1) << test.name;
        // Blending the layers into bytes one by one rounds at each; the picture is rounded once.
        const auto [most, count] = Difference(layers, picture);
        EXPECT_LE(most, 2) << test.name;
        EXPECT_LT(count, static_cast<int>(layers.size() / 100)) << test.name;
    }
}

TEST_F(BoxPictureTest, AChangedLookDrawsItsLayersUntilItHasLastedInTurn)
{
    Drawn drawn = BoxAt(Raised, {0, 0, 300, 300});
    Frames({&drawn, 1}, Steady);
    ASSERT_EQ(batcher.pictures.Count(), 1);

    // A press draws it smaller; another colour is another box; half a pixel further is another place.
    Drawn pressed = drawn;
    pressed.placement.toScreen = ComposeMatrix({13.37f, 21.6f, 0}, {}, {0.62f, 0.62f, 1});
    Box red = Raised;
    red.top = Color::Hex(0xE04040);
    const Drawn recoloured = BoxAt(red, {0, 0, 300, 300});
    Drawn moved = drawn;
    moved.placement.toScreen = ComposeMatrix({13.87f, 21.6f, 0}, {}, {0.667f, 0.667f, 1});
    for (const Drawn* changed : std::initializer_list<const Drawn*>{&pressed, &recoloured, &moved}) {
        Batcher fresh;
        EXPECT_EQ(Frame({changed, 1}), Frame(fresh, {changed, 1}));
    }
    const int count = batcher.pictures.Count();
    Frames({&moved, 1}, Steady);
    EXPECT_EQ(batcher.pictures.Count(), count + 1);
}

TEST_F(BoxPictureTest, OnlyAnOpaqueUnmaskedDrawingShowsAPicture)
{
    Drawn faded = BoxAt(Raised, {0, 0, 300, 300}, 0.667f, Colors::White.WithAlpha(0.6f));
    Drawn masked = BoxAt(Raised, {0, 0, 300, 300});
    masked.placement.clip = {{0, 0, 300, 300}, {0, 0, 300, 300}, 40};
    Drawn turned = BoxAt(Raised, {0, 0, 300, 300});
    turned.placement.toScreen = ComposeMatrix({13.37f, 21.6f, 0}, glm::angleAxis(0.2f, Vec3(0, 0, 1)), Vec3(0.667f));
    Drawn ring =
        BoxAt({.radius = Box::Round, .top = Colors::Clear, .outline = 6, .outlineColor = Ink}, {0, 0, 300, 300});
    // A fill cuts its box's layers.
    Drawn filled = BoxAt(Raised, {0, 0, 300, 300});
    filled.mesh.Clip({150, 0}, {-1, 0});
    const Drawn all[] = {faded, masked, turned, ring, filled};
    Frames(all, Steady);
    EXPECT_EQ(batcher.pictures.Count(), 0);
}

TEST_F(BoxPictureTest, ThePicturesAreBoundedAndWhatFindsNoRoomDrawsItsLayers)
{
    std::vector<Drawn> many;
    for (int i = 0; i < 40; ++i) {
        Box box = Raised;
        box.top = Color::FromHsv(i / 40.f, 0.6f, 0.9f);
        many.push_back(BoxAt(box, {float(i % 8) * 60, float(i / 8) * 60, 300, 300}, 0.5f));
    }
    const std::vector<std::uint8_t> layers = Frame(many);
    const std::vector<std::uint8_t> pictures = Frames(many, Steady);
    EXPECT_GT(batcher.pictures.Count(), 0);
    EXPECT_LT(batcher.pictures.Count(), 40);
    EXPECT_LE(batcher.pictures.Pixels(), BoxPictures::MostPixels);
    EXPECT_LE(Difference(layers, pictures).first, 2);
}

} // namespace
} // namespace Engine
