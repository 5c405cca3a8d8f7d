/*
 * Builds a chequered floor as a single mesh with one static box collider under it, centred on the
 * area it is given.
 */
#include "content/scenes/Arena.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"

namespace Vardello::Content {

void AddArenaGround(SceneObject& level)
{
    AddArenaGround(level, {-ArenaHalfSize, -ArenaHalfSize, 2 * ArenaHalfSize, 2 * ArenaHalfSize});
}

void AddArenaGround(SceneObject& level, Rect area)
{
    constexpr float tile = 4;
    const Vec2i tiles(Vec2(area.width, area.height) / tile);
    MeshBuilder floor;
    for (int row = 0; row < tiles.y; ++row)
        for (int column = 0; column < tiles.x; ++column) {
            // The half tile moves from corner to centre: from a corner at -40, the first centre is
            // -38 and the next -34.
            const Vec2 center = area.Min() + (Vec2(column, row) + 0.5f) * tile;
            floor.Paint(Color::Hex((row + column) % 2 == 0 ? 0x9A93A8 : 0x8F88A0));
            floor.Plane({center.x, 0, center.y}, Vec2(tile));
        }

    SceneObject& ground = level.AddChild("Floor");
    ground.Add<MeshRenderer>(floor.Build());
    // The floor spans the whole area, most of it out of view: drawn in chunks, each culled by itself.
    ground.Add<StaticBatch>();
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, level with the painted
    // tiles.
    ground.Add<BoxCollider>(Vec3(area.width, 1, area.height), Vec3(area.Center().x, -0.5f, area.Center().y)).isStatic =
        true;
}

} // namespace Vardello::Content
