/*
 * Lays the plan out as a raster of cells and answers questions about it. The constructor writes
 * districts, areas and buildings into the cells, and Occupy adds the buildings that come later, so
 * answers about walkability and head room change while the town is being dressed.
 */
#include "content/town/TownGrid.h"

namespace Vardello::Content {

namespace {

constexpr int SidewalkWidth = 2;
/// The camera looks north and down: each metre of height hides about 1 / this of ground.
constexpr float SightSlope = 1.25f;
/// A wall this low hides only the feet of whoever stands right behind it.
constexpr float HarmlessHeight = 1;

Color SurfaceColor(Surface surface, const Palette& palette)
{
    switch (surface) {
    case Surface::Lawn:
        return palette.lawn;
    case Surface::Road:
        return palette.road;
    case Surface::Paving:
    case Surface::Cobble:
        return palette.paving;
    case Surface::Planks:
        return Color::Hex(0xB98A5E);
    case Surface::Concrete:
        return palette.sidewalk.Shaded(0.88f);
    case Surface::Dirt:
        return Color::Hex(0xCFA874);
    case Surface::Court:
        return palette.accent;
    case Surface::Metal:
        return Color::Hex(0x6C7A96);
    case Surface::Water:
        return Color::Hex(0x3D9BD1);
    }
    return palette.lawn;
}

} // namespace

// Takes the first district for the outside cell, so the plan needs at least one, which ReadChoices
// ensures. Each cell starts as a copy of it, so a cell's district is never null. Where areas
// overlap, the later one wins.
TownGrid::TownGrid(const TownPlan& plan) : size(plan.size), outside{&plan.districts.front()}
{
    cells.assign(size * size, outside);
    for (const District& district : plan.districts) {
        ForEachCell(district.rect, [&](Vec2i cell) { cells[cell.y * size + cell.x].district = &district; });
        for (const Area& area : district.areas)
            ForEachCell(area.rect, [&](Vec2i cell) { cells[cell.y * size + cell.x].area = &area; });
        for (const BuildingPlan& building : district.buildings)
            Occupy(building);
    }
}

// Indexes the cells without a bounds check, so the building must lie within the town: ReadRect
// ensures it for landmarks, and the dresser tests its lots with All.
void TownGrid::Occupy(const BuildingPlan& building)
{
    ForEachCell(building.rect, [&](Vec2i cell) {
        cells[cell.y * size + cell.x].height = building.height;
        cells[cell.y * size + cell.x].roof = building.roof;
    });
}

bool TownGrid::All(const Rect& rect, bool (Cell::*test)() const) const
{
    bool holds = true;
    // Contains is needed because At gives a garden outside the town, so a lot across the border
    // would otherwise pass as IsGarden.
    ForEachCell(rect, [&](Vec2i cell) { holds = holds && Contains(cell) && (At(cell).*test)(); });
    return holds;
}

bool TownGrid::IsNearStreet(Vec2i cell, int reach) const
{
    // No street is narrower than four cells, so a coarse search misses none.
    const int stride = std::min(reach, 4);
    for (int z = -reach; z <= reach; z += stride)
        for (int x = -reach; x <= reach; x += stride)
            if (At(cell + Vec2i(x, z)).IsWalkable())
                return true;
    return false;
}

bool TownGrid::IsSidewalk(Vec2i cell) const
{
    // Looks at the five by five cells around this one. A road six cells wide between lawns thus
    // keeps its middle two as road, and the outer two on each side become sidewalk.
    return At(cell).IsRoad() && !All(Rect::FromMinMax(cell - SidewalkWidth, cell + SidewalkWidth + 1), &Cell::IsRoad);
}

Color TownGrid::GroundColor(Vec2i cell) const
{
    const Cell& here = At(cell);
    const Palette& palette = here.district->palette;
    if (!here.area)
        return palette.lawn.Shaded(0.78f);
    return IsSidewalk(cell) ? palette.sidewalk : here.area->color.value_or(SurfaceColor(here.area->surface, palette));
}

float TownGrid::HeadRoom(const Rect& footprint) const
{
    constexpr int farEnough = 12;
    int gap = 0;
    // Counts the rows north of the footprint up to the first that holds a walkable cell. A street
    // right behit gives a gap of 0 and a height of 1; three rows give 1 + 1.25 * 3 = 4.75; the
    // limit of twelve gives 16.
    for (bool isStreet = false; !isStreet && gap < farEnough; gap += !isStreet)
        ForEachCell({footprint.x, footprint.Max().y + static_cast<float>(gap), footprint.width, 1},
                    [&](Vec2i cell) { isStreet = isStreet || At(cell).IsWalkable(); });
    return HarmlessHeight + SightSlope * static_cast<float>(gap);
}

std::vector<Rect> TownGrid::Obstacles() const
{
    return CoverCells(Vec2i(size), 1, [this](Vec2i cell) { return !At(cell).IsWalkable(); });
}

} // namespace Vardello::Content
