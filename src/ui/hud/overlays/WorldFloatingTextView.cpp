#include "ui/hud/overlays/WorldFloatingTextView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/text/IconUtils.h"
#include "foundation/ui/PooledViews.h"

namespace Vardello {

namespace {

constexpr float Least = 0.01f;

void SetIcon(Image* image, const FloatingText::Icon& icon)
{
    if (!image)
        return;
    image->SetColor(icon.color);
    image->Object().SetActive(!icon.key.empty());
    if (!icon.key.empty())
        RawImageExtensions::ApplyIconByKey(*image, icon.key);
}

} // namespace

void WorldFloatingTextView::Setup(const FloatingText& content)
{
    label->SetText(content.text);
    label->SetColor(content.color);
    SetIcon(leftIcon, content.leftIcon);
    SetIcon(rightIcon, content.rightIcon);
    StopTweens();
    canvasGroup->SetAlpha(1);
    Object().SetLocalScale(1);
    isFinished = false;
    // The board places it on its first frame by the rectangle of this text, not of the last one that the view showed.
    Layout::RebuildNow(Object());
}

void WorldFloatingTextView::PlayPopIn(float startScale, float duration, float overshoot)
{
    popInTween.Kill();
    Object().SetLocalScale(std::max(startScale, Least));
    popInTween = Tweens::Scale(Object(), 1, std::max(duration, Least)).SetEase(Ease::OutBack, overshoot);
}

void WorldFloatingTextView::PlayFade(float holdDuration, float fadeDuration)
{
    fadeSequence.Kill();
    fadeSequence = Tweens::Sequence(*this)
                       .AppendInterval(std::max(holdDuration, 0.f))
                       .Append(Tweens::Fade(*canvasGroup, 0, std::max(fadeDuration, Least)).SetEase(Ease::Linear))
                       .OnComplete([this] { Finish(); });
}

void WorldFloatingTextView::ForceHideInstant()
{
    StopTweens();
    canvasGroup->SetAlpha(0);
    Finish();
}

void WorldFloatingTextView::StopTweens()
{
    fadeSequence.Kill();
    popInTween.Kill();
}

void WorldFloatingTextView::Finish()
{
    if (!std::exchange(isFinished, true) && OnFinished)
        OnFinished();
}

Rect WorldFloatingTextView::RoomRect() const
{
    // Its pop-in swells it a little past its full size.
    constexpr float Swell = 1.12f;
    const Rect shown = ShownRect();
    const float scale = Object().LocalScale().x;
    if (!popInTween.IsActive() || scale <= 0)
        return shown;
    const Vec2 half = shown.Size() * (Swell / scale / 2);
    return Rect::FromMinMax(shown.Center() - half, shown.Center() + half);
}

Rect WorldFloatingTextView::ShownRect() const
{
    Rect shown = Rt().ScreenRect();
    for (const Image* icon : {leftIcon.Get(), rightIcon.Get()})
        if (icon && icon->Object().IsActiveInHierarchy()) {
            const Rect part = icon->Rt().ScreenRect();
            shown = Rect::FromMinMax(glm::min(shown.Min(), part.Min()), glm::max(shown.Max(), part.Max()));
        }
    return shown;
}

WorldFloatingTextView* FloatingTextLane::Acquire(const Template& source)
{
    if (!anchor || !source)
        return nullptr;
    std::erase_if(active, [](const Ref<WorldFloatingTextView>& view) { return !view; });
    if (!active.empty() && std::ssize(active) >= capacity)
        active.front()->ForceHideInstant();

    auto& view = SpawnView<WorldFloatingTextView>(source, *anchor);
    // The text lies below the window that holds this lane, so it cannot outlive the lane.
    view.OnFinished = [this, &view] {
        if (const auto entry = std::ranges::find(active, &view, &Ref<WorldFloatingTextView>::Get);
            entry != active.end())
            ReleaseView(*entry);
    };
    active.emplace_back(view);
    return &view;
}

WorldFloatingTextView* FloatingTextLane::Newest() const
{
    return active.empty() ? nullptr : active.back().Get();
}

void FloatingTextLane::GiveWay(LabelSpreader& spreader)
{
    if (!anchor)
        return;
    // The older texts of a lane that keeps several stand beside the newest, and move with it.
    std::optional<Rect> room;
    for (const WorldFloatingTextView* text : active)
        if (text && !text->IsFinished()) {
            const Rect own = text->RoomRect();
            room = room ? Rect::FromMinMax(glm::min(room->Min(), own.Min()), glm::max(room->Max(), own.Max())) : own;
        }
    // What floats over the fight for a moment rather waits, unseen, than lies on what was placed before it.
    const bool shows = !room || nudge.TryGiveWay(*anchor, *room, spreader);
    if (!room)
        nudge.Reset(*anchor);
    anchor->Object().GetOrAdd<CanvasGroup>().SetAlpha(shows ? 1 : 0);
}

void FloatingTextLane::Clear()
{
    for (WorldFloatingTextView* view : active)
        if (view)
            view->ForceHideInstant();
    active.clear();
}

} // namespace Vardello
