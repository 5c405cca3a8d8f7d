/*
 * Assembles a mesh from shapes through chained calls. The shape methods end in AddShape, which
 * places a shape and paints it by height, while Place carries the vertices through the innermost
 * frame and marks them with the current bone. Paint, glow, bone, faceting and frames are settings
 * that affect what is added after them. Build hands the mesh over and leaves the settings in
 * force.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

/// A rotation that lays the y axis along a direction.
Quat Along(Vec3 direction)
{
    const Vec3 axis = glm::cross(Axis::Up, Normalized(direction));
    // The cross product vanishes when the direction runs straight up or down and gives no axis to
    // turn about. Down then takes a half turn about x, and up none.
    if (SqrLength(axis) < 1e-8f)
        return direction.y < 0 ? AngleAxis(180, Axis::Right) : Quat();
    return AngleAxis(Angle(Axis::Up, direction), Normalized(axis));
}

/// How many bands a quarter circle gets, to look as round as so many sides.
int QuarterSteps(int sides)
{
    // Rounds a quarter of the sides to the nearest whole number: 12 sides give 3 bands, 10 give 3
    // and 9 give 2.
    return (sides + 2) / 4;
}

} // namespace

MeshBuilder& MeshBuilder::Paint(Color color)
{
    return Paint(color, color);
}

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top)
{
    bottomColor = bottom;
    topColor = top;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float share)
{
    // A share of 0.2 is stored as 51.
    glow = static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255));
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index)
{
    // Checked before the cast, which would turn 256 into 0.
    if (!std::in_range<std::uint8_t>(index))
        throw std::out_of_range("A bone index runs from 0 to 255");
    bone = static_cast<std::uint8_t>(index);
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool value)
{
    faceted = value;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale)
{
    return Push(ComposeMatrix(position, rotation, scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform)
{
    // Multiplying on the right nests the new frame in the current one: points pass through the new
    // transform first, then through those around it.
    frames.push_back(frames.back() * transform);
    return *this;
}

MeshBuilder& MeshBuilder::Pop()
{
    // The outermost frame has to stay, because Push and Place read frames.back().
    if (frames.size() == 1)
        throw std::logic_error("MeshBuilder::Pop without a Push");
    frames.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size)
{
    // A block stands on its base, so a centred box is moved down by half its height: a centre at y
    // = 1 with a height of 2 puts the base at 0.
    return AddShape(Shapes::Block(size, Vec2(1), true), center - Axis::Up * (size.y / 2));
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, Vec2 topScale)
{
    return AddShape(Shapes::Block(size, topScale, false), base);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel)
{
    return AddShape(Shapes::BevelledBox(size, bevel), center);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size)
{
    return AddShape(Shapes::Wedge(), center, {}, size);
}

MeshBuilder& MeshBuilder::Prism(Vec3 center, Vec3 size)
{
    return AddShape(Shapes::Prism(), center, {}, size);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 base, std::vector<Vec2> outline, float height)
{
    return AddShape(Shapes::Extrusion(std::move(outline), height), base);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides)
{
    return Ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides)
{
    // Turns a half circle of radius 1 about the y axis and lets the scale stretch it to the radii.
    // With 12 sides the half circle has 6 steps of 30 degrees.
    return AddShape(Shapes::Lathe(Shapes::Arc({}, 1, -90, 90, std::max(sides / 2, 2)), sides), center, {}, radii);
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, Vec3 radii, int sides)
{
    return AddShape(Shapes::Lathe(Shapes::Arc({}, 1, 0, 90, QuarterSteps(sides)), sides), base, {}, radii);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides)
{
    return TaperedCapsule(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::TaperedCapsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    // The profile is a quarter circle around each end, and the step from the first arc to the
    // second makes the side. The ends are the centres of the caps, so the capsule reaches past
    // both by their radii.
    std::vector<Vec2> profile = Shapes::Arc({}, fromRadius, -90, 0, QuarterSteps(sides));
    for (const Vec2& point : Shapes::Arc({0, Distance(from, to)}, toRadius, 0, 90, QuarterSteps(sides)))
        profile.push_back(point);
    return AddShape(Shapes::Lathe(profile, sides), from, Along(to - from));
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides)
{
    return TaperedCylinder(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::TaperedCylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const Vec2 foot{fromRadius, 0};
    const Vec2 top{toRadius, Distance(from, to)};
    // The profile leaves the axis at the foot and returns to it at the top, which closes both
    // ends. It is built upright from 0, then turned and moved to its place.
    return AddShape(Shapes::Lathe({{0, 0}, foot, foot, top, top, {0, top.y}}, sides), from, Along(to - from));
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, Vec3 tip, float radius, int sides)
{
    return TaperedCylinder(base, tip, radius, 0, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides)
{
    // The profile is a whole circle set off from the axis by the radius, so turning it sweeps out
    // the tube.
    return Lathe(center, Shapes::Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides)
{
    return AddShape(Shapes::Lathe(profile, sides), base);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c)
{
    return AddShape(Shapes::Polygon({a, b, c}), {});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    return AddShape(Shapes::Polygon({a, b, c, d}), {});
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 facing)
{
    const Mesh square = Shapes::Polygon({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    // The square's corners run so that its front looks along -z. Pointing +z away from the facing
    // therefore turns the front towards it.
    return AddShape(square, center, LookRotation(-facing), {size, 1});
}

MeshBuilder& MeshBuilder::Plane(Vec3 center, Vec2 size, Vec2i cells)
{
    return AddShape(Shapes::Grid(cells), center, {}, {size.x, 1, size.y});
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides)
{
    return Ring(center, 0, radius, sides);
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float innerRadius, float outerRadius, int sides)
{
    // The profile runs inwards, like the top of a cylinder in TaperedCylinder, so the ring faces
    // up.
    return Lathe(center, {{outerRadius, 0}, {innerRadius, 0}}, sides);
}

MeshBuilder& MeshBuilder::SoftDisc(Vec3 center, float radius, int sides)
{
    // One ring between the rim and the centre follows the smoothstep to within a few levels of a blended shade, at
    // three triangles a side.
    Mesh disc = Shapes::Lathe({{1, 0}, {0.55f, 0}, {0, 0}}, sides);
    // The disc still has a radius of 1 here, so a vertex's length is its share of the way to the
    // rim. Alpha falls from 1 at the centre through about 0.43 at 0.55 to 0 at the rim.
    for (Vertex& vertex : disc.EditVertices())
        vertex.color = Colors::White.WithAlpha(SmoothStep(1, 0, Length(vertex.position))).Packed();
    // AddShape multiplies the paint by this alpha, so the fade survives painting.
    return AddShape(disc, center, {}, Vec3(radius));
}

MeshBuilder& MeshBuilder::Add(const Mesh& part)
{
    // Goes round AddShape, so the part keeps its own colours and glow; its bones are still
    // replaced by the current one.
    Place(part, Mat4(1));
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build()
{
    // The exchange leaves an empty mesh behind, ready for the next build.
    return std::make_shared<Mesh>(std::exchange(mesh, {}));
}

std::span<Vertex> MeshBuilder::Place(const Mesh& part, const Mat4& transform)
{
    mesh.Append(part, frames.back() * transform);
    // Append puts new vertices at the end, so the last ones, as many as the part has, are those
    // just added. The span holds until the mesh grows again.
    const std::span<Vertex> added = mesh.EditVertices().last(part.Vertices().size());
    for (Vertex& vertex : added)
        vertex.bone = bone;
    return added;
}

MeshBuilder& MeshBuilder::AddShape(const Mesh& shape, Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat4 transform = ComposeMatrix(position, rotation, scale);
    const std::span<Vertex> added = faceted ? Place(Shapes::Faceted(shape), transform) : Place(shape, transform);
    if (added.empty())
        return *this;

    // Heights are taken after the frames are applied, so a tilted shape is shaded along the
    // finished mesh's y axis, not its own.
    const auto [lowest, highest] = std::ranges::minmax(added, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : added) {
        // What is flat counts as a top.
        const bool flat = highest.position.y - lowest.position.y < 1e-4f;
        const float height = flat ? 1 : InverseLerp(lowest.position.y, highest.position.y, vertex.position.y);
        const float shapeAlpha = static_cast<float>(vertex.color >> 24) / 255;
        // With heights from 0 to 4, a vertex at 1 is painted a quarter of the way from bottom to
        // top. Just the alpha of the shape's own colour, held in the top byte, is carried over.
        vertex.color = (Lerp(bottomColor, topColor, height) * Colors::White.WithAlpha(shapeAlpha)).Packed();
        vertex.glow = glow;
    }
    return *this;
}

std::shared_ptr<const Mesh> Meshes::Cube()
{
    return Resources::FindOrMake<Mesh>("Engine/Cube", [] { return MeshBuilder().Box({}, Vec3(1)).Build(); });
}

std::shared_ptr<const Mesh> Meshes::Sphere()
{
    // A radius of 0.5 makes the sphere as wide as the cube, so the same scale gives both the same
    // size.
    return Resources::FindOrMake<Mesh>("Engine/Sphere", [] { return MeshBuilder().Sphere({}, 0.5f, 12).Build(); });
}

std::shared_ptr<const Mesh> Meshes::Plane()
{
    return Resources::FindOrMake<Mesh>("Engine/Plane", [] { return MeshBuilder().Plane({}, Vec2(1)).Build(); });
}

} // namespace Engine
