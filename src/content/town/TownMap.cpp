/*
 * Draws the town's map from the dressed grid, one block of four by four pixels per cell, with the
 * ground's colours shifted so that streets stand out and dark edges drawn inside the blocks.
 */
#include "content/town/Town.h"
#include "engine/render/Texture.h"

namespace Vardello::Content {

namespace {

constexpr int PixelsPerCell = 4;
constexpr Color Night = Color::Hex(0x23203C);

/// Streets stand out light from the blocks between them.
Color MapColor(const TownGrid& grid, Vec2i cell)
{
    const TownGrid::Cell& here = grid.At(cell);
    if (here.IsWalkable())
        return Lerp(grid.GroundColor(cell), Colors::White, 0.22f);
    if (here.IsWater())
        return grid.GroundColor(cell).Shaded(0.8f);
    return here.IsBuilt() ? Lerp(here.roof, Night, 0.5f) : Lerp(grid.GroundColor(cell), Night, 0.68f);
}

} // namespace

std::shared_ptr<Texture> Town::DrawMap() const
{
    auto map = std::make_shared<Texture>(Vec2i(plan.size * PixelsPerCell));
    ForEachCell(Bounds(), [&](Vec2i cell) {
        std::array<std::uint32_t, PixelsPerCell * PixelsPerCell> pixels;
        pixels.fill(MapColor(grid, cell).Packed());
        // A dark line runs round every building and along every street's edge.
        for (const Vec2i& side : Sides) {
            const TownGrid::Cell& beside = grid.At(cell + side);
            // Only one of two neighbours draws their shared edge: the one that cannot be walked
            // on, or else the taller. Buildings of heights 5 and 8 get one line, on the taller,
            // and equal heights get none.
            if (grid.At(cell).IsWalkable() || (!beside.IsWalkable() && beside.height >= grid.At(cell).height))
                continue;
            // East and north edges use the last column or row, the others the first. For east,
            // that is pixels 3, 7, 11 and 15.
            const int edge = side.x + side.y > 0 ? PixelsPerCell - 1 : 0;
            for (int i = 0; i < PixelsPerCell; ++i)
                pixels[side.x == 0 ? edge * PixelsPerCell + i : i * PixelsPerCell + edge] = Night.Packed();
        }
        map->Write(cell * PixelsPerCell, Vec2i(PixelsPerCell),
                   {reinterpret_cast<const std::uint8_t*>(pixels.data()), sizeof pixels});
    });
    return map;
}

} // namespace Vardello::Content
