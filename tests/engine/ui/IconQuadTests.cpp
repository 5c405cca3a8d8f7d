#include "BatcherTest.h"
#include "engine/core/Global.h"
#include "engine/ui/IconTable.h"

namespace Engine {
namespace {

using IconQuadTest = BatcherTest;

/// An icon's square over a rectangle, or the same two triangles, which are never cut to the icon's inked part.
UiMesh Icon(int index, const Rect& rect, bool asTriangles = false)
{
    UiMesh mesh;
    const UiQuad& quad = mesh.AddRect(rect, Colors::White, {.kind = Brush::Kind::Icon, .picture = index});
    if (asTriangles) {
        const auto [a, b, c, d] = quad.corners;
        mesh.Clear();
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
        for (UiQuad& half : mesh.quads)
            half.brush = {.kind = Brush::Kind::Icon, .picture = index};
    }
    return mesh;
}

TEST_F(IconQuadTest, AnIconFillsOnlyItsInkedPartAndShowsWhatItsWholeSquareShowed)
{
    const int last = Global<IconTable>().Count() - 1;
    struct Case {
        const char* name;
        int icon;
        Rect rect;
        float scale = 0.667f, angle = 0;
        /// A fill's cut along the x axis, as a share of the width.
        float cut = 0;
    };
    const Case cases[] = {
        {"small", 0, {10, 10, 60, 60}},
        {"large", last / 2, {20, 30, 330, 330}},
        {"between sizes", last, {0, 0, 170, 170}, 1},
        {"turned", 1, {100, 40, 200, 200}, 0.8f, 0.6f},
        {"mirrored", 2, {-500, 20, 240, 240}, -0.667f},
        {"filled in part", 3, {40, 40, 300, 300}, 0.667f, 0, 0.6f},
    };
    for (const Case& test : cases) {
        std::vector<Drawn> whole, cut;
        for (const bool asTriangles : {true, false}) {
            UiMesh mesh = Icon(test.icon, test.rect, asTriangles);
            if (test.cut > 0)
                mesh.Clip({test.rect.x + test.rect.width * test.cut, 0}, {-1, 0});
            (asTriangles ? whole : cut).push_back(At(std::move(mesh), test.scale, test.angle));
        }
        const std::vector<std::uint8_t> reference = Frame(whole);
        ASSERT_GT(Difference(reference, Frame({})).second, 0) << test.name;
        // The cut corners lie elsewhere in the triangles, so the texture is read at slightly other places.
        const auto [most, count] = Difference(reference, Frame(cut));
        EXPECT_LE(most, 1) << test.name;
        EXPECT_LT(count, 200) << test.name;
    }
}

} // namespace
} // namespace Engine
