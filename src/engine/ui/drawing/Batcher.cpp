#include "engine/ui/drawing/Batcher.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"
#include "engine/ui/UiMaterial.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

/// The four bytes of a vertex's mode.
constexpr std::uint32_t PictureMode = 0xFF, GlyphMode = 0xFF00, StraightAlphaMode = 0xFF0000, GreyedMode = 0xFF000000;
using UiShaders::NoOutline;
/// A box that covers everything.
constexpr Vec4 Everywhere{1e4f, 1e4f, 1e4f, NoOutline};
/// From so many pixels on, a plain quad is worth a draw call of its own with the cheapest program.
constexpr float PlainPixels = 120 * 120;
constexpr Gl::State DrawState{.blend = Gl::Blend::Premultiplied};
/// The sides of the atlas are powers of two, and those of other pictures seldom are.
constexpr int AtlasLikeSide = 4, PictureLikeSide = 3;

Vec3 Project(const Mat4& toScreen, Vec2 point)
{
    const Vec4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return {projected.x, projected.y, projected.w};
}

Vec2 PixelOf(Vec3 projected)
{
    return Vec2(projected) / projected.z;
}

std::uint32_t Shown(Color color, const Brush& brush, const MeshPlacement& placement)
{
    return UiShaders::VertexColor(color, brush, placement.tint, placement.greyed);
}

/// Whether the quad is opaque, and its corners lie at or beyond those of the screen.
bool HidesScreen(const UiQuad& quad, std::span<const Vec3> positions, const MeshPlacement& placement)
{
    const Vec2 size(Screen::Size());
    if (quad.brush.kind != Brush::Kind::Plain || placement.tint.a < 1 ||
        placement.clip != ClipArea{{0, 0, size.x, size.y}})
        return false;
    const auto reaches = [&](Vec2 corner) {
        const Vec2 outwards = corner * 2.f - 1.f;
        return std::ranges::any_of(positions, [&](Vec3 position) {
            const Vec2 beyond = (PixelOf(position) - corner * size) * outwards;
            return beyond.x >= 0 && beyond.y >= 0;
        });
    };
    return std::ranges::all_of(quad.corners, [](const UiVertex& corner) { return corner.color.a >= 1; }) &&
           reaches({0, 0}) && reaches({0, 1}) && reaches({1, 0}) && reaches({1, 1});
}

/// Whether nothing of the quad can show: opaque quads over it hide it, or its colours and outline are clear.
bool ShowsNothing(const UiQuad& quad, const MeshPlacement& placement)
{
    if (quad.covered && placement.tint.a >= 1 && placement.clip.radius == 0)
        return true;
    const Brush& brush = quad.brush;
    const bool outlined = brush.kind == Brush::Kind::Box && brush.outline > 0 && brush.outlineColor.a > 0;
    return placement.tint.a <= 0 ||
           (!outlined && std::ranges::all_of(quad.corners, [](const UiVertex& corner) { return corner.color.a <= 0; }));
}

/// Whether a picture of a box's layers shows what they would: drawn opaque, unmasked, unturned and unstretched. Over a
/// translucent or masked layer the one below shows, where it would not over the picture.
bool ShowsAsPicture(const MeshPlacement& placement)
{
    const Mat4& toScreen = placement.toScreen;
    const float scale = toScreen[0].x;
    return placement.tint.a >= 1 && placement.clip.radius == 0 && scale > 0 &&
           std::abs(toScreen[1].y - scale) <= scale * 1e-5f && toScreen[0].y == 0 && toScreen[1].x == 0 &&
           toScreen[0].w == 0 && toScreen[1].w == 0 && toScreen[3].w == 1;
}

/// Sets the material's values on the program in use. It asks the driver nothing back: under Mesa's threaded dispatch
/// a question waits for the driver to catch up with the frame.
void SetUniforms(Gl::Program& program, const UiMaterial& material)
{
    GLint unit = 0;
    for (const auto& [name, value] : material.Values()) {
        const GLint location = program.Uniform(name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            glUniform4fv(location, 1, &vector->x);
        } else if (const auto& texture = std::get<std::shared_ptr<Texture>>(value)) {
            // Unit 0 is for the program's own picture, and stays the active one.
            texture->Bind(++unit);
            glActiveTexture(GL_TEXTURE0);
            glUniform1i(location, unit);
        }
    }
}

UiVertex Between(const UiVertex& a, const UiVertex& b, float t)
{
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// A convex piece of a picture's quad: its corners, and those that the cuts across it add.
struct Piece {
    std::array<UiVertex, 8> corners;
    std::size_t count = 0;

    /// A convex piece gains at most a corner a cut, so the quad's four corners and its four cuts fit.
    void Add(const UiVertex& corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }
    std::span<const UiVertex> Corners() const { return std::span(corners).first(count); }
};

/// Keeps the part of the piece whose uv, as a share of so many texels, lies at least so far along the direction.
void Cut(Piece& piece, Vec2 texels, Vec2 direction, float least)
{
    const auto beyond = [&](const UiVertex& corner) { return glm::dot(corner.uv * texels, direction) - least; };
    Piece kept;
    for (std::size_t i = 0; i < piece.count; ++i) {
        const UiVertex &from = piece.corners[i], &to = piece.corners[(i + 1) % piece.count];
        const float fromSide = beyond(from), toSide = beyond(to);
        if (fromSide >= 0)
            kept.Add(from);
        if ((fromSide >= 0) != (toSide >= 0))
            kept.Add(Between(from, to, fromSide / (fromSide - toSide)));
    }
    piece = kept;
}

/// The piece of a picture's quad that lies over the picture's inked part, or none. A rectangle whose uv runs along its
/// sides, and any shape that an affine map makes of it, is the same blend of its corners everywhere, so its cut corners
/// show what the whole quad did; any other quad, such as a fill's wedge, is kept whole.
Piece InkedPiece(const UiQuad& quad, Vec2 texels, const Atlas::Inked& inked)
{
    Piece piece;
    if (inked.box.width <= 0 || inked.box.height <= 0)
        return piece;
    for (const UiVertex& corner : quad.corners)
        piece.Add(corner);
    const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = quad.corners;
    if (lowerLeft.uv.x != upperLeft.uv.x || upperRight.uv.x != lowerRight.uv.x || lowerLeft.uv.y != lowerRight.uv.y ||
        upperLeft.uv.y != upperRight.uv.y)
        return piece;
    const Vec2 min = inked.box.Min(), max = inked.box.Max();
    Cut(piece, texels, {1, 0}, min.x);
    Cut(piece, texels, {-1, 0}, -max.x);
    Cut(piece, texels, {0, 1}, min.y);
    Cut(piece, texels, {0, -1}, -max.y);
    // Begun where the quad begins, a piece that was only shortened is split along the same diagonal, and so draws the
    // very same texels at its pixels.
    if (piece.count > 0) {
        const auto begin = piece.corners.begin(), end = begin + static_cast<std::ptrdiff_t>(piece.count);
        std::rotate(
            begin,
            std::ranges::min_element(begin, end, {},
                                     [&](const UiVertex& corner) { return Distance(corner.uv, quad.corners[0].uv); }),
            end);
    }
    return piece;
}

/// In pixels, how far a glyph's field reaches beyond its shape, and how far beyond its shape it is drawn.
struct GlyphEdge {
    float reach = 0, dilation = 0;

    static GlyphEdge Of(const Brush& brush, float pixelsPerUnit)
    {
        const float reach = brush.fontSize * pixelsPerUnit * Typeface::FieldSpread / Typeface::FieldFontSize;
        // The edge must have faded out before the field ends.
        return {reach, std::min(brush.dilation * pixelsPerUnit, reach - UiShaders::SoftEdge)};
    }
};

/// The part of a glyph's field, as shares of its sides, that can show. The field reaches its spread beyond the box of
/// the glyph's shape on every side, and only the dilation and the soft edge of that show, with what the filter and the
/// rounding of the field to bytes may add.
Rect ShownPartOfField(const UiQuad& quad, const GlyphEdge& edge)
{
    constexpr float Spread = Typeface::FieldSpread, FilterReach = 2;
    const float pixelsPerTexel = edge.reach / Spread;
    const float unused = Spread - (edge.dilation + UiShaders::SoftEdge) / pixelsPerTexel - FilterReach;
    const UiVertex &lowerLeft = quad.corners[0], &upperLeft = quad.corners[1], &lowerRight = quad.corners[3];
    const float unitsPerTexel = quad.brush.fontSize / Typeface::FieldFontSize;
    const Vec2 texels =
        Vec2(Distance(lowerLeft.position, lowerRight.position) / std::abs(lowerRight.uv.x - lowerLeft.uv.x),
             Distance(lowerLeft.position, upperLeft.position) / std::abs(upperLeft.uv.y - lowerLeft.uv.y)) /
        unitsPerTexel;
    if (unused <= 0 || !(texels.x > 0 && texels.y > 0))
        return {0, 0, 1, 1};
    return Rect::FromMinMax(unused / texels, 1.f - unused / texels);
}

} // namespace

void Batcher::BeginFrame()
{
    atlas.BeginFrame();
    pictures.BeginFrame(atlas);
}

void Batcher::PaintAhead()
{
    atlas.PaintAhead();
    pictures.PaintAhead();
}

void Batcher::ClearAtlas()
{
    atlas.Clear();
    pictures.Clear();
}

void Batcher::Begin()
{
    vertices.clear();
    indices.clear();
    batches.clear();
    coversScreen = false;
    if (geometry.Exists())
        return;
    // A software renderer compiles a program at its first draw; an empty triangle has that done at the start.
    const ClipArea screen{{0, 0, 1, 1}};
    for (const State& state : {State{screen}, State{.clip = screen, .plain = true}, State{{screen.bounds, {}, 1}}}) {
        AddIndices(state, {0, 0, 0});
        vertices.push_back({.position = {0, 0, 1}});
    }
}

void Batcher::Add(const UiMesh& mesh, const MeshPlacement& placement)
{
    const Vec2 origin = PixelOf(Project(placement.toScreen, {}));
    const float pixelsPerUnit = std::sqrt(Distance(PixelOf(Project(placement.toScreen, {1, 0})), origin) *
                                          Distance(PixelOf(Project(placement.toScreen, {0, 1})), origin));
    if (pixelsPerUnit <= 0)
        return;
    const std::span<const UiQuad> quads(mesh.quads);
    std::size_t next = 0;
    for (const UiStack& stack : mesh.stacks) {
        AddQuads(quads.subspan(next, stack.first - next), placement, pixelsPerUnit);
        if (!AddPicture(mesh, stack, placement, pixelsPerUnit))
            AddQuads(quads.subspan(stack.first, stack.count), placement, pixelsPerUnit);
        next = stack.first + stack.count;
    }
    AddQuads(quads.subspan(next), placement, pixelsPerUnit);
}

void Batcher::AddQuads(std::span<const UiQuad> quads, const MeshPlacement& placement, float pixelsPerUnit)
{
    for (const UiQuad& quad : quads)
        AddQuad(quad, placement, pixelsPerUnit);
}

bool Batcher::AddPicture(const UiMesh& mesh, const UiStack& stack, const MeshPlacement& placement, float pixelsPerUnit)
{
    if (!ShowsAsPicture(placement))
        return false;
    const Vec2 corner = PixelOf(Project(placement.toScreen, stack.rect.Min()));
    const std::optional<BoxPictures::Placed> placed =
        pictures.Find(mesh, stack, {pixelsPerUnit, placement.tint, placement.greyed}, corner, atlas);
    if (!placed)
        return false;
    // Drawn as an icon is, a piece of the atlas; the picture holds the tint and the greying.
    const Rect& pixels = placed->pixels;
    UiMesh quad;
    quad.AddRect(pixels, Colors::White, {.kind = Brush::Kind::Icon});
    AddPiece(InkedPiece(quad.quads.front(), placed->picture.texels, placed->picture.inked).Corners(),
             quad.quads.front(), {.clip = placement.clip}, 1, placed->picture.uv);
    return true;
}

void Batcher::AddTriangles(std::span<const UiVertex> corners, const Texture& texture, const Rect& clip)
{
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        AddIndices({.clip = {clip}, .texture = &texture}, {0, 1, 2});
        for (const UiVertex& corner : corners.subspan(i, 3))
            vertices.push_back({.position = {corner.position, 1},
                                .uv = corner.uv,
                                .color = corner.color.Packed(),
                                .mode = PictureMode | StraightAlphaMode});
    }
}

void Batcher::Draw()
{
    if (batches.empty())
        return;
    geometry.Upload(VertexLayout(), vertices, indices);
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
    Gl::Apply(DrawState);
    glEnable(GL_SCISSOR_TEST);
    const ScopeExit restore([] { glDisable(GL_SCISSOR_TEST); });
    for (const Batch& batch : batches) {
        Prepare(batch.state);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
}

std::vector<Gl::Rehearsal> Batcher::Rehearsals()
{
    const auto rehearsal = [](Gl::Program program, int pictureSide) {
        return Gl::Rehearsal{std::move(program), VertexLayout(), sizeof(Vertex), DrawState, pictureSide};
    };
    return {rehearsal(UiShaders::General(false), AtlasLikeSide), rehearsal(UiShaders::Plain(), AtlasLikeSide),
            rehearsal(UiShaders::General(true), AtlasLikeSide), rehearsal(UiShaders::General(true), PictureLikeSide)};
}

std::span<const Gl::Attribute> Batcher::VertexLayout()
{
    using enum Gl::Attribute::Type;
    static constexpr Gl::Attribute Layout[] = {
        {3, Float, offsetof(Vertex, position)},       {2, Float, offsetof(Vertex, uv)},
        {4, NormalisedByte, offsetof(Vertex, color)}, {4, NormalisedByte, offsetof(Vertex, edgeColor)},
        {4, Float, offsetof(Vertex, shape)},          {4, NormalisedByte, offsetof(Vertex, mode)},
    };
    return Layout;
}

void Batcher::AddQuad(const UiQuad& quad, const MeshPlacement& placement, float pixelsPerUnit)
{
    if (ShowsNothing(quad, placement))
        return;
    const Projected projected = Projected::Of(quad, placement.toScreen);
    if (!projected.bounds.Overlaps(placement.clip.bounds))
        return;
    // Only the piece of a picture that can show anything is filled.
    if (quad.brush.kind == Brush::Kind::Icon) {
        const UiVertex &first = quad.corners[0], &opposite = quad.corners[2];
        const float side =
            Distance(first.position, opposite.position) / std::max(Distance(first.uv, opposite.uv), 1e-6f);
        const Atlas::Place place = atlas.IconRegion(quad.brush.picture, side * pixelsPerUnit);
        AddPiece(InkedPiece(quad, place.texels, place.inked).Corners(), quad, placement, pixelsPerUnit, place.uv);
    } else if (quad.brush.kind == Brush::Kind::Glyph) {
        const Rect shown = ShownPartOfField(quad, GlyphEdge::Of(quad.brush, pixelsPerUnit));
        AddPiece(InkedPiece(quad, Vec2(1), {shown}).Corners(), quad, placement, pixelsPerUnit, {});
    } else {
        AddProjected(quad, projected, placement, pixelsPerUnit, {});
    }
}

void Batcher::AddPiece(std::span<const UiVertex> piece, const UiQuad& quad, const MeshPlacement& placement,
                       float pixelsPerUnit, const Rect& iconUv)
{
    // As quads of a fan, a triangle repeating its last corner.
    for (std::size_t i = 1; i + 1 < piece.size(); i += 2) {
        const UiQuad part{
            {piece[0], piece[i], piece[i + 1], piece[std::min(i + 2, piece.size() - 1)]}, quad.brush, quad.covered};
        const Projected projected = Projected::Of(part, placement.toScreen);
        if (projected.bounds.Overlaps(placement.clip.bounds))
            AddProjected(part, projected, placement, pixelsPerUnit, iconUv);
    }
}

Batcher::Projected Batcher::Projected::Of(const UiQuad& quad, const Mat4& toScreen)
{
    Projected projected;
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (std::size_t i = 0; i < 4; ++i) {
        projected.positions[i] = Project(toScreen, quad.corners[i].position);
        min = glm::min(min, PixelOf(projected.positions[i]));
        max = glm::max(max, PixelOf(projected.positions[i]));
    }
    projected.bounds = Rect::FromMinMax(min, max);
    return projected;
}

void Batcher::AddProjected(const UiQuad& quad, const Projected& projected, const MeshPlacement& placement,
                           float pixelsPerUnit, const Rect& iconUv)
{
    const std::array<Vec3, 4>& positions = projected.positions;
    const Vec2 min = projected.bounds.Min(), max = projected.bounds.Max();
    const Brush& brush = quad.brush;
    const bool textured = brush.kind == Brush::Kind::Texture;
    const bool isLarge = (max.x - min.x) * (max.y - min.y) >= PlainPixels;
    if (isLarge && HidesScreen(quad, positions, placement)) {
        Begin();
        coversScreen = true;
    }
    AddIndices({.clip = placement.clip,
                .texture = textured ? placement.texture : nullptr,
                .material = textured ? placement.material : nullptr,
                .plain = brush.kind == Brush::Kind::Plain && isLarge && placement.clip.radius == 0},
               {0, 1, 2, 0, 2, 3});

    Vertex vertex{.edgeColor = brush.outline > 0 ? Shown(brush.outlineColor, brush, placement) : 0,
                  .mode = placement.greyed ? GreyedMode : 0};
    const Rect uv = ApplyBrush(quad, pixelsPerUnit, iconUv, vertex);
    for (std::size_t i = 0; i < 4; ++i) {
        const UiVertex& corner = quad.corners[i];
        vertex.position = positions[i];
        vertex.uv = uv.Min() + corner.uv * uv.Size();
        if (i == 0 || corner.color != quad.corners[i - 1].color)
            vertex.color = Shown(corner.color, brush, placement);
        vertices.push_back(vertex);
    }
}

Rect Batcher::ApplyBrush(const UiQuad& quad, float pixelsPerUnit, const Rect& iconUv, Vertex& vertex)
{
    const Brush& brush = quad.brush;
    switch (brush.kind) {
    case Brush::Kind::Box: {
        const UiShaders::BoxShape shape = UiShaders::ShapeOfBox(brush, pixelsPerUnit);
        vertex.shape = shape.shape;
        return {0, 0, shape.uvScale, shape.uvScale};
    }
    case Brush::Kind::Glyph: {
        const auto [reach, dilation] = GlyphEdge::Of(brush, pixelsPerUnit);
        vertex.shape = {2 * reach, dilation - reach, 0, NoOutline};
        vertex.mode |= GlyphMode;
        return atlas.GlyphRegion(brush.picture);
    }
    case Brush::Kind::Texture:
        vertex.mode |= PictureMode | StraightAlphaMode;
        return {0, 0, 1, 1};
    case Brush::Kind::Icon:
        vertex.mode |= PictureMode;
        return iconUv;
    case Brush::Kind::Plain:
        break;
    }
    vertex.shape = Everywhere;
    return {};
}

void Batcher::AddIndices(const State& state, std::initializer_list<std::uint32_t> corners)
{
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, indices.size()});
    batches.back().indexCount += corners.size();
    for (std::uint32_t corner : corners)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
}

Gl::Program& Batcher::ProgramFor(const State& state)
{
    if (!state.material)
        return state.plain ? plainProgram : state.clip.radius > 0 ? maskedProgram : generalProgram;
    const std::string& source = state.material->Source();
    auto entry = materialPrograms.find(source);
    if (entry == materialPrograms.end())
        entry = materialPrograms.emplace(source, UiShaders::Material(source)).first;
    return entry->second;
}

void Batcher::Prepare(const State& state)
{
    const ClipArea& clip = state.clip;
    const Vec2i min(glm::round(clip.bounds.Min())), max(glm::round(clip.bounds.Max()));
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));

    Gl::Program& program = ProgramFor(state);
    program.Use();
    glUniform2f(program.Uniform("screenSize"), Screen::Size().x, Screen::Size().y);
    const Rect& box = clip.radius > 0 ? clip.roundBox : clip.bounds;
    glUniform4f(program.Uniform("maskBox"), box.Center().x, box.Center().y, box.width / 2 - clip.radius,
                box.height / 2 - clip.radius);
    glUniform1f(program.Uniform("maskRadius"), clip.radius);

    if (state.material)
        SetUniforms(program, *state.material);
    else if (state.texture)
        state.texture->Bind();
    else
        atlas.Bind();
}

} // namespace Engine
