#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class PointLight;
class Renderer;
} // namespace Engine

namespace Vardello::Effects {

/// Fades a lamp on and off: the glow of its own renderer and, if wanted, a point light.
class LampGlow : public Component {
public:
    /// The renderer on its own object when unset.
    Ref<Renderer> targetRenderer;
    bool startOn = true;
    float onIntensity = 3;
    float offIntensity = 0;
    Color onColor{1, 0.82f, 0.35f};
    /// 0 or less switches at once.
    float fadeDuration = 0.15f;
    bool useRealLight = true;
    /// Created when unset.
    Ref<PointLight> linkedLight;
    float lightRange = 4;
    float lightOnIntensity = 1.5f;
    float lightOffIntensity = 0;
    Vec3 lightLocalOffset;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }
    void Toggle() { SetOn(!isOn); }
    void SetColor(Color color);
    void SetOnIntensity(float intensity);
    void SetLightRange(float range);

private:
    void OnCreate() override;
    void OnUpdate() override;

    float TargetIntensity() const { return isOn ? onIntensity : offIntensity; }
    void JumpToState();
    void Apply();

    bool isOn = false;
    float currentIntensity = 0;
    float currentOn = 0;
};

} // namespace Vardello::Effects
