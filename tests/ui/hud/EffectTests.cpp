/*
 * Tries three visual effects on bare interface nodes, without the game: the bounce of a pressed
 * button, the slant of text, and the scaling of a design to its area. The fixture supplies a
 * screen, and each test adds its nodes there, changes an input and measures positions, vertices or
 * scales.
 */
#include "content/ui/kit/Kit.h"
#include "support/EngineTest.h"
#include "ui/hud/effects/PressBounceEffect.h"
#include "ui/hud/effects/TmpSkewEffect.h"
#include "ui/hud/effects/UIViewAutoScaler.h"

namespace Vardello::UI {
namespace {

using namespace Kit;

class UiEffectTest : public Testing::EngineTest {
protected:
    Node screen = MakeScreen(SceneObject::Create("Screen"), Order::Hud);
};

TEST_F(UiEffectTest, APressedButtonSinksAtOnceAndSettlesEvenInLongFrames)
{
    Node button = AddButton(screen, "Spin", "Spin");
    auto& bounce = button.Add<Util::PressBounceEffect>();
    const auto height = [&] { return button.Rt().AnchoredPosition().y; };
    Step();

    // Read before any frame has run: the press itself must move the button, not an animation.
    ui.Press("Spin");
    EXPECT_FLOAT_EQ(height(), -12);
    ui.Release();
    EXPECT_TRUE(RunUntil([&] { return height() > 0.5f; }, 1)) << "it overshoots";

    bounce.SetHeld(true);
    // Two seconds in frames of a quarter second. A spring that took such long steps carelessly
    // would swing ever wider instead of coming to rest at -12.
    for (int frame = 0; frame < 8; ++frame)
        runtime->Step(0.25);
    EXPECT_NEAR(height(), -12, 0.01f);
}

TEST_F(UiEffectTest, SkewNarrowsTheTopOfEachNewTextOnce)
{
    Text& plain = AddLabel(screen, "I").Size(600, 100).Get<Text>();
    Text& skewed = AddLabel(screen, "I").Size(600, 100).Get<Text>();
    skewed.Object().Add<TmpSkewEffect>();
    // The width between the outermost vertices at the text's very top, or very bottom.
    const auto edgeWidth = [](Text& text, float up) {
        // Groups the x of each vertex by its height. Multiplying by -1 turns the order round, so
        // the last row is the top for 1 and the bottom for -1, and its width is the largest x less
        // the smallest.
        std::map<float, std::set<float>> rows;
        for (const UiQuad& quad : text.Mesh().quads)
            for (const UiVertex& corner : quad.corners)
                rows[corner.position.y * up].insert(corner.position.x);
        const std::set<float>& edge = rows.rbegin()->second;
        return *edge.rbegin() - *edge.begin();
    };

    // The second text shows that the slant starts from fresh vertices: applied on top of the
    // first, it would give 0.16 of the width instead of 0.4.
    for (const char* text : {"HHH", "HHHHHH"}) {
        plain.SetText(text);
        skewed.SetText(text);
        Step(2);
        EXPECT_NEAR(edgeWidth(skewed, 1), 0.4f * edgeWidth(plain, 1), 0.01f);
        EXPECT_NEAR(edgeWidth(skewed, -1), edgeWidth(plain, -1), 0.01f);
    }
}

TEST_F(UiEffectTest, TheScalerFitsItsDesignAlongTheAxesThatItKeeps)
{
    // The area grows to 300 by 150 around a design of 100 by 100, so the ratios are 3 and 1.5.
    // Keeping both axes takes the smaller, 1.5. Keeping x gives 3 and a height of 150 / 3 = 50;
    // keeping y gives 1.5 and a width of 300 / 1.5 = 200.
    const std::tuple<bool, bool, float, Vec2> cases[] = {{true, true, 1.5f, {100, 100}},
                                                         {true, false, 3, {100, 50}},
                                                         {false, true, 1.5f, {200, 100}},
                                                         {false, false, 1, {100, 100}}};
    for (const auto& [byX, byY, scale, size] : cases) {
        // Hidden until both flags are set, so the scaler does not become active with its defaults.
        Node area = AddNode(screen, "Area").Size(100).Hidden();
        Node design = AddNode(area, "Design");
        auto& scaler = area.Add<UIViewAutoScaler>();
        scaler.constByX = byX;
        scaler.constByY = byY;
        area.Object().SetActive(true);
        area.Size(300, 150);
        EXPECT_EQ(design.Object().LocalScale(), Vec3(scale, scale, 1));
        EXPECT_EQ(design.Rt().Size(), size);
    }
}

} // namespace
} // namespace Vardello::UI
