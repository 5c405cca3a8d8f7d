#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr Color Shade = Color::Hex(0x1E1238);
/// Clear of the ground and of what is painted on it.
constexpr float Lift = 0.03f;
/// The soft edge reaches this far beyond the radius.
constexpr float Spread = 1.5f;
/// The height at which a shadow is faintest.
constexpr float FadeHeight = 4;

/// Filtered, this many pixels a side draw the fade within a level or two of the disc's own on a 720 x 1280 screen.
constexpr int FadePixels = 64;

/// A square of 2 triangles whose texture fades as a soft disc does. The disc's own 60 triangles cost the software
/// renderer more to transform and bin than the square costs in pixels that are blended clear.
const Mesh& BlobMesh()
{
    return *Resources::FindOrMake<Mesh>("Engine/Blob", [] { return MeshBuilder().Plane({}, {2, 2}).Build(); });
}

/// The square's corners lie at offsets of 1 from its centre, and at 0 and 1 of the texture.
Color FadeAt(Vec2 uv)
{
    return Colors::White.WithAlpha(MeshBuilder::SoftDiscAlpha(uv * 2.f - 1.f));
}

std::shared_ptr<const Material> BlobMaterial()
{
    return Resources::FindOrMake<Material>(
        "Engine/BlobShadow", [] { return Materials::Transparent({}, Texture::Paint(Vec2i(FadePixels), FadeAt)); });
}

} // namespace

BlobShadow::BlobShadow(float radius) : Renderer(BlobMaterial()), radius(radius)
{
    // Under telegraphs, rings and whatever else is blended.
    sortingOrder = -100;
}

Bounds BlobShadow::WorldBounds() const
{
    const float reach = radius * Spread * std::abs(Object().WorldScale().x);
    return {Flat(Object().Position()) + Axis::Up * (groundHeight + Lift), {reach, 0, reach}};
}

void BlobShadow::Submit(DrawList& list)
{
    const Bounds bounds = WorldBounds();
    const float risen = InverseLerp(0, FadeHeight, Object().Position().y - groundHeight);
    Material tinted = *material;
    tinted.color = Shade.WithAlpha(opacity * Lerp(1.f, 0.3f, risen));
    const Vec3 scale(bounds.extents.x * Lerp(1.f, 0.6f, risen));
    list.Add(BlobMesh(), ComposeMatrix(bounds.center, {}, scale), std::move(tinted), sortingOrder);
}

} // namespace Engine
