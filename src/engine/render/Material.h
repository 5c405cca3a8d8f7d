#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

enum class BlendMode { Opaque, Transparent, Additive };

/// How a surface is drawn. Renderers share one; what differs between them goes in their overrides.
struct Material {
    /// Multiplies the vertex colours and the texture.
    Color color;
    /// Added after lighting: a hit flash.
    Color emission = Colors::Black;
    /// Added after lighting too, strongest towards the outline: a flash that keeps the shape readable.
    Color rimColor = Colors::Black;
    /// What glowing vertices shine with: a tint, a brightness, and from 0 to 1 how far they are switched on.
    Color glowColor;
    float glowIntensity = 1;
    float glowOn = 1;
    std::shared_ptr<Texture> texture;
    /// How many times the texture repeats across the surface; above 1 it needs a texture that wraps.
    Vec2 textureScale{1};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool doubleSided = false;
    /// Shows through whatever stands in front; for blended materials.
    bool alwaysOnTop = false;

    bool operator==(const Material&) const = default;
};

/// Each call makes a new material, which the caller may change further.
namespace Materials {
std::shared_ptr<Material> Lit(Color color = {});
std::shared_ptr<Material> Unlit(Color color = {});
/// Unlit, showing the texture in the colour: a checkered floor.
std::shared_ptr<Material> UnlitTextured(std::shared_ptr<Texture> texture, Color color = {});
/// Lit, and shining by itself as well with the colour times the intensity: a glowing orb.
std::shared_ptr<Material> Emissive(Color color, float intensity = 1);
/// Both are unlit and double-sided.
std::shared_ptr<Material> Transparent(Color color = {}, std::shared_ptr<Texture> texture = nullptr);
std::shared_ptr<Material> Additive(Color color = {}, std::shared_ptr<Texture> texture = nullptr);

/// The shared white materials that renderers start with.
std::shared_ptr<const Material> DefaultLit();
std::shared_ptr<const Material> DefaultTransparent();
} // namespace Materials

/// The names under which overrides replace a material's fields.
namespace MaterialProperty {
inline constexpr const char* BaseColor = "_BaseColor";
inline constexpr const char* EmissionColor = "_EmissionColor";
inline constexpr const char* RimColor = "_RimColor";
inline constexpr const char* GlowColor = "_GlowColor";
inline constexpr const char* GlowIntensity = "_Intensity";
inline constexpr const char* GlowOn = "_On";
} // namespace MaterialProperty

/// One renderer's own values, by name. A name that no material has is kept, and changes nothing.
class MaterialOverrides {
public:
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    void Clear() { values.clear(); }
    bool IsEmpty() const { return values.empty(); }

    /// The material with these values in place of its own.
    Material AppliedTo(Material material) const;

private:
    /// A number is kept as the red of a colour.
    std::vector<std::pair<std::string, Color>> values;
};

} // namespace Engine
