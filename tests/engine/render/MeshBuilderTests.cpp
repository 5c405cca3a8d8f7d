/*
 * Checks meshes by arithmetic alone, with no engine run and no GL context. Solids are built in a
 * moved, turned and sometimes mirrored frame, then judged by their signed volume and by whether
 * normals agree with the winding. The other tests cover the facing of flat shapes, nested frames
 * with painted colours, and the dropping of triangles that face away from an eye.
 */
#include "engine/render/MeshBuilder.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Engine;

namespace {

/// Positive only when the triangles face outwards, and right only when the surface is closed.
float Volume(const Mesh& mesh)
{
    // Adds up signed tetrahedra from the origin to each triangle, a . (b x c) / 6. On a closed
    // surface the parts outside the solid cancel, so the place doesn't matter; with a face
    // missing, the sum would change with the place.
    float volume = 0;
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

// Compares the normal given by the corner order with the sum of the three stored ones. A triangle
// without area gives 0 and fails too; a mesh without triangles passes.
bool NormalsMatchWinding(const Mesh& mesh)
{
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]]; };
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const Vertex a = corner(i), b = corner(i + 1), c = corner(i + 2);
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) <= 0)
            return false;
    }
    return true;
}

struct Solid {
    const char* name;
    // Worked out by hand for the unplaced shape; moving, turning and mirroring must not change it.
    float volume;
    std::function<void(MeshBuilder&)> add;
};

} // namespace

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced)
{
    // A 2 by 2 square without one quarter has area 3, so a depth of 2 gives 6. The inner corner at
    // (1, 1) breaks any fan that ignores concave outlines.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Solid solids[] = {
        {"box", 6,
         [](MeshBuilder& b) {
             b.Box({}, {1, 2, 3});
         }},
        {"bevelled box", 5.9f,
         [](MeshBuilder& b) {
             b.BevelledBox({}, {1, 2, 3}, 0.1f);
         }},
        {"wedge", 3,
         [](MeshBuilder& b) {
             b.Wedge({}, {1, 2, 3});
         }},
        {"prism", 3,
         [](MeshBuilder& b) {
             b.Prism({}, {1, 2, 3});
         }},
        {"concave extrusion", 6, [&](MeshBuilder& b) { b.Extrude({}, ell, 2); }},
        {"clockwise extrusion", 6,
         [&](MeshBuilder& b) {
             // The same outline the other way round must still end up facing outwards.
             b.Extrude({}, {ell.rbegin(), ell.rend()}, 2);
         }},
        {"sphere", 4 * Pi / 3, [](MeshBuilder& b) { b.Sphere({}, 1, 32); }},
        {"capsule", 4 * Pi / 3 + 2 * Pi,
         [](MeshBuilder& b) {
             // The two points are the centres of the round ends: a whole sphere of 4 Pi / 3 and a
             // cylinder 2 long between them.
             b.Capsule({}, {2, 0, 0}, 1, 32);
         }},
        {"hanging cylinder", 2 * Pi,
         [](MeshBuilder& b) {
             // Built downwards, which would turn it inside out if the axis were assumed to point
             // up.
             b.Cylinder({}, {0, -2, 0}, 1, 32);
         }},
        {"cone", Pi,
         [](MeshBuilder& b) {
             b.Cone({}, {0, 0, 3}, 1, 32);
         }},
        {"torus", Pi * Pi, [](MeshBuilder& b) { b.Torus({}, 2, 0.5f, 32, 32); }},
    };
    for (const Solid& solid : solids)
        for (const bool mirroredAndFaceted : {false, true}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder builder;
            // Scaling x by -1 reverses the winding, so the builder has to swap corners to keep the
            // volume positive.
            builder.Faceted(mirroredAndFaceted).Push({3, 4, 5}, Euler(20, 30, 40), {mirroredAndFaceted ? -1 : 1, 1, 1});
            solid.add(builder);
            const auto mesh = builder.Build();
            // Round shapes are polygons inside their curves and lose a little: a circle of 32
            // sides has about 0.6 percent less area.
            EXPECT_NEAR(Volume(*mesh), solid.volume, solid.volume * 0.025f);
            EXPECT_TRUE(NormalsMatchWinding(*mesh));
        }
}

TEST(MeshBuilder, FlatShapesFaceTheWayThatTheyPromise)
{
    const auto ground = MeshBuilder().Plane({}, {2, 2}, {2, 3}).Disc({}, 1).Ring({}, 1, 2).SoftDisc({}, 1).Build();
    const auto sign = MeshBuilder().Panel({}, {2, 1}, Axis::Right).Build();

    for (const auto& [mesh, facing] : {std::pair(ground, Axis::Up), std::pair(sign, Axis::Right)}) {
        EXPECT_TRUE(NormalsMatchWinding(*mesh));
        for (const Vertex& vertex : mesh->Vertices())
            EXPECT_LT(Distance(vertex.normal, facing), 1e-4f);
    }
}

TEST(MeshBuilder, FramesNestAndPaintRunsFromFootToTop)
{
    MeshBuilder builder;
    // The inner offset is taken in the turned outer frame: two along z become two along x, so the
    // block stands at x = 12. It rises from its foot at 0 to 4, hence the centre at 2.
    builder.Push({10, 0, 0}, Euler(0, 90, 0)).Push({0, 0, 2}).Paint(Colors::Red, Colors::Blue).Block({}, {1, 4, 1});
    builder.Pop().Pop();
    // Two pushes allow two pops; the outermost frame must stay.
    EXPECT_THROW(builder.Pop(), std::logic_error);

    const auto mesh = builder.Build();
    EXPECT_LT(Distance(mesh->LocalBounds().center, {12, 2, 0}), 1e-4f);
    for (const Vertex& vertex : mesh->Vertices())
        EXPECT_EQ(vertex.color, (vertex.position.y > 2 ? Colors::Blue : Colors::Red).Packed());
    EXPECT_EQ(mesh->Welded().Vertices().size(), 8u);
}

TEST(MeshBuilder, OnlyTrianglesThatSurelyFaceAwayFromTheEyeAreDropped)
{
    struct Case {
        const char* eye;
        // With w = 1 this is a point; with w = 0 it is a direction towards an eye infinitely far
        // away.
        Vec4 place;
        std::size_t kept;
    };
    // A unit cube at the origin, twelve triangles.
    const Case cases[] = {
        {"a point straight ahead, which sees the sides from behind", {0, 0, 10, 1}, 2},
        {"a point off a corner, which sees three faces", {5, 6, 7, 1}, 6},
        {"a point inside", {0.1f, 0, 0, 1}, 0},
        {"afar, where the sides are edge-on and kept", {0, 0, 1, 0}, 10},
    };
    for (const Case& each : cases) {
        Mesh cube;
        cube.CopyFrom(*Meshes::Cube());
        cube.DropTrianglesFacingAway(each.place);
        EXPECT_EQ(cube.TriangleCount(), each.kept) << each.eye;
        EXPECT_EQ(cube.Vertices().size(), Meshes::Cube()->Vertices().size()) << each.eye;
        for (std::size_t i = 0; i < cube.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) { return cube.Vertices()[cube.Indices()[i + k]].position; };
            const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // The eye must not be behind the triangle's plane. For a direction, w removes the
            // corner from the sum; a side seen edge-on gives exactly 0 and is kept, so eight side
            // triangles and two in front make the ten.
            EXPECT_GE(glm::dot(normal, Vec3(each.place) - corner(0) * each.place.w), 0) << each.eye;
        }
    }
}
