/*
 * Sends out rings that grow and fade, and offers the helpers that float an image over a layout.
 * EmitPair makes one ring at once and leaves its echo to a delayed call held in pending. Clear
 * drops that call before it destroys the rings, so no echo can follow.
 */
#include "ui/hud/hints/HintRipples.h"

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"

namespace Vardello::UI {

Sprite RingPicture::Get() const
{
    const auto colorAt = [this](Vec2 uv) {
        const float distance = Length(uv - 0.5f) * size;
        // Alpha is the distance to the nearer rim over the edge width. With radii of 92 and 122
        // and an edge of 2.5, a pixel 107 from the middle is opaque, one at 121 has 0.4 and one at
        // 123 has none.
        return Colors::White.WithAlpha(Clamp01(std::min(outerRadius - distance, distance - innerRadius) / edge));
    };
    // Textures are found by this name, so it must hold every field that changes the picture.
    const std::string name = fmt::format("HintRing.{}.{}.{}.{}", size, innerRadius, outerRadius, edge);
    return Sprite(Resources::FindOrMake<Texture>(name, [&] { return Texture::Paint(Vec2i(size), colorAt); }));
}

void HintRipples::EmitPair(RectTransform& parent, Vec2 center)
{
    Emit(parent, center);
    const auto echo = [this, &parent, center] { Emit(parent, center); };
    // The echo holds a plain reference to the parent, so the call is linked to the parent's life.
    Tweens::DelayedCall(pending, settings.echoDelay, echo, Clock::Unscaled).LinkTo(parent);
}

void HintRipples::Clear()
{
    pending.Reset();
    for (SceneObject* ring : std::exchange(activeRipples, {}))
        if (ring)
            ring->Destroy();
}

void HintRipples::Emit(RectTransform& parent, Vec2 center)
{
    RectTransform& ring =
        HintLayout::AddFloatingImage(parent, settings.name, settings.picture.Get(), settings.sortingOffset);
    ring.SetAnchoredPosition(center);
    ring.SetSizeDelta(Vec2(settings.startDiameter));
    auto& image = ring.Object().Get<Image>();
    image.SetAlpha(settings.alpha);

    // Both tweens take the same time, so the ring reaches its full size just as the fade ends and
    // destroys it.
    Tweens::SizeDelta(ring, Vec2(settings.startDiameter * settings.endScale), settings.duration).Unscaled();
    Tweens::Fade(image, 0, settings.duration).SetEase(Ease::Linear).Unscaled().OnComplete([&ring] {
        ring.Object().Destroy();
    });
    // Rings that ended by themselves leave null references, which would pile up with each pair.
    std::erase_if(activeRipples, [](const SceneObject* old) { return !old; });
    activeRipples.emplace_back(ring.Object());
}

namespace HintLayout {

void AddIgnoreLayout(SceneObject& object)
{
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;
    Layout::MarkDirty(object);
}

void AddMaskBreaker(SceneObject& object, int sortingOffset)
{
    const Canvas* root = Canvas::RootOf(object);
    // With a root canvas at 10 and an offset of 2 the order is 12; without a root it is the offset
    // alone.
    const int order = (root ? root->sortingOrder : 0) + sortingOffset;
    auto& canvas = object.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
}

Vec2 GetCenterInParentSpace(const RectTransform& target, const RectTransform& parent)
{
    return LocalPointToAnchoredPosition(parent, parent.Object().InverseTransformPoint(target.WorldCenter()),
                                        Vec2(0.5f));
}

Vec2 LocalPointToAnchoredPosition(const RectTransform& parent, Vec2 localPoint, Vec2 anchor)
{
    // Moves the origin from the pivot to the anchor: in a parent 200 wide with its pivot at 0, the
    // local point 150 lies 50 from an anchor at 0.5.
    return localPoint - parent.Size() * (anchor - parent.Pivot());
}

RectTransform& AddFloatingImage(RectTransform& parent, std::string name, Sprite sprite, int sortingOffset)
{
    RectTransform& rect = RectTransform::Create(std::move(name), parent.Object());
    AddIgnoreLayout(rect.Object());
    rect.Object().Add<Image>(std::move(sprite)).raycastTarget = false;
    AddMaskBreaker(rect.Object(), sortingOffset);
    return rect;
}

} // namespace HintLayout

} // namespace Vardello::UI
