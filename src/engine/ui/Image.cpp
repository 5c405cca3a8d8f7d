/*
 * Turns an image's sprite into quads, whole or cut down to its filled share. BuildMesh picks the
 * path: AddSprite draws all of the sprite, while the linear and radial fills draw it and then clip
 * the result. The setters store state and mark the mesh dirty, so the building waits until the
 * mesh is next asked for. RawImage prefers its material to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/Global.h"
#include "engine/ui/BoxMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Overlay.h"

#include <utility>

namespace Engine {

namespace {

void AddSprite(UiMesh& mesh, const Sprite& sprite, const Rect& rect)
{
    if (const auto* box = sprite.As<Box>()) {
        AddBox(mesh, *box, rect);
    } else if (const auto* icon = sprite.As<IconId>()) {
        // In a rectangle of 200 by 80 the icon is a centred square of 80.
        const float half = std::min(rect.width, rect.height) / 2;
        mesh.AddRect(Rect::FromMinMax(rect.Center() - half, rect.Center() + half), Colors::White,
                     {.kind = Brush::Kind::Icon, .picture = icon->index});
    } else if (const auto* region = sprite.As<TextureRegion>()) {
        mesh.AddRect(rect, Colors::White, {.kind = Brush::Kind::Texture}, region->uv);
    } else {
        mesh.AddRect(rect);
    }
}

void AddLinearFill(UiMesh& mesh, const Sprite& sprite, const Rect& rect, Vec2 direction, float amount)
{
    // Points along the fill. A width of 200 filled to 0.25 from the left gives a cut of 150, which
    // comes off the right; from the right it is -150 and moves the left edge.
    const Vec2 cut = direction * rect.Size() * (1 - amount);
    const Rect shown = Rect::FromMinMax(rect.Min() - glm::min(cut, 0.f), rect.Max() - glm::max(cut, 0.f));
    // A box is drawn shorter, so that its end stays round, for as long as it is longer than it is thick.
    const float thickness = direction.x != 0 ? rect.height : rect.width;
    // For a box of 200 by 40, a share of 0.25 leaves it 50 long. At 0.1 the cut of 180 is held to
    // 160, so the box stays 40 long and the clip below takes it down to 20.
    const Vec2 boxCut = glm::sign(cut) * glm::min(glm::abs(cut), glm::max(rect.Size() - thickness, 0.f));
    const Rect boxRect = Rect::FromMinMax(rect.Min() - glm::min(boxCut, 0.f), rect.Max() - glm::max(boxCut, 0.f));
    AddSprite(mesh, sprite, sprite.As<Box>() ? boxRect : rect);
    mesh.Clip(shown.Center() + direction * shown.Size() / 2.f, -direction);
}

void AddRadialFill(UiMesh& mesh, const Sprite& sprite, const Rect& rect, FillOrigin origin, bool clockwise,
                   float amount)
{
    const float turn = clockwise ? -1 : 1;
    // The direction in which the fill sweeps at this share. A clockwise fill from the bottom
    // starts out to the left.
    const auto onwardsAt = [&](float share) {
        const float angle = (static_cast<int>(origin) - 1) * Pi / 2 + turn * share * 2 * Pi;
        return turn * Vec2(-std::sin(angle), std::cos(angle));
    };
    // Two cuts leave a wedge of at most half a turn.
    for (float start = 0; start < amount; start += 0.5f) {
        // Each wedge has a mesh of its own, because clipping the shared one would cut the wedges
        // already in it.
        UiMesh wedge;
        AddSprite(wedge, sprite, rect);
        wedge.Clip(rect.Center(), onwardsAt(start));
        // At 0.75 the first pass keeps a full half and the second a quarter. At exactly 0.5 a
        // single pass with one cut is enough.
        if (amount < start + 0.5f)
            wedge.Clip(rect.Center(), -onwardsAt(amount));
        mesh.quads.insert(mesh.quads.end(), wedge.quads.begin(), wedge.quads.end());
    }
}

} // namespace

void Image::SetSprite(Sprite value)
{
    if (sprite == value)
        return;
    sprite = std::move(value);
    SetMeshDirty();
}

void Image::PaintAhead(const Sprite& icon) const
{
    const auto* id = icon.As<IconId>();
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!id || !canvas)
        return;
    // An image scaled apart from its canvas, as one placed keeping its pose in the world, is drawn at its own scale.
    const Vec2 size = Rt().Size();
    // The canvas's own world scale is divided out here, since ScaleFactor stands for it in the
    // next line.
    const float scale = Object().WorldScale().x / canvas->Object().WorldScale().x;
    Global<Overlay>().Foresee(*id, std::min(size.x, size.y) * scale * canvas->ScaleFactor());
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise)
{
    fillMethod = method;
    fillOrigin = origin;
    fillClockwise = clockwise;
    SetMeshDirty();
}

void Image::SetFillAmount(float value)
{
    // NaN counts as empty. Stored as it is, it would differ from itself and mark the mesh at every
    // call.
    const float amount = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(fillAmount, amount) != amount)
        SetMeshDirty();
}

Texture* Image::MeshTexture() const
{
    const auto* region = sprite.As<TextureRegion>();
    return region ? region->texture.get() : nullptr;
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    if (fillMethod == FillMethod::None || fillAmount >= 1)
        AddSprite(mesh, sprite, rect);
    else if (fillAmount <= 0)
        return;
    else if (fillMethod == FillMethod::Radial)
        AddRadialFill(mesh, sprite, rect, fillOrigin, fillClockwise, fillAmount);
    else if (fillMethod == FillMethod::Horizontal)
        AddLinearFill(mesh, sprite, rect, {fillOrigin == FillOrigin::Right ? -1 : 1, 0}, fillAmount);
    else
        AddLinearFill(mesh, sprite, rect, {0, fillOrigin == FillOrigin::Top ? -1 : 1}, fillAmount);
}

std::shared_ptr<Texture> RawImage::GetTexture() const
{
    const auto* region = GetSprite().As<TextureRegion>();
    return region ? region->texture : nullptr;
}

void RawImage::SetUvRect(Rect value)
{
    uvRect = value;
    // The sprite holds its own copy of the rectangle, so it is made again from the uvRect just
    // set. With no texture this is skipped, as a null one would clear an icon.
    if (auto texture = GetTexture())
        SetTexture(std::move(texture));
    // A material reads uvRect directly, without any change of sprite to mark the mesh.
    SetMeshDirty();
}

void RawImage::SetMaterial(std::shared_ptr<UiMaterial> value)
{
    material = std::move(value);
    SetMeshDirty();
}

void RawImage::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    if (material)
        mesh.AddRect(rect, Colors::White, {.kind = Brush::Kind::Texture}, uvRect);
    else if (GetSprite())
        Image::BuildMesh(mesh, rect);
}

} // namespace Engine
