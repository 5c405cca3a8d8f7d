/*
 * Builds an object with a fan of line children and fades them until its life runs out. Spawn sets
 * the life and picks the colours, AddCrack shapes one line and records it, and OnUpdate derives
 * the alpha of the recorded lines from the share of life that is left.
 */
#include "combat/hits/GroundCracksEffect.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"

#include <array>
#include <span>

namespace Vardello::Combat::Hits::EffectVisuals {

namespace {
constexpr std::array DefaultColors{Color::Hex(0x5A3A1A), Color::Hex(0x7A5533), Color::Hex(0x9E7A4F),
                                   Color::Hex(0x3D2A0F), Color::Hex(0x6B5030)};
}

GroundCracksEffect& GroundCracksEffect::Spawn(Vec3 centre, float maxRadius, const Look& look)
{
    RandomStream& random = CosmeticRandom();
    SceneObject& object = SceneObject::Create("GroundCracks");
    object.SetPosition(centre + Axis::Up * look.heightOffset);
    auto& cracks = object.Add<GroundCracksEffect>();
    // Both start equal, so that the fade begins at full alpha.
    cracks.life = cracks.maxLife = look.lifetime > 0 ? look.lifetime : random.Range(1.1f, 1.6f);

    const auto palette = look.palette.empty() ? std::span<const Color>(DefaultColors) : look.palette;
    // The upper bound of the integer range is exclusive: the default base of 8 gives 8 to 12
    // cracks. A base below 1 is raised to 1, which also keeps the division by count valid.
    const int count = std::max(look.crackCountBase, 1) + random.Range(0, 5);
    for (int i = 0; i < count; ++i) {
        // Cracks are spread evenly, then turned by up to 0.3 rad either way. With 8 the spacing is
        // about 0.79 rad, so neighbours stay apart; with 12 it is about 0.52 rad, and they can
        // cross.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(count) + random.Range(-0.3f, 0.3f);
        LineRenderer& line = cracks.AddCrack(angle, maxRadius);
        line.SetColor(palette[i % palette.size()]);
        if (look.lineMaterial)
            line.material = look.lineMaterial;
    }
    return cracks;
}

LineRenderer& GroundCracksEffect::AddCrack(float angle, float maxRadius)
{
    RandomStream& random = CosmeticRandom();
    auto& line = Object().AddChild(fmt::format("Crack_{0}", lines.size())).Add<LineRenderer>();
    line.facing = LineFacing::Ground;
    line.startWidth = random.Range(0.06f, 0.16f);
    line.endWidth = 0.35f * line.startWidth;

    const Vec3 along{std::cos(angle), 0, std::sin(angle)};
    // This is the direction of the crack turned by a quarter in the ground plane.
    const Vec3 across{-along.z, 0, along.x};
    const float length = maxRadius * random.Range(0.45f, 1.05f);
    const int points = 3 + random.Range(0, 4);
    // The sideways shift is multiplied by the distance too, so the jags widen outward: up to 0.2 m
    // at 1 m and 0.4 m at 2 m. Counting from 1 leaves the centre itself bare; a 2 m crack of four
    // points starts about 0.5 m out.
    for (int point = 1; point <= points; ++point) {
        const float distance = length * static_cast<float>(point) / static_cast<float>(points);
        line.points.push_back((along + across * random.Range(-0.2f, 0.2f)) * distance);
    }
    lines.emplace_back(line);
    return line;
}

void GroundCracksEffect::OnUpdate()
{
    life -= Time::Delta();
    if (life <= 0)
        Object().Destroy();
    // Only the alpha of the line's colour is replaced: 0.3 s left of 1.2 s gives 0.25. The clamp
    // holds it at 0 when the last frame takes life below zero.
    for (LineRenderer* line : lines)
        line->SetColor(line->startColor.WithAlpha(Clamp01(life / maxLife)));
}

} // namespace Vardello::Combat::Hits::EffectVisuals
