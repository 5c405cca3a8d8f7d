#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>
#include <string>

namespace Engine {
class CanvasScaler;
}

namespace Quillmore::SafeArea {

/// Insets in canvas units.
using SafeAreaOffset = Engine::Padding;

enum class BannerPlacementType { None, Top, Bottom };

/// The screen as safe-area filters see it, in pixels.
namespace ScreenSafeArea {

Engine::Rect FullArea();
/// The part clear of cut-outs and system bars.
Engine::Rect GetSafeArea();
/// The edge at which filters leave room for a banner ad.
BannerPlacementType BannerPlacement();
void SetBannerPlacement(BannerPlacementType placement);
/// The height of a banner depends on it; empty unless a platform sets it.
void SetDeviceModel(std::string model);

} // namespace ScreenSafeArea

/// Makes its rectangle fill its parent, less the insets of the extenders beside it, on the axes that those lock.
class RectFilter : public Engine::UiComponent {
public:
    /// Pixels per canvas unit: as the canvas scales, or as the screen's width or height alone would have it.
    /// All three throw without a canvas scaler above.
    float Scale() const;
    float ScaleByWidth() const { return ReferenceScale().x; }
    float ScaleByHeight() const { return ReferenceScale().y; }

    /// Without a canvas scaler above it warns, and changes nothing.
    void UpdateRect();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateRect(); }
    void OnParentChanged() override { UpdateRect(); }

    Engine::Ref<Engine::CanvasScaler> Scaler() const;
    Engine::Vec2 ReferenceScale() const;
    void Fit(Engine::RectAxis axis, float lowInset, float highInset);

    bool updating = false;
};

/// Adds insets to the RectFilter of its object, which it adds if there is none.
class RectFilterExtender : public Engine::Component {
public:
    virtual void ApplyOffset(SafeAreaOffset& offset) const = 0;
    virtual bool LockX() const = 0;
    virtual bool LockY() const = 0;

protected:
    RectFilter& Filter() const { return Object().GetOrAdd<RectFilter>(); }

private:
    void OnEnable() override { Filter().UpdateRect(); }
    void OnDisable() override;
};

/// Keeps the chosen sides of a rectangle clear of cut-outs, system bars and the banner.
class SafeAreaFilter : public RectFilterExtender {
public:
    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;
    /// Grows by the insets instead: for a background inside a safe panel.
    bool inverse = false;

    /// The banner's height in pixels; false when the screen's density is unknown.
    static bool TryCalcRealBannerSize(float& size);

    void ApplyOffset(SafeAreaOffset& offset) const override;
    bool LockX() const override { return left || right; }
    bool LockY() const override { return top || bottom; }

private:
    void OnUpdate() override;

    /// In pixels, on all four sides.
    SafeAreaOffset UnsafeMargins() const;

    std::optional<Engine::Rect> lastSafeArea;
    BannerPlacementType lastBannerPlacement = BannerPlacementType::None;
};

} // namespace Quillmore::SafeArea

namespace Vardello {
using Quillmore::SafeArea::SafeAreaFilter;
}
