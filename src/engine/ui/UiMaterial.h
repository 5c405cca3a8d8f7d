#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

class Texture;

/// A shader of its own for a raw image, with the values of its uniforms. A copy has values of its own.
class UiMaterial {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;

    /// GLSL ES 3.0 that declares its uniforms and defines `vec4 Shade(vec2 uv)`, a colour with straight alpha.
    /// The image's colour and masks are applied to the result.
    explicit UiMaterial(std::string source) : source(std::move(source)) {}

    void SetFloat(const std::string& name, float value) { values[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { values[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { values[name] = std::move(value); }

    const std::string& Source() const { return source; }
    const std::map<std::string, Value>& Values() const { return values; }

private:
    std::string source;
    std::map<std::string, Value> values;
};

} // namespace Engine
