#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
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

const Mesh& BlobMesh()
{
    // Its rim is clear, so the corners of eight sides do not show; every triangle costs the driver its transform.
    return *Resources::FindOrMake<Mesh>("Engine/Blob", [] { return MeshBuilder().SoftDisc({}, 1, 8).Build(); });
}

} // namespace

BlobShadow::BlobShadow(float radius) : Renderer(Materials::DefaultTransparent()), radius(radius)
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
