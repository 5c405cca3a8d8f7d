#pragma once

#include "content/town/TownPlan.h"

#include <array>

namespace Vardello::Content {

/// The four ways from a cell to its neighbours.
inline constexpr std::array<Vec2i, 4> Sides{Vec2i{0, -1}, Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}};

/// The plan laid out in square metres, from which ground, walls, scenery and map are all made.
/// It points into the plan's districts and areas, which must outlive it.
class TownGrid {
public:
    struct Cell {
        const District* district = nullptr;
        const Area* area = nullptr;
        /// Of the building that stands here, if any.
        float height = 0;
        Color roof;

        bool IsWater() const { return area && area->surface == Surface::Water; }
        bool IsWalkable() const { return area && !IsWater() && !IsBuilt(); }
        bool IsRoad() const { return IsWalkable() && area->surface == Surface::Road; }
        bool IsBuilt() const { return height > 0; }
        /// Neither street, water nor building.
        bool IsGarden() const { return !area && !IsBuilt(); }
    };

    explicit TownGrid(const TownPlan& plan);

    int Size() const { return size; }
    /// Outside the town, a garden of the first district.
    const Cell& At(Vec2i cell) const { return Contains(cell) ? cells[cell.y * size + cell.x] : outside; }
    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size; }
    void Occupy(const BuildingPlan& building);

    /// Whether a test holds for every cell of a rectangle, all of which must be in the town.
    bool All(const Rect& rect, bool (Cell::*test)() const) const;
    /// Whether a walkable cell lies within so many cells along both axes.
    bool IsNearStreet(Vec2i cell, int reach) const;
    /// A road has a sidewalk wherever it meets anything but another road.
    bool IsSidewalk(Vec2i cell) const;
    /// The colour of the ground, before light and pattern.
    Color GroundColor(Vec2i cell) const;
    /// How tall something with this footprint can be without hiding the street behind it from the camera.
    float HeadRoom(const Rect& footprint) const;
    /// Rectangles that together cover everything that cannot be walked on.
    std::vector<Rect> Obstacles() const;

private:
    int size;
    std::vector<Cell> cells;
    Cell outside;
};

/// Calls a function with each cell of a rectangle, row by row from the south.
template <class F>
void ForEachCell(const Rect& rect, F visit)
{
    const Vec2i min = glm::floor(rect.Min());
    const Vec2i max = glm::ceil(rect.Max());
    for (int z = min.y; z < max.y; ++z)
        for (int x = min.x; x < max.x; ++x)
            visit(Vec2i(x, z));
}

/// Rectangles that together cover the cells of a raster, of so many metres each, for which a test holds.
template <class F>
std::vector<Rect> CoverCells(Vec2i size, float cellSize, F covered)
{
    // Each run of a row either continues a rectangle of the row below, or begins one.
    std::vector<Rect> rects;
    for (int z = 0; z < size.y; ++z)
        for (int x = 0; x < size.x; ++x) {
            const int start = x;
            while (x < size.x && covered(Vec2i(x, z)))
                ++x;
            if (x == start)
                continue;
            const Rect run = Rect::FromMinMax(Vec2(start, z) * cellSize, Vec2(x, z + 1) * cellSize);
            const auto below = std::ranges::find_if(rects, [&run](const Rect& rect) {
                return rect.x == run.x && rect.width == run.width && rect.Max().y == run.y;
            });
            if (below == rects.end())
                rects.push_back(run);
            else
                below->height += cellSize;
        }
    return rects;
}

inline Vec2 CellCenter(Vec2i cell)
{
    return Vec2(cell) + 0.5f;
}

} // namespace Vardello::Content
