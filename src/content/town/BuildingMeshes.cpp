/*
 * Raises a building from its plan: a wall block with plinth and trim, then three walls with
 * windows and a front, then the roof. Build sets the order and pushes a frame about the building's
 * centre; the walls and the roof push their own frames inside it and pop them again. The pieces go
 * into one shared MeshBuilder whose paint and glow last until they are set anew, so glowing parts
 * set the glow back to 0. Lit windows and roof fittings draw from the caller's random stream, so a
 * changed order of calls changes the buildings that follow.
 */
#include "content/town/Architecture.h"
#include "content/town/SignLettering.h"

namespace Vardello::Content {

namespace {

constexpr float GroundFloor = 3.4f;
constexpr float Storey = 2.1f;
constexpr Color DarkGlass = Color::Hex(0x3B4573);
constexpr Color Machinery = Color::Hex(0xB9BDD0);

/// Draws one building about its own centre. Its walls are drawn in frames in which the wall is the plane z = 0, seen
/// from -z; the north wall, which the camera never sees, stays bare.
class Builder {
public:
    Builder(MeshBuilder& mesh, const BuildingPlan& plan, const Palette& palette, RandomStream& random)
        : mesh(mesh), plan(plan), palette(palette), random(random), size(plan.rect.Size())
    {
    }

    // The plinth is 0.12 wider than the walls and the trim band 0.2, so both stand out instead of
    // sharing the walls' plane. The band needs more than a metre of wall above the ground floor: a
    // plan 4.4 high gets none. The loop counts on the north being the last of Sides.
    void Build()
    {
        mesh.Push(OnGround(plan.rect.Center()));
        mesh.Paint(plan.wall.Shaded(0.78f), plan.wall).Block({}, OnGround(size, plan.height));
        mesh.Paint(plan.wall.Shaded(0.55f)).Block({}, OnGround(size + 0.12f, 0.4f));
        if (plan.height > GroundFloor + 1)
            mesh.Paint(palette.trim).Block({0, GroundFloor, 0}, OnGround(size + 0.2f, 0.16f));
        for (const Vec2i& side : {Sides[0], Sides[1], Sides[2]})
            AddWall(side);
        AddRoof();
        mesh.Pop();
    }

private:
    void AddWall(Vec2i side)
    {
        // A side that points along z has a wall that runs along x, and the other way round.
        const float width = side.x == 0 ? size.x : size.y;
        // The frame looks into the building, so whatever stands out from the wall has a negative
        // z, and more negative means nearer the street.
        mesh.Push(OnGround(Vec2(side) * size / 2.f), LookRotation(-OnGround(side)));
        if (side != plan.facing)
            AddWindowRow(width, 1.8f);
        else if (plan.front == FrontKind::House)
            AddHouseFront(width);
        else if (plan.front == FrontKind::Shop)
            AddShopFront(width);
        else
            AddHallFront(width);
        // Rows start at 4.55 and climb by 2.1. The 0.75 keeps a window's upper half, 0.645 with
        // its frame, below the wall's top. A height of 8 gives rows at 4.55 and 6.65; a height of
        // 5 gives none.
        for (float y = GroundFloor + 1.15f; y + 0.75f < plan.height; y += Storey)
            AddWindowRow(width, y);
        mesh.Pop();
    }

    void AddWindowRow(float width, float y)
    {
        // Windows sit in the middle of equal shares of the wall: a width of 6 gives three, at -2,
        // 0 and 2. Below 1.9 the count is 0, and the loop that divides by it never runs.
        const int count = FloorToInt(width / 1.9f);
        for (int i = 0; i < count; ++i)
            AddWindow({(static_cast<float>(i) + 0.5f) * width / static_cast<float>(count) - width / 2, y},
                      {0.85f, 1.05f}, random.Value() < 0.6f);
    }

    void AddWindow(Vec2 center, Vec2 glass, bool lit)
    {
        // The frame shows 0.12 round the glass. Glass and frame lie at different depths, so that
        // they do not flicker through each other.
        mesh.Paint(palette.trim).Panel({center, -0.02f}, glass + 0.24f);
        const Color pane = lit ? palette.window : DarkGlass;
        mesh.Paint(pane, pane * Color{1, 0.85f, 0.7f}).Glow(lit ? 1 : 0).Panel({center, -0.04f}, glass).Glow(0);
    }

    void AddDoor(float x)
    {
        // Frame, leaf and pane each lie 0.02 nearer the street than the one before. The step
        // reaches half a metre out from the wall.
        mesh.Paint(palette.trim).Panel({x, 1.05f, -0.08f}, {1.3f, 2.1f});
        mesh.Paint(plan.awning.Shaded(0.7f)).Panel({x, 0.98f, -0.1f}, {1.02f, 1.96f});
        mesh.Paint(palette.window).Glow(1).Panel({x, 1.45f, -0.12f}, {0.6f, 0.55f}).Glow(0);
        mesh.Paint(palette.sidewalk.Shaded(1.1f)).Block({x, 0, -0.25f}, {1.5f, 0.12f, 0.5f});
    }

    void AddHouseFront(float width)
    {
        AddDoor(0);
        mesh.Paint(plan.roof).Prism({0, 2.5f, -0.35f}, {1.9f, 0.6f, 0.8f});
        for (const float side : {-1.f, 1.f}) {
            const float x = side * (width / 4 + 0.4f);
            // On a wall narrower than 5.2 the glass shrinks with it: at 5 it is 1.2 wide about x =
            // 1.65, so its frame runs from 0.93 to 2.37, clear of the door's frame at 0.65 and of
            // the wall's end at 2.5. The wall must be wider than 2.6 for any glass to be left.
            AddWindow({x, 1.7f}, {std::min(1.3f, width / 2 - 1.3f), 1.1f}, true);
            mesh.Paint(plan.awning).Block({x, 0.8f, -0.15f}, {1.2f, 0.22f, 0.3f});
            mesh.Paint(palette.foliage).Block({x, 1.02f, -0.15f}, {1.1f, 0.16f, 0.24f}, {0.9f, 0.5f});
        }
    }

    void AddShopFront(float width)
    {
        // The door takes the right end and the display the rest. A width of 8 leaves 5.3, split
        // into three panes of about 1.77 from -3.5 to 1.8, while the door's frame begins at 2.25.
        // At least one pane is kept, as the count is a divisor.
        AddDoor(width / 2 - 1.1f);
        const float display = width - 2.7f;
        const int panes = std::max(1, RoundToInt(display / 1.7f));
        const float pane = display / static_cast<float>(panes);
        // Glass 0.2 narrower than its share plus a frame 0.24 wider than the glass makes
        // neighbouring frames overlap by 0.04, so the trim runs on without gaps.
        for (int i = 0; i < panes; ++i)
            AddWindow({0.5f - width / 2 + pane * (static_cast<float>(i) + 0.5f), 1.25f}, {pane - 0.2f, 1.3f}, true);
        AddAwning(width - 0.4f);
        AddSign(width);
    }

    /// A great lit gate between pillars and banners.
    void AddHallFront(float width)
    {
        mesh.Paint(palette.trim).Panel({0, 1.3f, -0.08f}, {3.5f, 2.6f});
        for (const float side : {-1.f, 1.f}) {
            // Each leaf spans 0.06 to 1.5 from the middle, which leaves a strip of the trim behind
            // showing between the two.
            mesh.Paint(palette.window, plan.awning)
                .Glow(0.9f)
                .Panel({side * 0.78f, 1.2f, -0.1f}, {1.44f, 2.4f})
                .Glow(0);
            // Pillars stand every 2.2 from 2.1 outwards, with a banner midway to the next place.
            // The banner needs 1.7 beyond its pillar: a width of 10 gives pillars at 2.1 and 4.3
            // on either side, but a banner at 3.2 only.
            for (float x = 2.1f; x < width / 2; x += 2.2f) {
                mesh.Paint(palette.trim.Shaded(0.7f), palette.trim)
                    .Block({side * x, 0, -0.15f}, {0.5f, GroundFloor, 0.4f});
                if (x + 1.7f < width / 2)
                    AddBanner(side * (x + 1.1f));
            }
        }
        mesh.Paint(palette.sidewalk.Shaded(1.1f)).Block({0, 0, -0.25f}, {3.7f, 0.14f, 0.5f});
        AddSign(width);
    }

    void AddBanner(float x)
    {
        mesh.Paint(plan.awning).Glow(0.5f).Panel({x, 1.9f, -0.08f}, {0.8f, 1.4f});
        // The point hangs from the cloth's lower edge at 1.2 and shares its paint and glow, so the
        // glow is put out only after it.
        mesh.Triangle({x - 0.4f, 1.2f, -0.08f}, {x + 0.4f, 1.2f, -0.08f}, {x, 0.75f, -0.08f}).Glow(0);
        mesh.Push({x, 1.9f, -0.1f}, Euler(0, 0, 45)).Paint(plan.roof).Panel({}, Vec2(0.36f)).Pop();
    }

    void AddSign(float width)
    {
        // The board leans back, towards the raised camera.
        const Vec2 board(std::min(width - 0.8f, 1 + 0.75f * static_cast<float>(plan.sign.size())), 1);
        // The board grows by 0.75 for each unit of the sign's length, up to 0.4 short of either
        // end of the wall: a length of 5 on a wall of 8 gives 4.75, a length of 12 gives 7.2. The
        // letters lie just before the board's face at -0.08 and take the paint and glow set ahead
        // of them.
        mesh.Push({0, 3.1f, -0.5f}, Euler(20, 0, 0));
        mesh.Paint(Color::Hex(0x2A2344)).Box({}, {board, 0.16f});
        mesh.Paint(Lerp(plan.awning, Colors::White, 0.5f)).Glow(1);
        AddLettering(mesh, plan.sign, {0, 0, -0.1f}, board - 0.34f);
        mesh.Glow(0).Pop();
    }

    void AddAwning(float width)
    {
        // The count is odd so that both end stripes have the awning's colour: a width of 7.6 gives
        // 13. Each stripe slopes from 2.6 at the wall to 2.2 in front, where a flap 0.2 deep hangs
        // from its edge.
        const int stripes = FloorToInt(width / 1.1f) * 2 + 1;
        const float stripe = width / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i) {
            const float left = stripe * static_cast<float>(i) - width / 2;
            const float right = left + stripe;
            mesh.Paint(i % 2 == 0 ? plan.awning : palette.trim);
            mesh.Quad({left, 2.2f, -0.85f}, {left, 2.6f, 0}, {right, 2.6f, 0}, {right, 2.2f, -0.85f});
            mesh.Panel({left + stripe / 2, 2.1f, -0.85f}, {stripe, 0.2f});
        }
    }

    void AddRoof()
    {
        // From here y = 0 is the top of the walls, and the roof methods measure from it.
        mesh.Push({0, plan.height, 0});
        switch (plan.roofKind) {
        case RoofKind::Flat:
            AddFlatRoof();
            break;
        case RoofKind::Gabled:
            AddTiledRoof(3, 0.6f, {0.2f, 0.95f});
            // The chimney starts at 0.5, inside the courses, and rises to 2.2, past the ridge at
            // 1.8; its cap rests on that top.
            mesh.Paint(plan.wall.Shaded(0.7f)).Block({size.x / 4, 0.5f, -size.y / 6}, {0.7f, 1.7f, 0.7f});
            mesh.Paint(palette.trim).Block({size.x / 4, 2.2f, -size.y / 6}, {0.9f, 0.18f, 0.9f});
            break;
        case RoofKind::Pagoda:
            AddPagodaRoof();
            break;
        case RoofKind::Sawtooth:
            AddSawtoothRoof();
            break;
        }
        mesh.Pop();
    }

    void AddFlatRoof()
    {
        mesh.Paint(plan.roof).Plane({0, 0.03f, 0}, size);
        mesh.Paint(palette.trim);
        // The north and south rims run the full width. The other two are 0.52 shorter, twice the
        // 0.26 by which a rim reaches inwards, so they fit between without overlapping.
        for (const Vec2 side : Sides)
            mesh.Block(OnGround(side * (size / 2.f - 0.08f)),
                       OnGround(side.x == 0 ? Vec2(size.x + 0.2f, 0.36f) : Vec2(0.36f, size.y - 0.52f), 0.3f));

        // The machine keeps to the half with negative x, and what stands at the mirrored spot to
        // the other, which holds the two apart.
        const Vec2 spot = (size / 2.f - 1.2f) * Vec2(random.Range(-1.f, -0.3f), random.Range(-1.f, 1.f));
        mesh.Paint(Machinery.Shaded(0.8f), Machinery).Block(OnGround(spot), {1.1f, 0.6f, 0.9f});
        mesh.Paint(DarkGlass).Disc(OnGround(spot, 0.61f), 0.34f, 8);
        // Roofs at 5 or lower get the skylight without a draw from the stream.
        if (plan.height > 5 && random.Value() < 0.5f) {
            mesh.Paint(plan.awning.Shaded(0.6f), plan.awning).Cylinder(OnGround(-spot), OnGround(-spot, 1.2f), 0.65f);
            mesh.Paint(palette.trim).Cone(OnGround(-spot, 1.2f), OnGround(-spot, 1.7f), 0.78f);
        } else {
            mesh.Paint(palette.trim).Block(OnGround(-spot), {1.4f, 0.15f, 1.1f});
            mesh.Paint(palette.window).Glow(0.8f).Plane(OnGround(-spot, 0.16f), {1.1f, 0.8f}).Glow(0);
        }
    }

    /// Overlapping courses that narrow to the given share of the building's width and depth at the ridge.
    void AddTiledRoof(int courses, float rise, Vec2 narrowing)
    {
        // The narrowing is the part taken away from the eaves, not the part that is left: {0.2f,
        // 0.95f} ends in a ridge with 80% of their width and 5% of their depth.
        const Vec2 eaves = size + 0.7f;
        const auto sizeAt = [&](int course) {
            return eaves * (1.f - narrowing * static_cast<float>(course) / static_cast<float>(courses));
        };
        for (int course = 0; course < courses; ++course) {
            // The extra 0.16 makes a course jut out over the top of the one below. The top is
            // passed as a share of this widened base, hence the division.
            const Vec2 base = sizeAt(course) + 0.16f;
            mesh.Paint(plan.roof.Shaded(0.84f), plan.roof.Shaded(1.06f));
            mesh.Block({0, rise * static_cast<float>(course), 0}, OnGround(base, rise), sizeAt(course + 1) / base);
        }
    }

    void AddPagodaRoof()
    {
        AddTiledRoof(2, 0.3f, {0.4f, 0.45f});
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            mesh.Paint(palette.accent)
                .Cone(OnGround(corner * size / 2.f, 0.1f), OnGround(corner * (size / 2.f + 0.75f), 0.6f), 0.2f, 4);
        // The heights build on one another: the lower roof ends at 0.6, the small storey at 1.2
        // and the upper roof at 2. The ridge beam starts at 1.95 to sink into it.
        const Vec2 upper = size * 0.55f;
        mesh.Paint(plan.wall).Block({0, 0.6f, 0}, OnGround(upper, 0.6f));
        mesh.Paint(plan.roof.Shaded(0.84f), plan.roof).Block({0, 1.2f, 0}, OnGround(upper + 1.f, 0.8f), {0.5f, 0.06f});
        mesh.Paint(palette.accent).Block({0, 1.95f, 0}, {upper.x * 0.5f + 0.9f, 0.2f, 0.3f});
    }

    void AddSawtoothRoof()
    {
        // A depth of 9 gives four teeth of 2.25. The glass is drawn after the pop, so it is not
        // turned round with the wedge and lies 0.02 before the tooth's front.
        const int teeth = std::max(2, RoundToInt(size.y / 2.2f));
        const float depth = size.y / static_cast<float>(teeth);
        for (int i = 0; i < teeth; ++i) {
            const float front = depth * static_cast<float>(i) - size.y / 2;
            mesh.Push({0, 0.4f, front + depth / 2}, Euler(0, 180, 0));
            mesh.Paint(plan.roof.Shaded(0.8f), plan.roof.Shaded(1.15f)).Wedge({}, {size.x, 0.8f, depth}).Pop();
            mesh.Paint(palette.window).Glow(0.8f).Panel({0, 0.45f, front - 0.02f}, {size.x - 0.8f, 0.4f}).Glow(0);
        }
    }

    // Held by reference, so the caller's objects must outlive the Builder, which lasts for one
    // call of AddBuildingMesh.
    MeshBuilder& mesh;
    const BuildingPlan& plan;
    const Palette& palette;
    RandomStream& random;
    Vec2 size;
};

} // namespace

void AddBuildingMesh(MeshBuilder& mesh, const BuildingPlan& building, const Palette& palette, RandomStream& random)
{
    Builder(mesh, building, palette, random).Build();
}

} // namespace Vardello::Content
