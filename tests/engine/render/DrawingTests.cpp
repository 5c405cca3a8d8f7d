/*
 * Draws small scenes and judges them by single pixels read back from the framebuffer. The fixture
 * supplies the camera and helpers to place meshes; ColorAt draws a fresh frame on every call, so a
 * check sees whatever the test changed just before it. The same call refreshes the counts in
 * WorldPainter::Statistics, which must therefore be read after it. Since the camera looks straight
 * down, x and z choose the pixel while y decides what covers what.
 */
#include "engine/render/Camera.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SilhouetteOutline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/StripRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

using namespace Engine;

namespace {

MATCHER_P(Shows, expected, "")
{
    *result_listener << "#" << arg.ToHexRgb() << " against #" << expected.ToHexRgb();
    // Alpha is left out. The margin is about five steps of an 8-bit channel, so a byte of 128,
    // which reads as 0.502, passes for 0.5.
    const Color error = arg - expected;
    return Length(Vec3(error.r, error.g, error.b)) < 0.02f;
}

/// Looks straight down, through a real GL context, on ten metres of black ground.
class Drawing : public Testing::EngineTest {
protected:
    // The base class is constructed first, so the engine fixture exists by now. A test that calls
    // Restart has to add a camera again.
    Drawing() { AddCamera(); }

    static Camera& AddCamera()
    {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        // Pitched by 90 degrees, the view has +x to the right and +z upwards. Being orthographic,
        // it shows points of any height at the same pixel.
        camera.Object().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
        camera.orthographic = true;
        camera.background = Colors::Black;
        return camera;
    }

    static MeshRenderer& Add(Vec3 position, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        // The reference lets a test change the material, order or overrides between two draws.
        return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    Color ColorAt(Vec3 point)
    {
        // Drawing comes first, so that the pixel shows the scene as it is now and not the frame
        // before.
        runtime->Draw();
        const Vec2i pixel(Camera::Main()->WorldToScreenPoint(point));
        std::array<std::uint8_t, 4> bytes{};
        // Screen points and GL both count rows from the bottom, so y needs no flip.
        glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f};
    }
};

} // namespace

TEST_F(Drawing, BlendedSurfacesAreLaidOverOpaqueOnesInOrder)
{
    // Added first although it lies on top, so the result cannot come from the order of creation.
    // Red floor plus additive green gives (1, 1, 0), and half blue over that gives (0.5, 0.5,
    // 0.5).
    MeshRenderer& glass = Add({0, 2, 0}, Meshes::Plane(), Materials::Transparent(Colors::Blue.WithAlpha(0.5f)));
    Add({0, 1, 0}, Meshes::Plane(), Materials::Additive(Colors::Green));
    // Below the opaque floor: the depth test has to hide it, even though blended surfaces are laid
    // on after opaque ones.
    Add({0, -1, 0}, Meshes::Plane(), Materials::Transparent());
    MeshRenderer& floor = Add({}, Meshes::Plane(), Materials::Unlit(Colors::Red));
    EXPECT_THAT(ColorAt({}), Shows(Color{0.5f, 0.5f, 0.5f}));

    // The glass now goes on before the green in spite of its height: red and half blue make (0.5,
    // 0, 0.5), then green is added in full.
    glass.sortingOrder = -1;
    EXPECT_THAT(ColorAt({}), Shows(Color{0.5f, 1, 0.5f}));
    // Emission adds to the base colour, so the floor turns pure blue. Half blue glass leaves it
    // so, and the green makes (0, 1, 1).
    floor.overrides.SetColor("_BaseColor", Colors::Black);
    floor.overrides.SetColor("_EmissionColor", Colors::Blue);
    EXPECT_THAT(ColorAt({}), Shows(Color{0, 1, 1}));
}

TEST_F(Drawing, WhatIsDrawnOnTopShowsThroughWhatStandsBeforeIt)
{
    // A guide such as the quest arrow, on the ground under a roof.
    auto onTop = Materials::Transparent(Colors::Green);
    onTop->alwaysOnTop = true;
    Add({}, Meshes::Plane(), onTop);
    // This roof is opaque and nearer to the camera, so an ordinary depth test would leave only
    // red.
    Add({0, 3, 0}, Meshes::Plane(), Materials::Unlit(Colors::Red));
    EXPECT_THAT(ColorAt({}), Shows(Colors::Green));
}

TEST_F(Drawing, LampsAndPointLightsShineInTheDark)
{
    // With sun and sky black, whatever shows has to shine by itself or be lit by a lamp.
    SceneLighting() = {.sunColor = Colors::Black, .skyColor = Colors::Black};
    // The glow is stored in the mesh, while its colour and its switch come from the overrides of
    // this one renderer.
    MeshRenderer& lamp = Add({}, MeshBuilder().Glow(1).Plane({}, Vec2(1)).Build(), Materials::Lit());
    lamp.overrides.SetColor("_GlowColor", Colors::Green);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Green));
    lamp.overrides.SetFloat("_On", 0);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Black));

    // The lamp is off by now, so any red comes from this light a metre above it. The readback
    // holds nothing above 1, so a strong light still reads as plain red.
    auto& light = lamp.Object().AddChild("Light", {0, 1, 0}).Add<PointLight>();
    light.color = Colors::Red;
    light.intensity = 10;
    EXPECT_THAT(ColorAt({}), Shows(Colors::Red));
}

TEST_F(Drawing, EachKindOfMaterialShowsAsItShouldInTheDark)
{
    // Every light is out, so the lit material must turn black while the others keep the colour
    // they bring themselves.
    SceneLighting() = {.sunColor = Colors::Black, .skyColor = Colors::Black, .groundColor = Colors::Black};
    const Color orange{1, 0.5f, 0};
    const struct {
        std::shared_ptr<Material> material;
        Color seen;
    } cases[] = {
        {Materials::Lit(orange), Colors::Black},
        {Materials::Unlit(orange), orange},
        {Materials::Emissive(orange, 0.5f), orange.Shaded(0.5f)},
        {Materials::Additive(orange), orange},
        {Materials::UnlitTextured(Texture::Paint({2, 2}, [](Vec2) { return Colors::Blue; }), Colors::White),
         Colors::Blue},
    };
    // Starts without a material; the loop assigns one before each draw. Keeping a single renderer
    // also checks that a swapped material is picked up by the next frame.
    MeshRenderer& floor = Add({}, Meshes::Plane(), nullptr);
    for (const auto& [material, seen] : cases) {
        floor.material = material;
        EXPECT_THAT(ColorAt({}), Shows(seen));
    }
}

TEST_F(Drawing, APictureOfPixelsRepeatsCrisplyAtItsScale)
{
    const Color a = Colors::Red, b = Colors::Green, c = Colors::Blue, d = Colors::White;
    const auto texture = std::make_shared<Texture>(Vec2i(2, 2));
    texture->SetPixels(std::array{a, b, c, d});
    // The array has to hold exactly width times height colours, here four.
    EXPECT_THROW(texture->SetPixels(std::array{a, b, c}), std::invalid_argument);
    texture->filter = TextureFilter::Nearest;
    texture->wrap = TextureWrap::Repeat;
    const std::shared_ptr<Material> material = Materials::UnlitTextured(texture);
    // Two repeats of a two-pixel picture give four squares along each axis, which needs the Repeat
    // wrap. The samples at -0.375, -0.125, 0.125 and 0.375 hit the middle of a square, away from
    // its borders.
    material->textureScale = {2, 2};
    Add({}, Meshes::Plane(), material);

    // The plane is a metre wide, so each pixel covers a quarter of it along either axis; row 0 lies towards -z.
    const Color seen[4][4] = {{a, b, a, b}, {c, d, c, d}, {a, b, a, b}, {c, d, c, d}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_THAT(ColorAt({-0.375f + column * 0.25f, 0, -0.375f + row * 0.25f}), Shows(seen[row][column]))
                << row << ", " << column;
}

TEST_F(Drawing, ARimColourBelongsToOneRendererAndBrightensTowardsItsOutline)
{
    SceneLighting() = {.sunColor = Colors::Black, .skyColor = Colors::Black, .groundColor = Colors::Black};
    const std::shared_ptr<Material> skin = Materials::Lit(Colors::White);
    const auto ball = MeshBuilder().Sphere({}, 1, 16).Build();
    MeshRenderer& struck = Add({}, ball, skin);
    // The second ball shares both mesh and material with the first, so a rim colour that leaked
    // into the material would show up here.
    Add({3, 0, 0}, ball, skin);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Black));

    struck.overrides.SetColor(MaterialProperty::RimColor, Colors::Red);
    // The top of the ball faces the camera squarely and gets the weakest rim, 0.35 of the colour.
    // At x = 0.9 the surface has nearly turned edge-on, so the red must be clearly stronger.
    const Color middle = ColorAt({0, 1, 0});
    EXPECT_THAT(middle, Shows(Colors::Red.Shaded(0.35f)));
    EXPECT_GT(ColorAt({0.9f, 0, 0}).r, middle.r + 0.2f);
    EXPECT_THAT(ColorAt({3, 1, 0}), Shows(Colors::Black));
}

TEST_F(Drawing, TelegraphsLieWhereTheyAreTurnedAndPlacedAndFillAsTold)
{
    // The return type is spelled out because a deduced one would be a value, and the tests would
    // then change a copy.
    const auto add = [](GroundTelegraph::Shape shape) -> GroundTelegraph& {
        auto& region = SceneObject::Create("Region").Add<GroundTelegraph>(shape);
        region.color = Colors::White;
        return region;
    };
    GroundTelegraph& line = add(GroundTelegraph::Shape::Line);
    // Turned by 90 degrees, the line runs along +x instead of +z, which the first two checks tell
    // apart.
    line.facing = 90;
    line.fill = 1;
    GroundTelegraph& circle = add(GroundTelegraph::Shape::Circle);
    circle.radius = 0.6f;
    // The two numbers are x and z on the ground. The point (0, 0, -2) is two metres from this
    // centre, well outside the radius of 0.6.
    circle.offset = {-2, -2};
    // Asks only whether something is drawn, as the strength depends on the fill.
    const auto shown = [&](Vec3 point) { return ColorAt(point).r > 0.1f; };

    EXPECT_TRUE(shown({1.5f, 0, 0}));
    EXPECT_FALSE(shown({0, 0, 1.5f}));
    EXPECT_TRUE(shown({-2, 0, -2}));
    EXPECT_FALSE(shown({0, 0, -2}));

    const float full = ColorAt({1, 0, 0}).r;
    // An empty region gets dimmer at the same point; disabling the component is what removes it
    // altogether.
    line.fill = 0;
    EXPECT_LT(ColorAt({1, 0, 0}).r, full - 0.2f);
    line.SetEnabled(false);
    EXPECT_FALSE(shown({1.5f, 0, 0}));
}

TEST_F(Drawing, AStripDrawsWhereItsPointsAreAndFades)
{
    auto& strip = SceneObject::Create("Trail").Add<StripRenderer>();
    // Far away on purpose: the points are given in world space, so moving the object must not move
    // the strip.
    strip.Object().SetPosition({20, 0, 20});
    strip.material = Materials::Transparent(Colors::White);
    // Three pairs span two quads, hence four triangles. The last argument runs 0, 0.5, 1 from one
    // end to the other.
    for (const float x : {-1.f, 0.f, 1.f})
        strip.AddPair({x, 0, 1}, {x, 0, -1}, (x + 1) / 2);
    EXPECT_EQ(strip.PairCount(), 3);
    EXPECT_EQ(strip.GetMesh().TriangleCount(), 4u);
    EXPECT_THAT(ColorAt({0.5f, 0, 0.5f}), Shows(Colors::White));

    strip.alpha = 0.5f;
    EXPECT_THAT(ColorAt({0.5f, 0, 0.5f}), Shows(Colors::Gray));
    strip.Clear();
    // The sample lies on the old strip and not at x = 2, so black also shows that Clear took the
    // earlier triangles away.
    strip.AddPair({2, 0, 1}, {2, 0, -1}, 0);
    EXPECT_THAT(ColorAt({0.5f, 0, 0.5f}), Shows(Colors::Black)) << "a single pair draws nothing";
}

TEST_F(Drawing, AStretchedParticleLiesAlongItsFlight)
{
    // The cone launches upwards by default, and turning it by -90 degrees about z sends the
    // particle along +x. Its length is 0.2 * 10 = 2 metres against a width of 0.2, so a point 0.8
    // along x is covered and one 0.8 along z is not. The tiny speed gives a direction while hardly
    // moving the particle.
    const ParticleSettings spark{.burst = 1,
                                 .shape = EmitterShape::Cone,
                                 .coneAngle = 0,
                                 .shapeRotation = Euler(0, 0, -90),
                                 .lifetime = 10,
                                 .speed = 0.01f,
                                 .size = 0.2f,
                                 .colorOverLife = {},
                                 .facing = ParticleFacing::Velocity,
                                 .lengthScale = 10,
                                 .stretch = 0};
    auto& system = SceneObject::Create("Spark").Add<ParticleSystem>(spark, Materials::Unlit());
    // The particle is born in this step, before the first draw.
    Step();
    EXPECT_THAT(ColorAt({0.8f, 0, 0}), Shows(Colors::White));
    EXPECT_THAT(ColorAt({0, 0, 0.8f}), Shows(Colors::Black));
    // Changes the particle already in flight: at 0.2 metres long it no longer reaches 0.8.
    system.settings.lengthScale = 1;
    EXPECT_THAT(ColorAt({0.8f, 0, 0}), Shows(Colors::Black));
}

TEST_F(Drawing, ACameraDrawsItsOwnLayerToATexture)
{
    const int stage = Layers::Named("Stage");
    // The main camera gives up the stage layer and the second one sees nothing else, so the red
    // plane can reach the screen only by way of the texture.
    Camera::Main()->cullingMask = ~Layers::Bit(stage);
    Camera& portrait = AddCamera();
    portrait.target = Texture::RenderTarget({32, 32});
    portrait.cullingMask = Layers::Bit(stage);
    // This view is two metres high, so the red plane, covering 0 to 1 in x and z, fills its upper
    // right quarter.
    portrait.orthographicSize = 1;
    portrait.background = Colors::Blue;
    Add({0.5f, 5, 0.5f}, Meshes::Plane(), Materials::Unlit(Colors::Red)).Object().SetLayer(stage);
    // Shows the texture on a plane a metre wide. One frame has to be enough, so the portrait must
    // be rendered before the main view that uses it.
    Add({}, Meshes::Plane(), Materials::Transparent({}, portrait.target));

    EXPECT_THAT(ColorAt({0.25f, 0, 0.25f}), Shows(Colors::Red));
    EXPECT_THAT(ColorAt({0.25f, 0, -0.25f}), Shows(Colors::Blue));
    // The red plane stands here in the world, and the main camera must not see it.
    EXPECT_THAT(ColorAt({0.8f, 0, 0.8f}), Shows(Colors::Black));
}

TEST_F(Drawing, ChangesReachTheScreenAndResourcesOutliveARun)
{
    const auto texture = std::make_shared<Texture>(Vec2i(3, 3), TextureFormat::Alpha);
    texture->filter = TextureFilter::Nearest;
    // Three metres for three pixels, so pixel (2, 2) lies around (1, 0, 1) and pixel (0, 0) around
    // (-1, 0, -1).
    const auto mesh = MeshBuilder().Plane({}, Vec2(3)).Build();
    Add({}, mesh, Materials::Transparent({}, texture));
    // A new alpha texture starts out clear, so nothing covers the black ground.
    EXPECT_THAT(ColorAt({1, 0, 1}), Shows(Colors::Black));

    texture->SetPixel(2, 2, Colors::White);
    // Raw bytes are written straight into the format: 128 of 255 gives about half alpha, which
    // shows as gray over black.
    texture->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{128});
    EXPECT_THAT(ColorAt({1, 0, 1}), Shows(Colors::White));
    EXPECT_THAT(ColorAt({-1, 0, -1}), Shows(Colors::Gray));
    // The mesh has been drawn already, so the edit must cause a new upload or the old white would
    // stay.
    for (Vertex& vertex : mesh->EditVertices())
        vertex.color = Colors::Red.Packed();
    EXPECT_THAT(ColorAt({1, 0, 1}), Shows(Colors::Red));

    // Camera and renderer have to be made again for the new run, but the test holds the texture
    // and mesh through shared pointers. Both must draw with their latest contents there, not with
    // those they were created with.
    Restart();
    AddCamera();
    Add({}, mesh, Materials::Transparent({}, texture));
    EXPECT_THAT(ColorAt({1, 0, 1}), Shows(Colors::Red));
}

TEST_F(Drawing, AnOutlineHugsItsShapeAndSparesOccluders)
{
    auto& outline = Camera::Main()->Object().Add<SilhouetteOutline>();
    outline.blurRadius = 4;
    MeshRenderer& target = Add({}, Meshes::Cube(), Materials::Unlit(Colors::Blue));
    outline.AddRenderer(target);
    // The occluder spans 0.5 to 1.5 in x and so touches the target's right side.
    outline.AddOccluder(Add({1, 0, 0}, Meshes::Cube(), Materials::Unlit(Colors::Green)));

    EXPECT_THAT(ColorAt({}), Shows(Colors::Blue));
    // The target ends at -0.5: just beyond it lies the outline, and by -0.8 it must have run out.
    // On the other side, 0.55 belongs to the occluder, which keeps its own colour.
    EXPECT_THAT(ColorAt({-0.55f, 0, 0}), Shows(outline.outlineColor));
    EXPECT_THAT(ColorAt({-0.8f, 0, 0}), Shows(Colors::Black));
    EXPECT_THAT(ColorAt({0.55f, 0, 0}), Shows(Colors::Green));

    // The outline still lists this renderer, so the next draw has to cope with a target that is
    // gone and leave no trace of it.
    target.Object().DestroyNow();
    EXPECT_THAT(ColorAt({-0.55f, 0, 0}), Shows(Colors::Black));
}

TEST_F(Drawing, AStaticBatchDrawsOnlyTheChunksInView)
{
    // Kept inactive until all 1600 tiles exist, so that the batch finds its children when it is
    // switched on.
    SceneObject& town = SceneObject::CreateInactive("Town");
    town.Add<StaticBatch>();
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z)
            town.AddChild("Tile", {x + 0.5f, 0, z + 0.5f})
                .Add<MeshRenderer>(Meshes::Plane(), Materials::Unlit(Colors::Red));
    town.SetActive(true);

    // The second frame draws the chunks from the driver's copy alone.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(ColorAt({2.2f, 0, -4.2f}), Shows(Colors::Red));
        // Four chunks meet at the origin and reach into the view. Each has 64 tiles of two
        // triangles, so 512 triangles are drawn out of 3200.
        EXPECT_EQ(WorldPainter::Statistics().draws, 4);
        EXPECT_EQ(WorldPainter::Statistics().triangles, 4 * 64 * 2);
    }

    town.SetActive(false);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Black));
}

TEST_F(Drawing, AMeshKeptOnlyByTheDriverDrawsAndMeasuresAsBeforeUntilItChanges)
{
    auto mesh = std::make_shared<Mesh>();
    // A copy, so that emptying and refilling it below leaves the mesh from Meshes::Cube as it was.
    mesh->CopyFrom(*Meshes::Cube());
    const Bounds bounds = mesh->LocalBounds();
    const std::size_t triangles = mesh->TriangleCount();
    Add({}, mesh, Materials::Unlit(Colors::Blue));

    // Before the first draw the driver has nothing to draw from, so the vertices must stay for
    // now.
    mesh->KeepOnlyOnDriver();
    EXPECT_FALSE(mesh->Vertices().empty()) << "it has not been uploaded yet";
    EXPECT_THAT(ColorAt({}), Shows(Colors::Blue));

    mesh->KeepOnlyOnDriver();
    EXPECT_TRUE(mesh->Vertices().empty());
    EXPECT_TRUE(mesh->Indices().empty());
    // Count and bounds must be remembered apart from the arrays, which are empty by now.
    EXPECT_EQ(mesh->TriangleCount(), triangles);
    EXPECT_EQ(mesh->LocalBounds().center, bounds.center);
    EXPECT_EQ(mesh->LocalBounds().extents, bounds.extents);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Blue));

    // New contents replace the driver's copy, so this must upload again and bring back a count
    // taken from the new triangles.
    mesh->CopyFrom(*Meshes::Plane());
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    EXPECT_THAT(ColorAt({}), Shows(Colors::Blue));
    mesh->Clear();
    EXPECT_TRUE(mesh->IsEmpty());
    EXPECT_THAT(ColorAt({}), Shows(Colors::Black));
}

TEST_F(Drawing, ACopyWithTheSameTrianglesMovesAndOneWithOthersDrawsThem)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->CopyFrom(*MeshBuilder().Plane({-2, 0, 0}, Vec2(1)).Build());
    Add({}, mesh, Materials::Unlit(Colors::Blue));
    EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(Colors::Blue));

    // The corners are listed as before and only the vertices move, so both places are checked: the
    // new one must fill and the old one go dark.
    mesh->CopyFrom(*MeshBuilder().Plane({2, 0, 0}, Vec2(1)).Build());
    EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(Colors::Black));
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(Colors::Blue));

    mesh->CopyFrom(*MeshBuilder().Plane({2, 0, 0}, Vec2(1)).Plane({0, 0, 2}, Vec2(1)).Build());
    EXPECT_EQ(mesh->TriangleCount(), 4u);
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(Colors::Blue));
    EXPECT_THAT(ColorAt({0, 0, 2}), Shows(Colors::Blue));

    // Shrinking again must not leave the second plane's triangles in the draw.
    mesh->CopyFrom(*MeshBuilder().Plane({-2, 0, 0}, Vec2(1)).Build());
    EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(Colors::Blue));
    EXPECT_THAT(ColorAt({0, 0, 2}), Shows(Colors::Black));

    // As many corners as before, but all of them on the left plane now.
    const auto both = MeshBuilder().Plane({-2, 0, 0}, Vec2(1)).Plane({2, 0, 0}, Vec2(1)).Build();
    mesh->CopyFrom(*both);
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(Colors::Blue));
    Mesh leftTwice;
    // All eight vertices are kept, but both copies use the first six corners, the two triangles of
    // the left plane. Vertex and index counts thus match the mesh before, so comparing sizes alone
    // would miss the change and keep drawing the right plane.
    for (const Vertex& vertex : both->Vertices())
        leftTwice.AddVertex(vertex);
    const std::vector<Mesh::Index>& corners = both->Indices();
    for (std::size_t copy = 0; copy < 2; ++copy)
        for (std::size_t corner = 0; corner < 6; corner += 3)
            leftTwice.AddTriangle(corners[corner], corners[corner + 1], corners[corner + 2]);
    ASSERT_EQ(leftTwice.Indices().size(), corners.size());
    mesh->CopyFrom(leftTwice);
    EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(Colors::Blue));
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(Colors::Black));
}

TEST_F(Drawing, APosedMeshSendsOnlyTheTrianglesThatFaceTheCamera)
{
    struct Case {
        const char* name;
        Vec3 scale;
        bool doubleSided;
        int triangles;
    };
    // From twenty metres above and three to the side, a cube shows its top and the face towards the camera.
    const Case cases[] = {
        {"plain", Vec3(1), false, 4},
        {"mirrored, which the driver draws whole", {-1, 1, 1}, false, 12},
        {"double-sided", Vec3(1), true, 12},
    };
    // Perspective is needed for a side to show at all: looking straight down without it, a cube
    // shows just the two triangles of its top.
    Camera::Main()->orthographic = false;
    for (const Case& each : cases) {
        SceneObject& body = SceneObject::Create("Body");
        body.SetPosition({3, 0, 0});
        body.SetLocalScale(each.scale);
        const auto material = Materials::Unlit(Colors::Blue);
        material->doubleSided = each.doubleSided;
        // The only bone is the body itself, so the pose adds nothing beyond the body's own place
        // and scale.
        body.Add<SkinnedMeshRenderer>(Meshes::Cube(), material).SetBones({&body});

        EXPECT_THAT(ColorAt({3, 0.5f, 0}), Shows(Colors::Blue)) << each.name;
        // Near a corner of the top, where a triangle dropped by mistake would leave a hole.
        EXPECT_THAT(ColorAt({2.6f, 0.5f, 0.4f}), Shows(Colors::Blue)) << each.name;
        EXPECT_EQ(WorldPainter::Statistics().triangles, each.triangles) << each.name;
        // Removed at once, or its triangles would be counted in the next case too.
        body.DestroyNow();
    }
}
