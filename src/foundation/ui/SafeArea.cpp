/*
 * Insets rectangles to keep them clear of the screen's unsafe edges. SafeAreaFilter compares the
 * safe area and the banner placement with the last ones at each update, and on a change calls
 * RectFilter::UpdateRect. That sums the insets of the extenders on its object and fits each locked
 * axis. Margins are measured in pixels and divided by the canvas scale before they are summed.
 */
#include "foundation/ui/SafeArea.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Quillmore::SafeArea {

using namespace Engine;

namespace {

/// In canvas units, for a screen of unknown density.
constexpr float AssumedBannerHeight = 120;

struct Device {
    BannerPlacementType bannerPlacement = BannerPlacementType::None;
    std::string model;
};

} // namespace

Rect ScreenSafeArea::FullArea()
{
    return Rect::FromMinMax({}, Screen::Size());
}

Rect ScreenSafeArea::GetSafeArea()
{
    return Screen::SafeArea();
}

BannerPlacementType ScreenSafeArea::BannerPlacement()
{
    return Global<Device>().bannerPlacement;
}

void ScreenSafeArea::SetBannerPlacement(BannerPlacementType placement)
{
    Global<Device>().bannerPlacement = placement;
}

void ScreenSafeArea::SetDeviceModel(std::string model)
{
    // Filters do not watch the model: a new one counts from their next UpdateRect.
    Global<Device>().model = std::move(model);
}

float RectFilter::Scale() const
{
    return Scaler()->ScaleFactor();
}

void RectFilter::UpdateRect()
{
    // Its own writes resize the rectangle, which asks for an update.
    if (!IsActiveAndEnabled() || updating)
        return;
    if (!Scaler()) {
        Log::Warning("[RectFilter] No canvas scaler above '{}'", Object().Path());
        return;
    }

    // Insets add up: two extenders that each ask for 30 on the left give 60.
    SafeAreaOffset insets;
    bool lockX = false;
    bool lockY = false;
    for (const RectFilterExtender* extender : Object().FindAll<RectFilterExtender>()) {
        lockX |= extender->LockX();
        lockY |= extender->LockY();
        extender->ApplyOffset(insets);
    }

    updating = true;
    // Resets the flag even if a fit throws; otherwise later updates would all return early.
    const ScopeExit done([this] { updating = false; });
    if (lockX)
        Fit(RectAxis::Horizontal, insets.left, insets.right);
    if (lockY)
        Fit(RectAxis::Vertical, insets.bottom, insets.top);
}

void RectFilter::OnCreate()
{
    Rt().OnResized.Subscribe(*this, &RectFilter::UpdateRect);
}

Ref<CanvasScaler> RectFilter::Scaler() const
{
    return Object().FindInParents<CanvasScaler>();
}

Vec2 RectFilter::ReferenceScale() const
{
    return Vec2(Screen::Size()) / Scaler()->referenceResolution;
}

void RectFilter::Fit(RectAxis axis, float lowInset, float highInset)
{
    // Changes one axis of a copy, so that the other axis keeps its values.
    const auto with = [axis](Vec2 vector, float value) {
        vector[Index(axis)] = value;
        return vector;
    };
    RectTransform& rect = Rt();
    rect.SetAnchors(with(rect.AnchorMin(), 0), with(rect.AnchorMax(), 1));
    rect.SetPivot(with(rect.Pivot(), 0.5f));
    // With insets of 30 and 10 in a parent 400 wide, the centre moves by 10 to 210 and the width
    // becomes 360, so the edges lie at 30 and 390.
    rect.SetAnchoredPosition(with(rect.AnchoredPosition(), (lowInset - highInset) / 2));
    rect.SetSizeDelta(with(rect.SizeDelta(), -(lowInset + highInset)));
}

void RectFilterExtender::OnDisable()
{
    // Uses Find, as Filter() would add a missing RectFilter. If the whole object goes inactive,
    // there is nothing to refit.
    if (RectFilter* filter = Object().Find<RectFilter>(); filter && Object().IsActiveInHierarchy())
        filter->UpdateRect();
}

bool SafeAreaFilter::TryCalcRealBannerSize(float& size)
{
    size = 0;
    const float dpi = Screen::Dpi();
    // A density outside this range is taken as unknown, and the caller falls back to its own
    // estimate.
    if (dpi < 20 || dpi > 1000)
        return false;
    const float density = dpi / 160;
    // At 480 dpi the density is 3: a screen 1920 pixels high counts as 640, which is short, and
    // gives 165 pixels; one of 2400 counts as 800 and gives 285.
    const bool isShort = Screen::Size().y / density < 720 || Global<Device>().model.find("iPhone") != std::string::npos;
    size = density * (isShort ? 55 : 95);
    return true;
}

void SafeAreaFilter::ApplyOffset(SafeAreaOffset& offset) const
{
    // A disabled filter adds no inset though its locks still hold, so the update from OnDisable
    // can stretch the rectangle back over its parent.
    if (!IsActiveAndEnabled())
        return;
    const SafeAreaOffset margins = UnsafeMargins();
    // At a scale of 2, a margin of 60 pixels becomes 30 units, or -30 when inverse, which pushes
    // the edge outwards.
    const float toUnits = (inverse ? -1 : 1) / Filter().Scale();
    offset.left += left ? margins.left * toUnits : 0;
    offset.right += right ? margins.right * toUnits : 0;
    offset.top += top ? margins.top * toUnits : 0;
    offset.bottom += bottom ? margins.bottom * toUnits : 0;
}

SafeAreaOffset SafeAreaFilter::UnsafeMargins() const
{
    const Rect safe = ScreenSafeArea::GetSafeArea();
    const Vec2 beyond = ScreenSafeArea::FullArea().Max() - safe.Max();
    SafeAreaOffset margins{.left = safe.x, .right = beyond.x, .top = beyond.y, .bottom = safe.y};

    const BannerPlacementType placement = ScreenSafeArea::BannerPlacement();
    if (placement != BannerPlacementType::None) {
        float banner = 0;
        // The assumed height is in canvas units, so it is turned into pixels like the other
        // margins; ApplyOffset converts the sum back.
        if (!TryCalcRealBannerSize(banner))
            banner = Filter().ScaleByHeight() * AssumedBannerHeight;
        (placement == BannerPlacementType::Top ? margins.top : margins.bottom) += banner;
    }
    return margins;
}

void SafeAreaFilter::OnUpdate()
{
    // lastSafeArea starts empty, so the first update always counts as a change.
    if (lastSafeArea == ScreenSafeArea::GetSafeArea() && lastBannerPlacement == ScreenSafeArea::BannerPlacement())
        return;
    lastSafeArea = ScreenSafeArea::GetSafeArea();
    lastBannerPlacement = ScreenSafeArea::BannerPlacement();
    Filter().UpdateRect();
}

} // namespace Quillmore::SafeArea
