#include "BatcherTest.h"
#include "engine/core/Global.h"
#include "engine/text/Typeface.h"
#include "engine/ui/IconTable.h"

namespace Engine {
namespace {

/// A picture's quad over a rectangle, or the same two triangles, which are never cut to the part that shows.
UiMesh Picture(const Brush& brush, const Rect& rect, Color color = Colors::White, bool asTriangles = false)
{
    UiMesh mesh;
    const UiQuad& quad = mesh.AddRect(rect, color, brush);
    if (asTriangles) {
        const auto [a, b, c, d] = quad.corners;
        mesh.Clear();
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
        for (UiQuad& half : mesh.quads)
            half.brush = brush;
    }
    return mesh;
}

/// A picture's quad, and how it is drawn.
struct PartCase {
    const char* name;
    Brush brush;
    Rect rect;
    float scale = 0.667f, angle = 0;
    /// A fill's cut along the x axis, as a share of the width.
    float cut = 0;
    Color color = Colors::White;
};

class PicturePartTest : public BatcherTest {
protected:
    /// Draws each quad whole and as it is cut: the two must look alike.
    void ExpectTheSameWhetherCut(std::span<const PartCase> cases)
    {
        for (const PartCase& each : cases) {
            std::vector<Drawn> whole, cut;
            for (const bool asTriangles : {true, false}) {
                UiMesh mesh = Picture(each.brush, each.rect, each.color, asTriangles);
                if (each.cut > 0)
                    mesh.Clip({each.rect.x + each.rect.width * each.cut, 0}, {-1, 0});
                (asTriangles ? whole : cut).push_back(At(std::move(mesh), each.scale, each.angle));
            }
            const std::vector<std::uint8_t> reference = Frame(whole);
            ASSERT_GT(Difference(reference, Frame({})).second, 0) << each.name;
            // The cut corners lie elsewhere in the triangles, so the texture is read at slightly other places: a
            // level at most, but on the steep edge of a large turned glyph.
            const std::vector<std::uint8_t> cutPixels = Frame(cut);
            EXPECT_LT(Difference(reference, cutPixels).second, 200) << each.name;
            int steps = 0;
            for (std::size_t i = 0; i < reference.size(); ++i)
                steps += std::abs(reference[i] - cutPixels[i]) > 1;
            EXPECT_LE(steps, 8) << each.name;
        }
    }
};

TEST_F(PicturePartTest, AnIconFillsOnlyItsInkedPartAndShowsWhatItsWholeSquareShowed)
{
    const int last = Global<IconTable>().Count() - 1;
    const auto icon = [](int index) { return Brush{.kind = Brush::Kind::Icon, .picture = index}; };
    const PartCase cases[] = {
        {"small", icon(0), {10, 10, 60, 60}},
        {"large", icon(last / 2), {20, 30, 330, 330}},
        {"between sizes", icon(last), {0, 0, 170, 170}, 1},
        {"turned", icon(1), {100, 40, 200, 200}, 0.8f, 0.6f},
        {"mirrored", icon(2), {-500, 20, 240, 240}, -0.667f},
        {"filled in part", icon(3), {40, 40, 300, 300}, 0.667f, 0, 0.6f},
    };
    ExpectTheSameWhetherCut(cases);
}

TEST_F(PicturePartTest, AGlyphFillsOnlyWhatItsDilationAndEdgeReachOfItsField)
{
    const auto glyph = [](char32_t character, float size, float dilation) {
        return Brush{.kind = Brush::Kind::Glyph,
                     .picture = Global<Typeface>().Find(character, true).id,
                     .fontSize = size,
                     .dilation = dilation * size};
    };
    const auto cell = [](char32_t character, float size, Vec2 pen) {
        const Rect cell = Global<Typeface>().Find(character, true).cell;
        return Rect::FromMinMax(pen + cell.Min() * size, pen + cell.Max() * size);
    };
    const Color ink = Color::Hex(0x14163A);
    const PartCase cases[] = {
        {"plain", glyph(U'W', 40, 0), cell(U'W', 40, {30, 60})},
        {"outlined", glyph(U'g', 40, 0.115f), cell(U'g', 40, {30, 60}), 0.667f, 0, 0, ink},
        {"large", glyph(U'@', 200, 0), cell(U'@', 200, {20, 100}), 1},
        {"large and outlined", glyph(U'Q', 200, 0.115f), cell(U'Q', 200, {20, 100}), 1, 0, 0, ink},
        {"fat beyond its field", glyph(U'x', 60, 0.5f), cell(U'x', 60, {40, 80})},
        {"tiny", glyph(U'5', 14, 0), cell(U'5', 14, {50, 50})},
        {"turned", glyph(U'A', 120, 0), cell(U'A', 120, {200, 40}), 0.8f, 0.5f},
        {"cut", glyph(U'M', 120, 0), cell(U'M', 120, {60, 60}), 0.667f, 0, 0.5f},
    };
    ExpectTheSameWhetherCut(cases);
}

} // namespace
} // namespace Engine
