/*
 * Animates pictures through CanvasGroup's drawScale or the object's angle, so the layout's sizes
 * stay as they are. PopIn and Pulse start a tween each time they are enabled, while Sunburst turns
 * on every update.
 */
#include "content/ui/kit/Flourishes.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Vardello::Kit {

namespace {

Tween ScalePicture(Component& owner, float from, float to, float duration)
{
    const Ref<CanvasGroup> group = owner.Object().GetOrAdd<CanvasGroup>();
    // An earlier run may have stopped part way, so the scale is put back to its start before the
    // tween begins.
    group->drawScale = from;
    return Tweens::Float(owner.WhileEnabled(), from, to, duration, [group](float scale) { group->drawScale = scale; })
        .Unscaled();
}

} // namespace

void PopIn::OnEnable()
{
    ScalePicture(*this, 0.86f, 1, 0.22f).SetEase(Ease::OutBack);
}

void Pulse::OnEnable()
{
    // Half a second out and half a second back make a beat of one second.
    ScalePicture(*this, 1, swell, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Sunburst::OnUpdate()
{
    constexpr float DegreesPerSecond = -14;
    Rt().SetAngle(Repeat(Time::UnscaledNow() * DegreesPerSecond, 360));
}

void Sunburst::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    constexpr int Rays = 12;
    const auto tip = [&](float ray, float alpha) {
        const float angle = ray * 2 * Pi / Rays;
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * rect.Size() / 2.f;
        return UiVertex{rect.Center() + offset, {}, Colors::White.WithAlpha(alpha)};
    };
    for (int ray = 0; ray < Rays; ++ray) {
        // Each ray spans 30 degrees in two halves of 15, a bright one and a dim one, both clear at
        // the rim.
        mesh.AddTriangle({rect.Center(), {}, Colors::White}, tip(ray, 0), tip(ray + 0.5f, 0));
        mesh.AddTriangle({rect.Center(), {}, Colors::White.WithAlpha(0.35f)}, tip(ray + 0.5f, 0), tip(ray + 1, 0));
    }
}

} // namespace Vardello::Kit
