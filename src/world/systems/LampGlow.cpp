/*
 * Keeps two values, the glow intensity and an on-share from 0 to 1, and moves both towards the
 * state in isOn. With a fade time, SetOn only changes the flag and OnUpdate does the rest; without
 * one, JumpToState sets both at once. Either way Apply writes them to the renderer's overrides and
 * the light.
 */
#include "world/systems/LampGlow.h"

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Vardello::Effects {

namespace {
constexpr float Negligible = 0.0001f;
}

void LampGlow::OnCreate()
{
    if (!targetRenderer)
        targetRenderer = Object().Find<Renderer>();
    if (useRealLight && !linkedLight)
        linkedLight = Object().AddChild("LampGlow_Light").Add<PointLight>();
    // A light that was assigned beforehand also has its range and local position overwritten.
    if (linkedLight) {
        linkedLight->range = lightRange;
        linkedLight->Object().SetLocalPosition(lightLocalOffset);
    }
    isOn = startOn;
    JumpToState();
}

void LampGlow::OnUpdate()
{
    const float targetOn = isOn ? 1 : 0;
    if (fadeDuration <= 0 || (currentIntensity == TargetIntensity() && currentOn == targetOn))
        return;
    // Both values need the same time for a full fade. With 0.15 seconds, intensities 0 and 3 and a
    // frame of 0.03, the step is 0.2, so the intensity moves by 0.6 and the share by 0.2.
    const float step = Time::Delta() / fadeDuration;
    const float span = std::max(std::abs(onIntensity - offIntensity), Negligible);
    currentIntensity = MoveTowards(currentIntensity, TargetIntensity(), step * span);
    currentOn = MoveTowards(currentOn, targetOn, step);
    Apply();
}

void LampGlow::SetOn(bool on)
{
    if (std::exchange(isOn, on) != on && fadeDuration <= 0)
        JumpToState();
}

void LampGlow::SetColor(Color color)
{
    onColor = color;
    Apply();
}

void LampGlow::SetOnIntensity(float intensity)
{
    onIntensity = intensity;
    if (isOn && fadeDuration <= 0)
        JumpToState();
}

void LampGlow::SetLightRange(float range)
{
    lightRange = range;
    if (linkedLight)
        linkedLight->range = range;
}

void LampGlow::JumpToState()
{
    currentIntensity = TargetIntensity();
    currentOn = isOn ? 1 : 0;
    Apply();
}

void LampGlow::Apply()
{
    if (targetRenderer) {
        MaterialOverrides& overrides = targetRenderer->overrides;
        overrides.SetFloat(MaterialProperty::GlowOn, currentOn);
        overrides.SetFloat(MaterialProperty::GlowIntensity, currentIntensity);
        overrides.SetColor(MaterialProperty::GlowColor, onColor);
    }
    if (!useRealLight || !linkedLight)
        return;
    // Equal intensities leave no range to measure in, so the on-share stands in. Otherwise 1.5
    // between 0 and 3 gives 0.5, and light intensities of 0 and 1.5 then give 0.75.
    const float share =
        onIntensity == offIntensity ? currentOn : InverseLerp(offIntensity, onIntensity, currentIntensity);
    linkedLight->intensity = Lerp(lightOffIntensity, lightOnIntensity, share);
    linkedLight->color = onColor;
    linkedLight->SetEnabled(linkedLight->intensity > Negligible);
}

} // namespace Vardello::Effects
