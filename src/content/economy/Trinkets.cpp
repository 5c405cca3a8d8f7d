/*
 * Draws the bolt and the coin at unit size, inside a pushed frame that places, turns and scales
 * them, and pops the frame afterwards.
 */
#include "content/economy/Trinkets.h"

namespace Vardello::Content::Trinkets {

void AddBolt(MeshBuilder& mesh, Vec3 center, float height)
{
    // A share of the height: a bolt 0.7 tall is 0.14 thick.
    constexpr float Thickness = 0.2f;
    mesh.Push(center, Euler(-90, 180, 0), Vec3(height));
    mesh.Extrude({0, -Thickness / 2, 0},
                 {{-0.12f, 0.5f},
                  {0.24f, 0.5f},
                  {0.08f, 0.12f},
                  {0.32f, 0.12f},
                  {-0.16f, -0.5f},
                  {-0.04f, -0.08f},
                  {-0.3f, -0.08f}},
                 Thickness);
    mesh.Pop();
}

void AddCoin(MeshBuilder& mesh, Vec3 center, float radius, Quat rotation)
{
    mesh.Push(center, rotation, Vec3(radius));
    mesh.Paint(DarkGold).Cylinder({0, -0.14f, 0}, {0, 0.14f, 0}, 1, 10);
    // Narrower but thicker than the dark disc, so each face stands out inside a darker rim.
    mesh.Paint(Gold).Cylinder({0, -0.2f, 0}, {0, 0.2f, 0}, 0.76f, 10);
    mesh.Pop();
}

} // namespace Vardello::Content::Trinkets
