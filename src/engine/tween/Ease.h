#pragma once

namespace Engine {

// clang-format off
/// The shape of a tween's progress.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the Back eases swing past their ends unless told otherwise.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased progress for t, which is clamped to [0, 1]: exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace Engine
