#include "content/scenes/Arena.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Vardello::Content {

void AddArenaGround(SceneObject& level)
{
    constexpr float tile = 4;
    constexpr int tiles = static_cast<int>(2 * ArenaHalfSize / tile);
    MeshBuilder floor;
    for (int row = 0; row < tiles; ++row)
        for (int column = 0; column < tiles; ++column) {
            const Vec2 center = (Vec2(column, row) + 0.5f) * tile - ArenaHalfSize;
            floor.Paint(Color::Hex((row + column) % 2 == 0 ? 0x9A93A8 : 0x8F88A0));
            floor.Plane({center.x, 0, center.y}, Vec2(tile));
        }

    SceneObject& ground = level.AddChild("Floor");
    ground.Add<MeshRenderer>(floor.Build());
    ground.Add<BoxCollider>(Vec3(2 * ArenaHalfSize, 1, 2 * ArenaHalfSize), Vec3(0, -0.5f, 0)).isStatic = true;
}

} // namespace Vardello::Content
