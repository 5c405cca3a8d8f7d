/*
 * Checks how the fog mask is lifted, saved and loaded, cell by cell. The fixture builds a fog of
 * 100 by 100 cells over as many metres, with the player's start at (30, 70), which is cell (20,
 * 50) once the bounds' corner (10, 20) is taken off. Fogs made one after another share a save key,
 * so a later one loads what an earlier one stored if its bounds match.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"
#include "support/EngineTest.h"
#include "ui/screens/minimap/MinimapFog.h"

#include <cstring>

using namespace Vardello;
using UI::Minimap::MinimapFog;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A metre is a cell.
class Fog : public Testing::EngineTest {
protected:
    static constexpr int Size = 100;

    static MinimapFog Make(Rect bounds = {10, 20, Size, Size})
    {
        auto& layer = SceneObject::Create("Fog").Add<RawImage>();
        layer.SetMaterial(std::make_shared<UiMaterial>(""));
        return MinimapFog(layer, bounds, Size, {30, 0, 70});
    }

    static int Cell(const MinimapFog& fog, int column, int row) { return fog.Mask().Bytes()[row * Size + column]; }
};

TEST_F(Fog, LiftsInSoftDiscsAlongTheWayAndNeverReturns)
{
    MinimapFog fog = Make();
    // The centre is the middle of column 20 and the radius 15.5 cells: column 29, 9 cells away, is
    // fully lifted, column 32 lies on the soft rim, and column 35 is untouched.
    fog.DrawCircle({0.205f, 0.505f}, 0.155f);
    EXPECT_EQ(Cell(fog, 29, 50), 255);
    EXPECT_EQ(Cell(fog, 32, 50), 143);
    EXPECT_EQ(Cell(fog, 35, 50), 0);

    // A single jump of 75 metres to column 95 must lift everything on the way, not just a disc at
    // its end.
    fog.TryReveal({105, 0, 70});
    for (int column = 11; column < Size; ++column)
        EXPECT_EQ(Cell(fog, column, 50), 255) << column;
    EXPECT_EQ(Cell(fog, 0, 51), 0) << "a disc at the edge must not wrap into the next row";

    const Bytes before(fog.Mask().Bytes().begin(), fog.Mask().Bytes().end());
    for (const Vec2& outside : {Vec2(-3, 0.5f), Vec2(0.5f, 1.2f), Vec2(1e12f, -1e12f)})
        fog.DrawCircle(outside, 0.15f);
    EXPECT_TRUE(std::ranges::equal(fog.Mask().Bytes(), before));
}

TEST_F(Fog, LoadsOnlyAWholeMaskOfTheSameBounds)
{
    Make().RevealAll();
    const Bytes whole = Savable<Bytes>(MinimapFog::SaveKey).Value();
    // A header of 16 bytes, then one byte per cell: 10016 in all.
    ASSERT_EQ(whole.size(), 16u + Size * Size);
    EXPECT_THAT(Bytes(whole.begin(), whole.begin() + 4), testing::ElementsAre(0, 0, 0x20, 0x41));
    // Bounds that moved by 0.4 still match the saved ones, but 0.6 is too far. Cell (99, 99) is
    // far from the start, so only a loaded mask can lift it.
    EXPECT_EQ(Cell(Make({10.4f, 20, Size, Size}), 99, 99), 255);
    EXPECT_EQ(Cell(Make({10.6f, 20, Size, Size}), 99, 99), 0);

    Bytes notANumber = whole;
    // NaN compares false with every number, so a check that only rejects differences above a limit
    // would let it pass.
    std::memset(&notANumber[8], 0xFF, 4);
    // The other two are a mask one byte short and data shorter than the header.
    for (const Bytes& damaged : {notANumber, Bytes(whole.begin(), whole.end() - 1), Bytes(7, 255)}) {
        Savable<Bytes>(MinimapFog::SaveKey).SetValue(damaged);
        EXPECT_EQ(Cell(Make(), 0, 0), 0);
    }
}

} // namespace
