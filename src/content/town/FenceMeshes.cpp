/*
 * Walks a district's cells and draws a metre of edging on each side where dry ground meets water
 * or a walkable cell meets a garden. The edge's frame is set up once in AddFences, and the two
 * drawing functions share a signature so that either can fill it.
 */
#include "content/town/Architecture.h"

namespace Vardello::Content {

namespace {

/// One metre of fence along x, standing just beyond z = 0. Every other length carries a post or a stripe.
void AddFenceLength(MeshBuilder& mesh, const Palette& palette, bool marked)
{
    switch (palette.fence) {
    case FenceKind::Hedge:
        // A hedge is 1.05 long, so that neighbouring lengths overlap and show no seam.
        mesh.Paint(palette.foliage.Shaded(0.55f), palette.foliage.Shaded(marked ? 0.95f : 0.88f));
        mesh.Block({0, 0, 0.35f}, {1.05f, marked ? 0.72f : 0.64f, 0.7f}, {0.92f, 0.7f});
        break;
    case FenceKind::Barrier:
        mesh.Paint(marked ? palette.accent : palette.road.Shaded(0.6f));
        mesh.Block({0, 0, 0.25f}, {1, 0.6f, 0.5f}, {1, 0.45f});
        break;
    case FenceKind::StoneWall:
        mesh.Paint(palette.trim.Shaded(0.7f), palette.trim).Block({0, 0, 0.25f}, {1, 0.6f, 0.36f});
        mesh.Paint(palette.roofs[0].Shaded(marked ? 1 : 0.88f)).Block({0, 0.6f, 0.25f}, {1, 0.2f, 0.6f}, {1, 0.2f});
        break;
    case FenceKind::NeonRail:
        mesh.Paint(palette.road.Shaded(0.6f), palette.road).Block({0, 0, 0.22f}, {1, 0.55f, 0.44f});
        // The strip lies a centimetre above the rail's top at 0.55. Lengths of 1 and 0.6 by turns
        // give it a rhythm.
        mesh.Paint(palette.accent).Glow(1).Plane({0, 0.56f, 0.22f}, {marked ? 1 : 0.6f, 0.14f}).Glow(0);
        break;
    }
}

void AddWaterside(MeshBuilder& mesh, const Palette& palette, bool marked)
{
    // The bank runs from -0.5 up to 0.18 and so hides the drop from the ground to the lower water.
    mesh.Paint(palette.trim.Shaded(marked ? 0.8f : 0.72f)).Block({0, -0.5f, 0.15f}, {1, 0.68f, 0.36f});
}

} // namespace

void AddFences(MeshBuilder& mesh, const District& district, const TownGrid& grid)
{
    ForEachCell(district.rect, [&](Vec2i cell) {
        if (grid.At(cell).IsWater())
            return;
        for (const Vec2i& side : Sides) {
            // The neighbour may belong to another district; the fence then takes the palette of
            // the walkable cell's district.
            const TownGrid::Cell& beyond = grid.At(cell + side);
            if (!beyond.IsWater() && !(beyond.IsGarden() && grid.At(cell).IsWalkable()))
                continue;
            // Here z points away from the cell, so the fence stands on the garden's side. Along a
            // straight edge one coordinate changes by 1, so marked and plain lengths alternate.
            mesh.Push(OnGround(CellCenter(cell) + Vec2(side) * 0.5f), LookRotation(OnGround(side)));
            (beyond.IsWater() ? AddWaterside : AddFenceLength)(mesh, district.palette, (cell.x + cell.y) % 2 == 0);
            mesh.Pop();
        }
    });
}

} // namespace Vardello::Content
