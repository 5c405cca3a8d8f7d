/*
 * Builds the ground in one mesh with its light baked in. A LightMap first gathers shade and
 * lamplight from the whole plan at the cells' corners; then each unbuilt cell gets a tile whose
 * patterned colour is multiplied by the light at its corners, and four plain strips are laid round
 * the town.
 */
#include "content/town/Ground.h"

#include "content/town/Props.h"
#include "engine/core/Random.h"
#include "engine/render/Lighting.h"

namespace Vardello::Content {

namespace {

// The banks reach down to -0.5; water lower than that would leave a gap beneath them.
constexpr float WaterLevel = -0.35f;
// Both colours are factors: shade takes less from blue than from red and green, and lamplight goes
// above 1 to brighten.
constexpr Color Shade{0.70f, 0.70f, 0.86f};
constexpr Color Lamplight{1.38f, 1.24f, 0.98f};
constexpr float LampReach = 4;

/// A tint for every corner of every cell.
class LightMap {
public:
    // There is one more corner than cells in each direction. The side is declared ahead of the two
    // maps because their sizes are computed from it.
    LightMap(const TownPlan& plan, const TownGrid& grid) : side(grid.Size() + 1), shade(side * side), glow(side * side)
    {
        for (const District& district : plan.districts) {
            for (const BuildingPlan& building : district.buildings)
                CastShadow(building);
            for (const PropPlacement& placement : district.props) {
                // Each placement must name a known prop, as the result is used without a test. The
                // shade is moved away from the sun by 0.35 of the full shadow; its strength is
                // 0.36 for a rock 0.6 high and stops at 1.4 for a tree.
                const Prop& prop = *FindProp(placement.kind);
                Splash(shade, placement.position + shadowPerMetre * prop.height * 0.35f, prop.Radius() + 0.9f,
                       std::min(prop.height * 0.6f, 1.4f));
            }
            for (const AssetNode& lamp : district.objects.Items("lamps"))
                Splash(glow, {lamp.Get<Vec3>("position").x, lamp.Get<Vec3>("position").z}, LampReach, 1.1f);
        }
    }

    Color At(Vec2i corner) const
    {
        const int index = corner.y * side + corner.x;
        // Lamplight is blended in last, so a lamp also brightens a corner that lies in shade.
        return Lerp(Lerp(Colors::White, Shade, shade[index]), Lamplight, glow[index]);
    }

private:
    void CastShadow(const BuildingPlan& building)
    {
        // Shorter than the sun would make it, or the narrow streets would lie wholly in shade.
        for (float height = 0; height < building.height * 0.5f; height += 0.8f) {
            // The footprint is stamped again and again along the shadow. A height of 6 gives
            // stamps for 0, 0.8, 1.6 and 2.4.
            const Vec2 offset = shadowPerMetre * height;
            ForEachCell(Rect::FromMinMax(building.rect.Min() + offset, building.rect.Max() + offset + 0.5f),
                        [this](Vec2i corner) { Raise(shade, corner, 1); });
        }
    }

    void Splash(std::vector<float>& map, Vec2 center, float radius, float strength)
    {
        ForEachCell(Rect::FromMinMax(center - radius, center + radius), [&](Vec2i corner) {
            // The edges are given in reverse, so the value falls smoothly from full strength at
            // the centre to 0 at the radius.
            Raise(map, corner, strength * SmoothStep(1, 0, Distance(Vec2(corner), center) / radius));
        });
    }

    void Raise(std::vector<float>& map, Vec2i corner, float value) const
    {
        // Shadows and splashes may reach past the town's edge, where there is nothing to store.
        // Keeping the larger value stops overlapping ones from adding up.
        if (corner.x >= 0 && corner.y >= 0 && corner.x < side && corner.y < side)
            map[corner.y * side + corner.x] = std::max(map[corner.y * side + corner.x], value);
    }

    const Vec3 sun = Lighting().sunDirection;
    // How far a shadow moves over the ground for each metre of height. The sun must point
    // downwards: a direction of (0.5, -1, 0.25) gives (0.5, 0.25).
    const Vec2 shadowPerMetre = Vec2(sun.x, sun.z) / -sun.y;
    int side;
    std::vector<float> shade, glow;
};

/// A number in [-1, 1] that is always the same for a place.
float Jitter(Vec2i place)
{
    // A new stream is seeded from the place itself, so the result does not depend on the order in
    // which tiles are made.
    return RandomStream(place.x * 7919 + place.y).Range(-1.f, 1.f);
}

/// How much lighter or darker than its surface's colour a tile is.
float Pattern(Surface surface, Vec2i cell)
{
    const auto chequer = [](Vec2i square) { return (square.x + square.y) % 2 == 0 ? 1.f : -1.f; };
    switch (surface) {
    case Surface::Lawn:
        return 0.035f * chequer(cell / 2) + 0.012f * Jitter(cell);
    case Surface::Paving:
        return 0.035f * chequer(cell) + 0.018f * Jitter(cell);
    case Surface::Cobble:
        return 0.07f * Jitter(cell);
    case Surface::Planks:
        // Boards are four cells long, since those cells share one number, and each row is shifted
        // by two: row 0 changes at x = 4, row 1 at x = 2 and 6.
        return 0.09f * Jitter({(cell.x + cell.y * 2) / 4, cell.y});
    case Surface::Concrete:
    case Surface::Metal:
        return 0.035f * chequer(cell / 2) + 0.03f * Jitter(cell / 2);
    case Surface::Dirt:
    case Surface::Water:
        return 0.2f * (PerlinNoise(cell.x * 0.3f, cell.y * 0.45f) - 0.5f);
    case Surface::Road:
    case Surface::Court:
        // Roads and courts get just the faint jitter below.
        break;
    }
    return 0.014f * Jitter(cell);
}

Surface SurfaceAt(const TownGrid& grid, Vec2i cell)
{
    const Area* area = grid.At(cell).area;
    // A sidewalk is paved whatever its area's surface, and a cell without an area counts as lawn.
    return !area ? Surface::Lawn : grid.IsSidewalk(cell) ? Surface::Paving : area->surface;
}

void AddTile(Mesh& mesh, const TownGrid& grid, const LightMap& light, Vec2i cell)
{
    const Color color = grid.GroundColor(cell).Shaded(1 + Pattern(SurfaceAt(grid, cell), cell));
    const float level = grid.At(cell).IsWater() ? WaterLevel : 0;
    const auto corner = [&](int x, int z) {
        const Vec2i place = cell + Vec2i(x, z);
        return mesh.AddVertex(OnGround(place, level), color * light.At(place));
    };
    // Tiles do not share vertices, so each keeps its own colour, while the light at a common
    // corner is the same and runs on across the seam.
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

/// Land beyond the town's edge, for the camera's widest views.
void AddOutskirts(Mesh& mesh, const TownGrid& grid)
{
    constexpr float width = 40;
    const auto size = static_cast<float>(grid.Size());
    MeshBuilder outskirts;
    for (const Vec2 side : Sides) {
        // The middle of one side of the town. With a size of 100 the east strip takes its colour
        // from cell (99, 50) and is centred on (120, 50). The strips along x are longer by twice
        // the width, to fill the corners.
        const Vec2 edge = size / 2 + side * size / 2.f;
        outskirts.Paint(grid.GroundColor(Vec2i(edge - side)));
        outskirts.Plane(OnGround(edge + side * width / 2.f),
                        side.x == 0 ? Vec2(size + 2 * width, width) : Vec2(width, size));
    }
    mesh.Append(*outskirts.Build(), Mat4(1));
}

} // namespace

std::shared_ptr<Mesh> BuildGroundMesh(const TownPlan& plan, const TownGrid& grid)
{
    // Complete before the first tile is made, since a building can shade cells far from its own.
    const LightMap light(plan, grid);
    auto mesh = std::make_shared<Mesh>();
    ForEachCell(Rect::FromMinMax({}, Vec2(grid.Size())), [&](Vec2i cell) {
        if (!grid.At(cell).IsBuilt())
            AddTile(*mesh, grid, light, cell);
    });
    AddOutskirts(*mesh, grid);
    return mesh;
}

} // namespace Vardello::Content
