/*
 * Drives a model's emission colour through a short flash. Bind reads the resting colours from the
 * first renderer, and all renderers then share them. Start sets the time left, which Update counts
 * down.
 */
#include "combat/units/HitFlash.h"

#include "combat/units/UnitData.h"
#include "engine/render/Renderer.h"

namespace Vardello {

void HitFlash::Bind(std::vector<Ref<Renderer>> targets, const Units::UnitDefinition* definition)
{
    renderers = std::move(targets);
    std::erase(renderers, nullptr);
    if (!renderers.empty() && renderers.front()->material) {
        baseColor = renderers.front()->material->color;
        idleEmissionColor = renderers.front()->material->emission;
    }

    const bool overridden = definition && definition->overrideFlickerColor;
    const Color wanted = overridden ? definition->flickerColorOverride : idleEmissionColor;
    // A colour that is nearly black would not be seen as a flash, so white replaces it.
    baseFlashColor = std::max({wanted.r, wanted.g, wanted.b}) > 0.001f ? wanted : Colors::White;
}

void HitFlash::Update(float deltaTime)
{
    if (remaining <= 0)
        return;
    remaining -= deltaTime;
    Show(MaterialProperty::EmissionColor,
         remaining > 0 ? baseFlashColor.Shaded(Clamp01(remaining / duration)) : idleEmissionColor);
}

// Starts from the resting colour, so repeated tints do not add up and an amount of 0 undoes them.
void HitFlash::Tint(Color color, float amount)
{
    Show(MaterialProperty::BaseColor, Lerp(baseColor, color, amount));
}

void HitFlash::Stop()
{
    remaining = 0;
    Show(MaterialProperty::EmissionColor, idleEmissionColor);
}

void HitFlash::Show(const char* property, Color value)
{
    for (Renderer* renderer : renderers)
        if (renderer)
            renderer->overrides.SetColor(property, value);
}

} // namespace Vardello
