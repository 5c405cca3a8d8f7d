/*
 * Makes materials and lays one renderer's named values over them. The factories set just the
 * fields that differ from the struct's defaults, and the two default materials are kept under
 * fixed resource names. Overrides form a short list searched by name, which AppliedTo reads once
 * for each field that can be replaced.
 */
#include "engine/render/Material.h"

#include "engine/scene/Resources.h"

namespace Engine {

namespace {

std::shared_ptr<Material> Blended(BlendMode blend, Color color, std::shared_ptr<Texture> texture)
{
    return std::make_shared<Material>(
        Material{.color = color, .texture = std::move(texture), .blend = blend, .lit = false, .doubleSided = true});
}

} // namespace

std::shared_ptr<Material> Materials::Lit(Color color)
{
    return std::make_shared<Material>(Material{.color = color});
}

std::shared_ptr<Material> Materials::Unlit(Color color)
{
    return std::make_shared<Material>(Material{.color = color, .lit = false});
}

std::shared_ptr<Material> Materials::UnlitTextured(std::shared_ptr<Texture> texture, Color color)
{
    return std::make_shared<Material>(Material{.color = color, .texture = std::move(texture), .lit = false});
}

std::shared_ptr<Material> Materials::Emissive(Color color, float intensity)
{
    // The alpha is set to 1 after the multiplication, so neither the intensity nor the colour's
    // own alpha shows in it.
    return std::make_shared<Material>(Material{.color = color, .emission = (color * intensity).WithAlpha(1)});
}

std::shared_ptr<Material> Materials::Transparent(Color color, std::shared_ptr<Texture> texture)
{
    return Blended(BlendMode::Transparent, color, std::move(texture));
}

std::shared_ptr<Material> Materials::Additive(Color color, std::shared_ptr<Texture> texture)
{
    return Blended(BlendMode::Additive, color, std::move(texture));
}

std::shared_ptr<const Material> Materials::DefaultLit()
{
    // Comes back as const because its users share it: a change would show on all of them.
    return Resources::FindOrMake<Material>("Engine/Lit", [] { return Lit(); });
}

std::shared_ptr<const Material> Materials::DefaultTransparent()
{
    return Resources::FindOrMake<Material>("Engine/Transparent", [] { return Transparent(); });
}

void MaterialOverrides::SetColor(std::string_view name, Color value)
{
    for (auto& [known, stored] : values)
        if (known == name) {
            // Replacing in place keeps one entry for a name, so the first match in FindColor is
            // the only one.
            stored = value;
            return;
        }
    values.emplace_back(name, value);
}

void MaterialOverrides::SetFloat(std::string_view name, float value)
{
    // Numbers and colours share one list of names. Setting a number under a name that held a
    // colour replaces the whole colour.
    SetColor(name, {.r = value});
}

std::optional<Color> MaterialOverrides::FindColor(std::string_view name) const
{
    for (const auto& [known, stored] : values)
        if (known == name)
            return stored;
    return std::nullopt;
}

std::optional<float> MaterialOverrides::FindFloat(std::string_view name) const
{
    // Reads the red that SetFloat wrote. A name set as a colour therefore gives its red here.
    const std::optional<Color> stored = FindColor(name);
    return stored ? std::optional(stored->r) : std::nullopt;
}

Material MaterialOverrides::AppliedTo(Material material) const
{
    // The material came by value, so the shared original stays as it was. A field without an
    // override keeps its own value, and texture, blend mode and lit cannot be overridden.
    material.color = FindColor(MaterialProperty::BaseColor).value_or(material.color);
    material.emission = FindColor(MaterialProperty::EmissionColor).value_or(material.emission);
    material.rimColor = FindColor(MaterialProperty::RimColor).value_or(material.rimColor);
    material.glowColor = FindColor(MaterialProperty::GlowColor).value_or(material.glowColor);
    material.glowIntensity = FindFloat(MaterialProperty::GlowIntensity).value_or(material.glowIntensity);
    material.glowOn = FindFloat(MaterialProperty::GlowOn).value_or(material.glowOn);
    return material;
}

} // namespace Engine
