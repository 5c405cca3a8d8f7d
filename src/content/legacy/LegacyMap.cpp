/*
 * Paints the map by asking of each point what covers it: a roof first, then a solid prop, else
 * bare ground. Roofs and footprints are gathered once before painting starts, and the location's
 * area sets both the picture's size and the way its points map to metres.
 */
#include "content/legacy/LegacyMap.h"

#include "content/legacy/LegacyYard.h"
#include "content/town/Props.h"
#include "engine/core/Assets.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Vardello::Content {

namespace {

constexpr int PixelsPerMetre = 4;
constexpr Color Ground = Color::Hex(0xB3ADC0);
constexpr Color Solid = Color::Hex(0x4A4560);
constexpr Color Edge = Color::Hex(0x23203C);

/// A footprint turned about its centre.
struct Footprint {
    Vec2 center;
    Vec2 halfSize;
    float yawRadians = 0;

    // Edges count as inside. At a yaw of 90 degrees an offset of (2, 0) becomes (0, 2) and is thus
    // tested against the half depth.
    bool Contains(Vec2 point) const
    {
        const Vec2 offset = point - center;
        const float c = std::cos(yawRadians), s = std::sin(yawRadians);
        // Into the footprint's own axes; a turn about y by the yaw takes +z towards +x.
        const Vec2 local{c * offset.x - s * offset.y, s * offset.x + c * offset.y};
        return std::abs(local.x) <= halfSize.x && std::abs(local.y) <= halfSize.y;
    }
};

std::vector<Footprint> SolidProps(const AssetNode& scene)
{
    std::vector<Footprint> solids;
    for (const AssetNode& node : scene.Items("props")) {
        const Prop* prop = FindProp(node.Get<std::string>("kind"));
        // A kind missing from the catalogue is skipped here, whereas AddLegacyProps throws for it.
        // Props without a footprint are not solid and leave no patch.
        if (!prop || prop->footprint.x <= 0 || prop->footprint.y <= 0)
            continue;
        const Vec3 position = node.Get<Vec3>("position");
        solids.push_back({{position.x, position.z}, prop->footprint / 2.f, glm::radians(node.Get<float>("yaw", 0))});
    }
    return solids;
}

} // namespace

Rect LegacyLocationArea()
{
    // Fewer than four numbers make at() throw.
    const auto area = Assets::Load("legacy/scene.json")["location"].Get<std::vector<float>>("area");
    return {area.at(0), area.at(1), area.at(2), area.at(3)};
}

std::shared_ptr<Texture> DrawLegacyMap()
{
    const AssetNode scene = Assets::Load("legacy/scene.json");
    const Rect world = LegacyLocationArea();
    const std::vector<Footprint> solids = SolidProps(scene);
    const std::vector<YardRoof> roofs = LegacyYardRoofs();
    const Vec2i size(Vec2(world.width, world.height) * static_cast<float>(PixelsPerMetre));
    // In metres; at 4 pixels a metre the border is 1.2 pixels wide, so it stays visible.
    const float edge = 0.3f;
    return Texture::Paint(size, [&](Vec2 uv) {
        // With an area that starts at x = -10 and is 20 wide, u = 0.25 gives x = -5.
        const Vec2 point = world.Min() + uv * world.Size();
        // Roofs come before props, so whatever stands under one stays hidden.
        for (const YardRoof& roof : roofs) {
            if (!roof.plan.Contains(point))
                continue;
            const Rect inner{roof.plan.x + edge, roof.plan.y + edge, roof.plan.width - 2 * edge,
                             roof.plan.height - 2 * edge};
            return inner.Contains(point) ? roof.roof : Edge;
        }
        for (const Footprint& solid : solids)
            if (solid.Contains(point))
                return Solid;
        return Ground;
    });
}

} // namespace Vardello::Content
