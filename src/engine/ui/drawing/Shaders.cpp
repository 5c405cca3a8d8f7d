#include "engine/ui/drawing/Shaders.h"

namespace Engine::UiShaders {

namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 edgeColorIn;
layout(location = 4) in vec4 shapeIn;
layout(location = 5) in vec4 modeIn;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vEdgeColor, vShape, vMode;
void main() {
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, 0.0, position.z);
    vUv = uvIn;
    vColor = vec4(colorIn.rgb * colorIn.a, colorIn.a);
    vEdgeColor = vec4(edgeColorIn.rgb * edgeColorIn.a, edgeColorIn.a);
    vShape = shapeIn;
    vMode = modeIn;
}
)";

constexpr const char* Common = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vEdgeColor, vShape, vMode;
out vec4 fragment;
uniform vec4 maskBox;
uniform float maskRadius;

// How deep a point lies in a rounded box whose corners' centres are at +-core.
float DepthInBox(vec2 point, vec2 core, float radius) {
    vec2 beyond = abs(point) - core;
    return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}
float MaskCover() {
    return clamp(DepthInBox(gl_FragCoord.xy - maskBox.xy, maskBox.zw, maskRadius) + 0.5, 0.0, 1.0);
}
)";

// vMode is (picture, glyph, straight alpha, greyed). PaintBox below computes a box's colour as this does. Depths are in
// widths of the soft edge. A box's vShape is its core, radius and outline; a glyph's is the factor and the offset that
// turn its field into a depth.
constexpr const char* GeneralSource = R"(
uniform sampler2D image;
vec4 Paint() {
    vec4 texel = texture(image, vUv);
    float depth = vMode.y > 0.5 ? texel.a * vShape.x + vShape.y : DepthInBox(vUv, vShape.xy, vShape.z);
    float cover = smoothstep(-0.6, 0.6, depth);
    vec4 shape = mix(vEdgeColor, vColor, clamp(depth - vShape.w + 0.5, 0.0, 1.0)) * cover;

    texel.rgb *= mix(1.0, texel.a, vMode.z);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), vMode.w);
    return vMode.x > 0.5 ? texel * vColor : shape;
}
)";

Gl::Program Make(std::string_view functions, std::string_view result)
{
    return {VertexSource,
            Common + std::string(functions) + "\nvoid main() { fragment = " + std::string(result) + "; }"};
}

} // namespace

Gl::Program Plain()
{
    return Make("", "vColor");
}

Gl::Program General(bool roundMask)
{
    return Make(GeneralSource, roundMask ? "Paint() * MaskCover()" : "Paint()");
}

Gl::Program Material(std::string_view source)
{
    return Make(std::string(source) + "\nvec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }",
                "Premultiplied(Shade(vUv)) * vColor * MaskCover()");
}

std::uint32_t VertexColor(Color color, const Brush& brush, Color tint, bool greyed)
{
    color = brush.keepsColor ? color.WithAlpha(color.a * tint.a) : color * tint;
    if (greyed && brush.kind != Brush::Kind::Icon) {
        const float light = color.r * 0.3f + color.g * 0.55f + color.b * 0.15f;
        color = {light * 0.86f, light * 0.89f, light, color.a};
    }
    return color.Packed();
}

BoxShape ShapeOfBox(const Brush& brush, float pixelsPerUnit)
{
    // The program counts in widths of the edge, which is one pixel or the softness, and is centred on the radius.
    const float scale = 1 / std::max(1 / pixelsPerUnit, brush.softness / 1.2f);
    return {{(brush.halfSize - brush.radius) * scale, (brush.radius - brush.softness / 2) * scale,
             brush.outline > 0 ? brush.outline * scale : NoOutline},
            scale};
}

Vec4 PaintBox(Vec2 uv, const Vec4& shape, const Vec4& color, const Vec4& edgeColor)
{
    const Vec2 beyond = glm::abs(uv) - Vec2(shape);
    const float depth = shape.z - Length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
    const float cover = glm::smoothstep(-SoftEdge, SoftEdge, depth);
    return glm::mix(edgeColor, color, Clamp01(depth - shape.w + 0.5f)) * cover;
}

} // namespace Engine::UiShaders
