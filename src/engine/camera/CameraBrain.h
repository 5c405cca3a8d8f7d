#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

/// How far a blend of that style has come at t, from 0 to 1. A cut takes no time; asked anyway, it is linear.
float EvaluateBlend(BlendStyle style, float t);

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 1;

    bool operator==(const CameraBlend&) const = default;
};

/// Put beside a Camera: drives it from the live virtual camera in FramePhase::Camera, and shakes it with the impulses.
class CameraBrain : public Component {
public:
    /// The virtual camera that it shows or is blending to; or null.
    VirtualCamera* LiveCamera() const { return live; }
    bool IsBlending() const { return transition.has_value(); }
    /// For the frame loop.
    void Advance();

    /// Read when a blend starts.
    CameraBlend defaultBlend;
    /// Blends and follows on unscaled time.
    bool ignoreTimeScale = false;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    struct Transition {
        CameraBlend blend;
        /// While this camera stays enabled, the blend starts from its moving shot.
        Ref<VirtualCamera> outgoing;
        Shot from;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    static Shot ShotOf(const VirtualCamera& camera);
    void SwitchTo(VirtualCamera& next);
    /// Forgets the live camera, telling its shot.
    void Leave();
    Shot Blended(const Shot& to, float dt);

    Ref<VirtualCamera> live;
    /// What it showed last, before shaking.
    std::optional<Shot> shown;
    std::optional<Transition> transition;
};

} // namespace Engine
