#pragma once

#include "engine/render/Mesh.h"

#include <vector>

namespace Engine {

/// Builds low-poly art from coloured shapes. Paint, Glow, Bone, Faceted and Push hold for the shapes that follow:
///
///     MeshBuilder lamp;
///     lamp.Paint(Iron).Cylinder({0, 0, 0}, {0, 3, 0}, 0.08f);
///     lamp.Paint(Amber).Glow(1).Sphere({0, 3.2f, 0}, 0.3f);
///     object.Add<MeshRenderer>(lamp.Build());
///
/// Triangles are what a frame costs, so each shape tells how many it adds.
class MeshBuilder {
public:
    MeshBuilder& Paint(Color color);
    /// Shades each shape from its lowest point in the mesh to its highest; a darker foot grounds a wall or a tree.
    MeshBuilder& Paint(Color bottom, Color top);
    /// How far shapes shine by themselves instead of being lit, from 0 to 1: windows, lamps, eyes.
    MeshBuilder& Glow(float share);
    /// The bone that shapes follow: an index into SkinnedMeshRenderer's bones.
    MeshBuilder& Bone(int index);
    /// Whether round shapes show their facets. They start smooth, which takes fewer vertices.
    MeshBuilder& Faceted(bool value = true);

    /// Enters a frame inside the current one, until the matching Pop. A negative scale mirrors.
    MeshBuilder& Push(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Pop();

    /// 12 triangles.
    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box that stands on the given point and has no underside; its top may be narrower or wider. 10 triangles.
    MeshBuilder& Block(Vec3 base, Vec3 size, Vec2 topScale = Vec2(1));
    /// A box with its edges cut back by the bevel; unless Faceted, they shade as if rounded. 44 triangles.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// A ramp within the box, rising towards +z. 8 triangles.
    MeshBuilder& Wedge(Vec3 center, Vec3 size);
    /// A gabled roof within the box, its ridge along z. 8 triangles.
    MeshBuilder& Prism(Vec3 center, Vec3 size);
    /// A polygon of (x, z) points, concave or not and in either order, raised from the base. About 4 triangles a point.
    MeshBuilder& Extrude(Vec3 base, std::vector<Vec2> outline, float height);

    /// 48 triangles with 8 sides, 24 with 6, 120 with 12.
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// The upper half of an ellipsoid, open below.
    MeshBuilder& Dome(Vec3 base, Vec3 radii, int sides = 8);
    /// From and to are the centres of its round ends. 64 triangles with 8 sides.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A capsule that is thicker at one end: a limb.
    MeshBuilder& TaperedCapsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// Closed at both ends. About 4 triangles a side.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& TaperedCylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Cone(Vec3 base, Vec3 tip, float radius, int sides = 8);
    /// Lies flat. 2 x sides x tubeSides triangles.
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 12, int tubeSides = 5);
    /// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis: a vase, a barrel.
    /// An end is closed by a point of radius 0, and a point given twice makes a crease.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8);

    /// One-sided, seen from where its corners run clockwise.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The same; a texture's lower left corner lies at a and its upper left at b.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// An upright rectangle seen from the given direction: a window, a sign. 2 triangles.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 facing = -Axis::Forward);
    /// A rectangle that faces up. Light is computed at vertices, so ground near point lights needs cells of about 2 m.
    MeshBuilder& Plane(Vec3 center, Vec2 size, Vec2i cells = {1, 1});
    /// Both face up.
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 16);
    MeshBuilder& Ring(Vec3 center, float innerRadius, float outerRadius, int sides = 24);
    /// A disc in the paint that fades to nothing at its rim, three triangles a side: with a blended material, a pool
    /// of light or of shade.
    MeshBuilder& SoftDisc(Vec3 center, float radius, int sides = 12);

    /// Adds a finished mesh in the current frame and on the current bone, with its own colours and glow.
    MeshBuilder& Add(const Mesh& part);

    std::size_t TriangleCount() const { return mesh.TriangleCount(); }
    /// Hands over the mesh, and starts an empty one.
    std::shared_ptr<Mesh> Build();

private:
    /// Colours a shape and adds it, placed within the current frame.
    MeshBuilder& AddShape(const Mesh& shape, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
    /// Adds a mesh on the current bone, and returns its vertices.
    std::span<Vertex> Place(const Mesh& part, const Mat4& transform);

    Mesh mesh;
    std::vector<Mat4> frames{Mat4(1)};
    Color bottomColor;
    Color topColor;
    std::uint8_t glow = 0;
    std::uint8_t bone = 0;
    bool faceted = false;
};

/// Shared white meshes, 1 m across and centred on the origin.
namespace Meshes {
std::shared_ptr<const Mesh> Cube();
std::shared_ptr<const Mesh> Sphere();
/// Faces up.
std::shared_ptr<const Mesh> Plane();
} // namespace Meshes

} // namespace Engine
