#pragma once

#include "engine/core/Curve.h"
#include "engine/text/TextLayout.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

namespace Vardello::Prototype {

class DamageTextPool;

/// A number or a short message that rises from a point in the world, drifts sideways, shrinks and fades. Its label
/// lies on one overlay canvas that every damage text shares.
class DamageText final : public Component {
public:
    Ref<Canvas> canvas;
    /// A child of the overlay canvas, not of this object.
    Ref<Text> label;
    /// Yellow, unless a colour is given.
    Color color{1, 0.92156863f, 0.015686275f, 1};
    float lifeTime = 0.8f;
    float riseSpeed = 1.5f;
    float horizontalJitter = 0.5f;
    float scaleStart = 1;
    float scaleEnd = 0.9f;
    /// Alpha by the share of the life that has passed.
    Curve alphaOverLife = Curve::EaseInOut(0, 1, 1, 0);
    float startTime = 0;
    Vec3 velocity{};
    Vec3 worldPos{};
    Ref<Camera> cam;
    /// Where it goes when its life ends; destroyed without one.
    Ref<DamageTextPool> pool;
    Ref<RectTransform> uiRect;

    /// Starts a text of the amount, in the colour if one is given.
    void Initialize(float amount, std::optional<Color> overrideColor = {});
    /// Starts a text of the message.
    void InitializeMessage(std::string message, std::optional<Color> overrideColor = {});
    void SetPool(DamageTextPool& p);
    /// Finds the object "DamageTextOverlay", or makes it, and returns its canvas.
    static Canvas& EnsureOverlayCanvas();

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Makes the label when there is none, or shows it again.
    void PrepareLabel(Vec2 size, const TextFormat& format);
    void Start(std::string text, std::optional<Color> overrideColor);
    void Finish();
};

} // namespace Vardello::Prototype
