#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// The tweens of UI. Each is owned by its component, so Tweens::Kill of that component finds it. Those of a rectangle
/// are also linked to its object, like the object's own moves.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);
Tween FillAmount(Image& image, float amount, float duration);
/// Raises the slider's OnValueChanged at every step that changes it.
Tween SliderValue(Slider& slider, float value, float duration);
Tween AnchoredPosition(RectTransform& rect, Vec2 position, float duration);
/// Along one axis, leaving the other free.
Tween AnchoredPositionX(RectTransform& rect, float x, float duration);
Tween AnchoredPositionY(RectTransform& rect, float y, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 size, float duration);
Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakeAnchoredPosition(RectTransform& rect, Vec2 strength, float duration, int vibrato = 10);

} // namespace Tweens

} // namespace Engine
