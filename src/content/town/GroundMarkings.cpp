/*
 * Lays flat paint and small growth over a district's ground. One pass over the cells sets kerbs,
 * tufts and wear, with chances drawn from a single stream; a second pass over the areas paints
 * road and court lines. The flat pieces share one small height above the tiles, which keeps them
 * from flickering.
 */
#include "content/town/Ground.h"
#include "engine/core/Random.h"

namespace Vardello::Content {

namespace {

/// Above the ground, and below shadows and telegraphs.
constexpr float PaintLevel = 0.006f;
constexpr Color LinePaint = Color::Hex(0xF4EBD8);

void AddKerbs(MeshBuilder& mesh, const TownGrid& grid, Vec2i cell, const Palette& palette)
{
    for (const Vec2i& side : Sides)
        if (grid.At(cell + side).IsRoad() && !grid.IsSidewalk(cell + side))
            mesh.Paint(palette.sidewalk.Shaded(1.12f))
                .Plane(OnGround(CellCenter(cell) + Vec2(side) * 0.5f, PaintLevel),
                       side.x == 0 ? Vec2(1.18f, 0.18f) : Vec2(0.18f, 1.18f));
}

void AddTuft(MeshBuilder& mesh, Vec2i cell, const Palette& palette, RandomStream& random)
{
    const Vec3 root = OnGround(CellCenter(cell) + random.InsideUnitCircle() * 0.4f);
    mesh.Paint(palette.lawn.Shaded(0.8f), palette.lawn.Shaded(1.3f));
    // Three blades: the middle one is 0.26 high, the leaning ones 0.19. The flower, when there is
    // one, sits on the middle blade's tip.
    for (const float lean : {-0.14f, 0.f, 0.14f})
        mesh.Triangle(root + Vec3(lean / 2 - 0.05f, 0, 0), root + Vec3(lean * 1.3f, 0.26f - std::abs(lean) / 2, 0.1f),
                      root + Vec3(lean / 2 + 0.05f, 0, 0));
    if (random.Value() < 0.45f)
        mesh.Paint(random.Value() < 0.5f ? palette.trim : palette.awnings[0])
            .Disc(root + Vec3(0, 0.26f, 0.1f), 0.09f, 5);
}

/// Pebbles, a drain or fallen leaves, so that a wide square is not blank.
void AddWear(MeshBuilder& mesh, Vec2i cell, const TownGrid& grid, RandomStream& random)
{
    const Color ground = grid.GroundColor(cell);
    // The cell must have an area; the caller passes walkable cells, whose area it has already
    // read.
    const Surface surface = grid.At(cell).area->surface;
    const auto somewhere = [&] { return OnGround(CellCenter(cell) + random.InsideUnitCircle() * 0.45f, PaintLevel); };
    if (surface == Surface::Concrete || surface == Surface::Metal) {
        const Vec3 center = OnGround(CellCenter(cell), PaintLevel);
        mesh.Paint(ground.Shaded(0.78f));
        // Three slots side by side form the drain.
        for (const float slot : {-0.24f, 0.f, 0.24f})
            mesh.Plane(center + Axis::Forward * slot, {0.7f, 0.11f});
        return;
    }
    const bool stony = surface == Surface::Dirt || surface == Surface::Cobble;
    const Color leaf = Lerp(ground, grid.At(cell).district->palette.accent, 0.6f);
    for (int i = 0; i < 3; ++i) {
        // Of the pebbles the first is lighter than the ground and the other two darker. Leaves
        // lean 60% towards the district's accent.
        mesh.Paint(stony ? ground.Shaded(i == 0 ? 1.12f : 0.85f) : leaf);
        // Drawn ahead of the radius in its own statement, because C++ does not fix the order in
        // which a call's arguments are evaluated.
        const Vec3 place = somewhere();
        mesh.Disc(place, random.Range(0.07f, stony ? 0.2f : 0.12f), stony ? 5 : 4);
    }
}

/// Dashes down the middle, and a crossing at either end.
void AddRoadLines(MeshBuilder& mesh, const Area& road, const TownGrid& grid)
{
    const bool eastWest = road.rect.width > road.rect.height;
    const float length = eastWest ? road.rect.width : road.rect.height;
    // Leaves out 2 metres on either side. A road of 30 by 8 has a length of 30 and lanes of 4. A
    // square one counts as running north to south.
    const float lanes = (eastWest ? road.rect.height : road.rect.width) - 4;
    const auto stripe = [&](Vec2 alongAcross, Vec2 size) {
        // Stripes are given along and across the road, and the two are swapped when it runs north
        // to south.
        const auto turned = [eastWest](Vec2 v) { return eastWest ? v : Vec2(v.y, v.x); };
        const Vec2 place = road.rect.Center() + turned(alongAcross);
        // Compares addresses, so the road must be the very Area that the grid points to; a copy
        // would get no lines. Where another area owns the cell, this road's stripe is left out.
        if (grid.At(place).area == &road && !grid.IsSidewalk(place))
            mesh.Plane(OnGround(place, PaintLevel), turned(size));
    };
    mesh.Paint(Lerp(grid.GroundColor(road.rect.Center()), LinePaint, 0.7f));
    // On the road of 30 the dashes stand every 3 metres from -7.5 to 7.5, six in all, clear of the
    // crossings.
    for (float along = 7.5f - length / 2; along < length / 2 - 7; along += 3)
        stripe({along, 0}, {1.5f, 0.18f});
    // Lanes of 4 give bars at -1.5, -0.5, 0.5 and 1.5, at 11 metres either way from the middle.
    for (float across = 0.5f - lanes / 2; across < lanes / 2; ++across)
        for (const float end : {-1.f, 1.f})
            stripe({end * (length / 2 - 4), across}, {2, 0.5f});
}

void AddCourtLines(MeshBuilder& mesh, const Rect& court)
{
    constexpr float line = 0.12f;
    // The lines run 0.4 inside the court's edge. A court of 10 by 6 gives 9.2 by 5.2, with rings
    // of inner radius 1.82 and 0.65.
    const Vec2 size = court.Size() - 0.8f;
    mesh.Paint(LinePaint).Push(OnGround(court.Center(), PaintLevel));
    for (const Vec2 side : Sides)
        mesh.Plane(OnGround(side * size / 2.f), side.x == 0 ? Vec2(size.x + line, line) : Vec2(line, size.y));
    const float radius = std::min(size.x, size.y) / 2;
    mesh.Ring({}, radius * 0.7f, radius * 0.7f + line, 28).Ring({}, radius * 0.25f, radius * 0.25f + line, 16).Pop();
}

} // namespace

void AddGroundMarkings(MeshBuilder& mesh, const District& district, const TownGrid& grid)
{
    // One stream serves the whole district, so a cell that takes more or fewer draws changes the
    // growth on the cells after it.
    RandomStream random;
    ForEachCell(district.rect, [&](Vec2i cell) {
        const TownGrid::Cell& here = grid.At(cell);
        // Kerbs come before the next test, which leaves at road cells and would drop sidewalks
        // that belong to a road.
        if (grid.IsSidewalk(cell))
            AddKerbs(mesh, grid, cell, district.palette);
        if (!here.IsWalkable() || here.IsRoad() || here.area->surface == Surface::Court)
            return;
        const bool lawn = here.area->surface == Surface::Lawn;
        // Each cell that gets here takes one draw for its chance: a quarter for a tuft on lawn,
        // one in twenty for wear elsewhere.
        if (lawn && random.Value() < 0.25f)
            AddTuft(mesh, cell, district.palette, random);
        else if (!lawn && random.Value() < 0.05f)
            AddWear(mesh, cell, grid, random);
    });
    // Taken by reference, as AddRoadLines compares the area's address with the grid's.
    for (const Area& area : district.areas) {
        if (area.surface == Surface::Road)
            AddRoadLines(mesh, area, grid);
        else if (area.surface == Surface::Court)
            AddCourtLines(mesh, area.rect);
    }
}

} // namespace Vardello::Content
