#include "engine/ui/drawing/ModelPainter.h"

#include "engine/render/Mesh.h"

#include <array>
#include <glm/gtc/packing.hpp>

namespace Engine {

namespace {

constexpr Vec3 ToLight{-0.42f, 0.56f, -0.71f};
constexpr Vec3 ShadeTint{0.58f, 0.55f, 0.72f};
constexpr Vec3 LightTint{1.12f, 1.08f, 1.02f};
/// A step in depth of this much gets a line, whose width is a share of the side.
constexpr float InkedStep = 0.14f;
constexpr float InkWidth = 0.011f;
constexpr Vec4 InkTint{0.3f, 0.26f, 0.4f, 1};

/// A vertex in pixels, with its depth in z.
struct Corner {
    Vec3 place;
    Vec3 color;
};

Corner Project(const Vertex& vertex, int side)
{
    const Vec3 light = glm::mix(ShadeTint, LightTint, Clamp01(glm::dot(Normalized(vertex.normal), ToLight)));
    const Vec3 paint(glm::unpackUnorm4x8(vertex.color));
    return {Vec3((Vec2(vertex.position) + 1.f) * (side / 2.f), vertex.position.z),
            glm::min(paint * glm::mix(light, Vec3(1), vertex.glow / 255.f), 1.f)};
}

/// Twice the triangle's area; positive when it runs clockwise.
float ClockwiseArea(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// The columns from first to last of a row that may hold the triangle's pixels. Each edge that is not nearly level
/// bounds them a pixel wide of where it crosses the row's middle, since the test of a pixel rounds otherwise.
struct Columns {
    int first, last;
};

Columns ColumnsOfRow(const std::array<Vec2, 3>& corners, int y, Columns within)
{
    constexpr double LeastRise = 0.5;
    const double middle = y + 0.5;
    double first = within.first, last = within.last;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[(i + 1) % 3], to = corners[(i + 2) % 3];
        // A pixel's middle x is inside this edge where rise * x + offset >= 0.
        const double rise = double(to.y) - from.y;
        const double offset = (from.y - middle) * to.x - from.x * (to.y - middle);
        if (rise >= LeastRise)
            first = std::max(first, std::floor(-offset / rise - 0.5) - 1);
        else if (rise <= -LeastRise)
            last = std::min(last, std::ceil(-offset / rise - 0.5) + 1);
    }
    return {static_cast<int>(first), static_cast<int>(std::max(first - 1, last))};
}

/// The depths mean something only where the picture is opaque.
void FillTriangle(const Corner& a, const Corner& b, const Corner& c, Picture& picture, Bitmap<float>& depths)
{
    const float area = ClockwiseArea(a.place, b.place, c.place);
    if (area <= 0)
        return;
    const Vec2i min = glm::max(Vec2i(glm::min(a.place, glm::min(b.place, c.place))), 0);
    const Vec2i max = glm::min(Vec2i(glm::max(a.place, glm::max(b.place, c.place))), picture.size - 1);
    const std::array<Vec2, 3> corners{Vec2(a.place), Vec2(b.place), Vec2(c.place)};
    for (int y = min.y; y <= max.y; ++y) {
        const auto [first, last] = ColumnsOfRow(corners, y, {min.x, max.x});
        for (int x = first; x <= last; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            const Vec3 areas(ClockwiseArea(p, b.place, c.place), ClockwiseArea(p, c.place, a.place),
                             ClockwiseArea(p, a.place, b.place));
            if (areas.x < 0 || areas.y < 0 || areas.z < 0)
                continue;
            const Vec3 share = areas / area;
            const float depth = glm::dot(share, Vec3(a.place.z, b.place.z, c.place.z));
            if (picture.At(x, y).a == 0 || depth < depths.At(x, y)) {
                depths.At(x, y) = depth;
                picture.At(x, y) = Vec4(a.color * share.x + b.color * share.y + c.color * share.z, 1);
            }
        }
    }
}

void InkOverlaps(Picture& picture, const Bitmap<float>& depths)
{
    const int width = CeilToInt(picture.size.x * InkWidth);
    const std::array<Vec2i, 4> steps{{{width, 0}, {-width, 0}, {0, width}, {0, -width}}};
    for (int y = width; y < picture.size.y - width; ++y)
        for (int x = width; x < picture.size.x - width; ++x) {
            const auto standsBefore = [&](Vec2i step) {
                return picture.At(x + step.x, y + step.y).a > 0 &&
                       depths.At(x + step.x, y + step.y) < depths.At(x, y) - InkedStep;
            };
            if (picture.At(x, y).a > 0 && std::ranges::any_of(steps, standsBefore))
                picture.At(x, y) *= InkTint;
        }
}

void CutLowerHalfRound(Picture& picture)
{
    const float radius = picture.size.x / 2.f;
    for (int y = 0; y < picture.size.y / 2; ++y)
        for (int x = 0; x < picture.size.x; ++x)
            if (const Vec2 p = Vec2(x, y) + 0.5f - radius; glm::dot(p, p) > radius * radius)
                picture.At(x, y) = Vec4(0);
}

} // namespace

Picture PaintModel(const Mesh& mesh, int side)
{
    Picture picture{Vec2i(side)};
    Bitmap<float> depths(picture.size);
    const auto corner = [&](std::size_t i) { return Project(mesh.Vertices()[mesh.Indices()[i]], side); };
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        FillTriangle(corner(i), corner(i + 1), corner(i + 2), picture, depths);
    InkOverlaps(picture, depths);
    CutLowerHalfRound(picture);
    return picture;
}

} // namespace Engine
