/*
 * Builds the meshes of simple solids and flat shapes from corners, outlines and profiles. The
 * public functions work out the points, and the helpers append vertices and triangles to the mesh
 * they are given; nothing is kept between calls. Throughout, the corners of a face run clockwise
 * as seen from its front, and FaceNormal points to that side, so the order of points decides which
 * way a face looks. Faces added by AddPolygon have their own vertices and look flat, while
 * BevelledBox and Lathe share vertices between faces to blend the light.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace Engine::Shapes {

namespace {

using Index = Mesh::Index;

/// Zero for a triangle without area; unlike Normalized it copes with the tiniest trinket.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = glm::cross(b - a, c - a);
    return normal == Vec3() ? normal : glm::normalize(normal);
}

// Adds a flat face as a fan from its first corner, so the corners must be at least three, in one
// plane and convex. The vertices belong to this face alone, which keeps its edges sharp.
void AddPolygon(Mesh& mesh, const std::vector<Vec3>& corners)
{
    constexpr std::array<Vec2, 4> Uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // The diagonals still cross where two corners of a quad have met in a point.
    const Vec3 normal = FaceNormal({}, corners[2] - corners[0], corners.back() - corners[1]);
    const auto first = static_cast<Index>(mesh.Vertices().size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        mesh.AddVertex({.position = corners[i], .normal = normal, .uv = Uvs[i % Uvs.size()]});
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (Index i = 2; i < corners.size(); ++i)
        mesh.AddTriangle(first, first + i - 1, first + i);
}

/// Adds the walls between two rings of points that run clockwise as seen from the upper one's side.
void AddWalls(Mesh& mesh, const std::vector<Vec3>& lower, const std::vector<Vec3>& upper)
{
    // Both rings need the same number of points, since a point is joined to the one with the same
    // number. The last wall wraps round to point 0.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddPolygon(mesh, {lower[next], upper[next], upper[i], lower[i]});
    }
}

/// A closed solid between a face and its copy at an offset, from which side the face runs clockwise.
Mesh Swept(const std::vector<Vec3>& face, Vec3 offset)
{
    std::vector<Vec3> far = face;
    for (Vec3& corner : far)
        corner += offset;
    Mesh mesh;
    AddWalls(mesh, face, far);
    AddPolygon(mesh, far);
    // The near cap looks away from the offset, so its corners run the other way.
    AddPolygon(mesh, {face.rbegin(), face.rend()});
    return mesh;
}

/// Adds a face of a convex solid about the origin, whichever way its corners run.
void AddOutwardFace(Mesh& mesh, std::vector<Index> corners)
{
    const auto at = [&](std::size_t i) { return mesh.Vertices()[corners[i]].position; };
    // With the origin inside a convex solid, an outward normal points away from it at any corner
    // of the face. A negative product means that the corners run the wrong way round.
    if (glm::dot(FaceNormal(at(0), at(1), at(2)), at(0)) < 0)
        std::ranges::reverse(corners);
    for (std::size_t i = 2; i < corners.size(); ++i)
        mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
}

/// Positive when the way from a through b to c turns clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

bool RunsClockwise(const std::vector<Vec2>& outline)
{
    // Sums twice the signed area of a fan from the first corner; in a concave outline the parts
    // outside it cancel out. A unit square running clockwise gives 1 + 1 = 2.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    return area > 0;
}

/// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<std::array<Index, 3>> Triangulate(const std::vector<Vec2>& outline)
{
    // Holds the outline's own corner numbers, so triangles still refer to the outline after
    // corners have been cut off.
    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<Index, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns clockwise and holds no other remaining corner, not even on its border.
        // Points equal to one of its own corners are passed over, so an outline may touch itself
        // at a point.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](Index other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<Index, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        if (isEar(cornerAt(i))) {
            triangles.push_back(cornerAt(i));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            // A cut changes the neighbours, so corners that were no ears before are tried again.
            // The loop ends when two corners are left or a whole pass finds no ear. A square gives
            // 3, 0, 1 and then 3, 1, 2.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// The outward normal of a lathe's profile at a point, as (radial, upward).
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t i)
{
    const std::size_t last = profile.size() - 1;
    const bool closed = Distance(profile.front(), profile.back()) < 1e-5f;
    // A closed profile repeats its first point at the end, so the neighbour across the seam is one
    // point further in. At an open end the point stands in for its missing neighbour.
    const Vec2 before = i > 0 ? profile[i - 1] : profile[closed ? last - 1 : 0];
    const Vec2 after = i < last ? profile[i + 1] : profile[closed ? 1 : last];
    const Vec2 along = Normalized(Normalized(profile[i] - before) + Normalized(after - profile[i]));
    // A quarter turn clockwise from the profile's direction: going up gives (1, 0), away from the
    // axis. The outer side of a profile must therefore run upwards.
    return {along.y, -along.x};
}

/// A lathe's vertices at one point of its profile: one for each side, or a single one on the axis.
struct LatheRing {
    Index first = 0;
    Index count = 0;

    // Wraps round, so side 12 of 12 is the first vertex again; on the axis every side gives the
    // one vertex.
    Index operator[](Index side) const { return first + side % count; }
};

LatheRing AddRing(Mesh& mesh, Vec2 point, Vec2 normal, Index sides)
{
    if (point.x < 1e-5f)
        return {mesh.AddVertex({.position = {0, point.y, 0}, .normal = {0, Sign(normal.y), 0}}), 1};

    const LatheRing ring{static_cast<Index>(mesh.Vertices().size()), sides};
    for (Index side = 0; side < sides; ++side) {
        // Half a step round, so that a flat side faces forward and four sides make a square.
        const float angle = (side + 0.5f) * 2 * Pi / sides;
        // The radius reaches to the corners, not the flats: with four sides and a radius of 1, the
        // flats are about 0.71 from the axis.
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        mesh.AddVertex(
            {.position = out * point.x + Axis::Up * point.y, .normal = out * normal.x + Axis::Up * normal.y});
    }
    return ring;
}

} // namespace

Mesh Block(Vec3 size, Vec2 topScale, bool withUnderside)
{
    const auto ring = [](Vec2 half, float y) {
        return std::vector<Vec3>{
            {-half.x, y, -half.y}, {-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}};
    };
    const Vec2 half{size.x / 2, size.z / 2};
    const std::vector<Vec3> foot = ring(half, 0);
    // A size of {4, 2, 4} with a scale of 0.5 has a top of 2 by 2 at y = 2. A scale of 0 draws the
    // walls together into a point.
    const std::vector<Vec3> top = ring(half * topScale, size.y);
    Mesh mesh;
    AddWalls(mesh, foot, top);
    AddPolygon(mesh, top);
    if (withUnderside)
        AddPolygon(mesh, {foot.rbegin(), foot.rend()});
    return mesh;
}

Mesh BevelledBox(Vec3 size, float bevel)
{
    const Vec3 half = size / 2.f;
    // Keeps the bevel above zero and short of the middle, so that no face shrinks to nothing.
    bevel = Clamp(bevel, 1e-4f, 0.99f * std::min({half.x, half.y, half.z}));

    // Each corner, numbered by a bit for each axis, has a vertex on each of its three faces.
    const auto vertex = [](int corner, int axis) { return static_cast<Index>(corner * 3 + axis); };
    Mesh mesh;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            // For a size of 1 and a bevel of 0.1, the last corner's vertex on the x face is at
            // {0.5, 0.4, 0.4}. The numbering in vertex depends on this order of adding.
            mesh.AddVertex({.position = side * (half - bevel) + normal * bevel, .normal = normal});
        }
        AddOutwardFace(mesh, {vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int along = 1 << axis, acrossU = 1 << u, acrossV = 1 << v;
        // The face on the negative side of the axis has that bit clear, the one on the positive
        // side has it set.
        for (const int face : {0, along})
            AddOutwardFace(mesh, {vertex(face, axis), vertex(face | acrossU, axis),
                                  vertex(face | acrossU | acrossV, axis), vertex(face | acrossV, axis)});
        // The four edges that run along this axis each get a strip between their u face and their
        // v face.
        for (const int edge : {0, acrossU, acrossV, acrossU | acrossV})
            AddOutwardFace(mesh, {vertex(edge, u), vertex(edge | along, u), vertex(edge | along, v), vertex(edge, v)});
    }
    return mesh;
}

Mesh Wedge()
{
    // The slope rises from the bottom at z = -0.5 to the top at z = 0.5.
    return Swept({{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}, Axis::Right);
}

Mesh Prism()
{
    // The ridge runs along z, above the middle of the base.
    return Swept({{0.5f, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}}, Axis::Forward);
}

Mesh Extrusion(std::vector<Vec2> outline, float height)
{
    if (!RunsClockwise(outline))
        std::ranges::reverse(outline);
    std::vector<Vec3> foot, top;
    Mesh mesh;
    for (const Vec2& point : outline) {
        foot.emplace_back(point.x, 0, point.y);
        top.emplace_back(point.x, height, point.y);
        mesh.AddVertex({.position = foot.back(), .normal = -Axis::Up});
        mesh.AddVertex({.position = top.back(), .normal = Axis::Up});
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        // Point i has its foot vertex at 2 * i and its top vertex at 2 * i + 1, which holds
        // because the caps come first in an empty mesh. The underside is reversed to face down.
        mesh.AddTriangle(2 * c, 2 * b, 2 * a);
        mesh.AddTriangle(2 * a + 1, 2 * b + 1, 2 * c + 1);
    }
    AddWalls(mesh, foot, top);
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides)
{
    if (profile.size() < 2 || sides < 3)
        throw std::invalid_argument("A round shape needs two profile points and three sides");
    Mesh mesh;
    LatheRing lower;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const LatheRing upper = AddRing(mesh, profile[i], ProfileNormal(profile, i), sides);
        // A point given twice in a row makes two rings in one place with no band between them, so
        // that both sides of a hard edge can have their own normals.
        const bool joined = i > 0 && profile[i] != profile[i - 1];
        for (int side = 0; joined && side < sides; ++side) {
            // A ring on the axis has no width, so its half of each band would be a triangle
            // without area and is left out.
            if (lower.count > 1)
                mesh.AddTriangle(lower[side], lower[side + 1], upper[side + 1]);
            if (upper.count > 1)
                mesh.AddTriangle(lower[side], upper[side + 1], upper[side]);
        }
        lower = upper;
    }
    return mesh;
}

Mesh Polygon(const std::vector<Vec3>& corners)
{
    Mesh mesh;
    AddPolygon(mesh, corners);
    return mesh;
}

Mesh Grid(Vec2i cells)
{
    cells = glm::max(cells, 1);
    Mesh mesh;
    for (int z = 0; z <= cells.y; ++z)
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 uv = Vec2(x, z) / Vec2(cells);
            const Index corner = mesh.AddVertex({uv.x - 0.5f, 0, uv.y - 0.5f}, Colors::White, uv);
            // The vertex one row back; with 2 cells across, vertex 4 has 1 behind it and closes
            // the quad 0, 3, 4, 1. In the first row the number is meaningless and goes unused.
            const Index below = corner - (cells.x + 1);
            if (x > 0 && z > 0)
                mesh.AddQuad(below - 1, corner - 1, corner, below);
        }
    return mesh;
}

Mesh Speck()
{
    return Polygon({{0, 0, 0}, {0, 1e-6f, 0}, {1e-6f, 0, 0}});
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromAngle, float toAngle, int steps)
{
    steps = std::max(steps, 1);
    std::vector<Vec2> points;
    // Both ends are included, so there is one point more than steps: 0 to 90 degrees in 2 steps
    // gives 0, 45 and 90.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromAngle, toAngle, static_cast<float>(i) / steps) * DegToRad;
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Mesh Faceted(const Mesh& smooth)
{
    Mesh mesh;
    // The two halves of a flat quad come one after the other, and share its vertices.
    std::vector<std::optional<Index>> latestCopy(smooth.Vertices().size());
    const auto copy = [&](Index source, Vec3 normal) {
        std::optional<Index>& latest = latestCopy[source];
        // A copy is used again only while its normal is within about 0.8 degrees of the new one,
        // so a flat quad keeps four vertices instead of six.
        if (!latest || glm::dot(mesh.Vertices()[*latest].normal, normal) < 0.9999f) {
            Vertex vertex = smooth.Vertices()[source];
            vertex.normal = normal;
            latest = mesh.AddVertex(vertex);
        }
        return *latest;
    };
    const auto position = [&](Index index) { return smooth.Vertices()[index].position; };
    for (std::size_t i = 0; i < smooth.Indices().size(); i += 3) {
        const Index* corner = &smooth.Indices()[i];
        const Vec3 normal = FaceNormal(position(corner[0]), position(corner[1]), position(corner[2]));
        const std::array copies{copy(corner[0], normal), copy(corner[1], normal), copy(corner[2], normal)};
        mesh.AddTriangle(copies[0], copies[1], copies[2]);
    }
    return mesh;
}

} // namespace Engine::Shapes
