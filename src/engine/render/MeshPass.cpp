/*
 * Draws a sorted list of meshes with two builds of one shader, one with a texture and one without.
 * The vertex stage works out sun, sky, point lights, rim, glow and fog, and the fragment stage
 * only passes that colour on or multiplies it by a texture. For each item, Draw picks the program,
 * sends the scene if the program has changed, then sets state, transform, material and lights
 * before the mesh is drawn. Uniforms go to the program in use, so Use has to come before the Set
 * functions.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {

namespace {

// The colour leaves premultiplied, so that transparent and additive surfaces share one blend setting: an additive one
// simply covers nothing.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;

uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunColor, skyColor, groundColor, rimColor, fogColor;
uniform vec2 fogRange; // start, 1 / depth

uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 baseColor;
uniform vec4 glowColor; // alpha: how far it is on
uniform vec3 emission;
uniform vec3 rim;
uniform vec3 surface; // lit, opaque, covers what is behind
uniform vec2 textureScale;
uniform int lightCount;
uniform vec4 lightPlaces[MAX_LIGHTS]; // position, 1 / range squared
uniform vec4 lightColors[MAX_LIGHTS];

out vec4 shade;
#ifdef TEXTURED
out vec2 texel;
#endif

vec3 LightAt(vec3 world, vec3 n, vec3 toEye)
{
    vec3 light = mix(groundColor, skyColor, n.y * 0.5 + 0.5) + sunColor * max(dot(n, toSun), 0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - world;
        float squared = dot(toLight, toLight) + 1e-4;
        float falloff = max(1.0 - squared * lightPlaces[i].w, 0.0);
        float facing = max(dot(n, toLight) * inversesqrt(squared) * 0.6 + 0.4, 0.0);
        light += lightColors[i].rgb * (falloff * falloff * facing);
    }
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    return light + rimColor * (edge * edge * (1.0 - n.y * n.y));
}

void main()
{
    vec3 world = (model * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 n = normalMatrix * normal;
    n *= inversesqrt(dot(n, n) + 1e-12);
    float eyeDistance = length(eye - world) + 1e-6;
    vec3 toEye = (eye - world) / eyeDistance;
    vec3 light = mix(vec3(1.0), LightAt(world, n, toEye), surface.x);

    vec4 albedo = color * baseColor;
    float edge = 1.0 - abs(dot(n, toEye));
    vec3 rgb = albedo.rgb * mix(light, glowColor.rgb, glow * glowColor.a) + emission + rim * (0.35 + 0.65 * edge * edge);
    rgb = mix(min(rgb, 1.0), fogColor * surface.z, clamp((eyeDistance - fogRange.x) * fogRange.y, 0.0, 1.0));
    float alpha = clamp(albedo.a, surface.y, 1.0);
    shade = vec4(rgb * alpha, alpha * surface.z);
#ifdef TEXTURED
    texel = uv * textureScale;
#endif
}
)";

// The texture's colour is multiplied by its own alpha here because shade is already premultiplied.
// An additive surface arrives with an alpha of 0 and keeps it, so it still covers nothing.
constexpr const char* FragmentShader = R"(
in vec4 shade;
out vec4 pixel;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif

void main()
{
#ifdef TEXTURED
    vec4 sampled = texture(picture, texel);
    pixel = shade * vec4(sampled.rgb * sampled.a, sampled.a);
#else
    pixel = shade;
#endif
}
)";

/// Point lights add to a scene that is already bright, so an intensity of 1 counts for less than the sun.
constexpr float PointLightScale = 0.45f;

Gl::Program MakeProgram(std::string_view defines)
{
    // Both stages get the same header, so TEXTURED switches texel on in both or in neither. The
    // array size comes from PointLight::MaxInView, which also sizes the arrays in SetLights.
    const std::string header = fmt::format("#define MAX_LIGHTS {}\n{}\n", PointLight::MaxInView, defines);
    return {header + VertexShader, header + FragmentShader};
}

void SetRgb(int location, Color color)
{
    glUniform3f(location, color.r, color.g, color.b);
}

void SetScene(Gl::Program& program, const CameraView& view, const Lighting& lighting)
{
    // sunDirection is the way the light travels, while the shader takes the dot product with a
    // vector towards the sun.
    const Vec3 toSun = -Normalized(lighting.sunDirection);
    const float fogDepth = lighting.fogEnd - lighting.fogStart;
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &view.viewProjection[0].x);
    glUniform3fv(program.Uniform("eye"), 1, &view.position.x);
    glUniform3fv(program.Uniform("toSun"), 1, &toSun.x);
    SetRgb(program.Uniform("sunColor"), lighting.sunColor);
    SetRgb(program.Uniform("skyColor"), lighting.skyColor);
    SetRgb(program.Uniform("groundColor"), lighting.groundColor);
    SetRgb(program.Uniform("rimColor"), lighting.rimColor);
    SetRgb(program.Uniform("fogColor"), lighting.fogColor);
    // The shader multiplies by the reciprocal of the fog's depth. With a start of 20 and an end of
    // 60 that is 1/40, so a vertex 30 away is a quarter fogged. If the end is not beyond the
    // start, the factor is 0 and there is no fog at all.
    glUniform2f(program.Uniform("fogRange"), lighting.fogStart, fogDepth > 0 ? 1 / fogDepth : 0);
}

void SetLights(Gl::Program& program, const Bounds& bounds, std::span<const MeshPass::Light> lights)
{
    std::array<Vec4, PointLight::MaxInView> places;
    std::array<Color, PointLight::MaxInView> colors;
    int count = 0;
    for (const MeshPass::Light& light : lights) {
        // Clamping the light's position to the box gives the box's nearest point, so a light that
        // cannot reach the mesh costs its vertices nothing. A light with a range of 0 is also
        // skipped here, which keeps the division below from dividing by zero.
        if (Distance(light.position, glm::clamp(light.position, bounds.Min(), bounds.Max())) >= light.range)
            continue;
        // at() throws once more than PointLight::MaxInView lights reach the mesh. It runs before
        // the unchecked write to colors, so it guards both arrays.
        places.at(count) = {light.position, 1 / (light.range * light.range)};
        colors[count++] = light.color * PointLightScale;
    }
    glUniform1i(program.Uniform("lightCount"), count);
    // Only the first count entries are sent. Later ones keep values from earlier draws, which the
    // shader's loop never reads because it stops at lightCount.
    glUniform4fv(program.Uniform("lightPlaces"), count, &places[0].x);
    glUniform4fv(program.Uniform("lightColors"), count, &colors[0].r);
}

void SetMaterial(Gl::Program& program, const Material& material)
{
    // There is no bloom to take up a strong glow, so beyond 1 it brightens slowly and keeps its hue.
    const float brightness = std::min(material.glowIntensity, 1 + (material.glowIntensity - 1) * 0.15f);
    // An intensity of 3 gives a brightness of 1.3, while 0.5 stays 0.5 because the minimum picks
    // the plain value below 1. The alpha carries glowOn, which the shader multiplies by each
    // vertex's glow to mix between lit and glowing colour.
    const Color glow = material.glowColor.Shaded(brightness).WithAlpha(Clamp01(material.glowOn));
    glUniform4fv(program.Uniform("baseColor"), 1, &material.color.r);
    glUniform4fv(program.Uniform("glowColor"), 1, &glow.r);
    SetRgb(program.Uniform("emission"), material.emission);
    SetRgb(program.Uniform("rim"), material.rimColor);
    // The flags become 0 or 1. Opaque sets the second, which lifts the alpha to 1 whatever the
    // colour says. Additive clears the third, so its fog fades to black instead of to the fog
    // colour and its final alpha is 0.
    glUniform3f(program.Uniform("surface"), material.lit, material.blend == BlendMode::Opaque,
                material.blend != BlendMode::Additive);
    // Draw chooses the textured program by this same test, so textureScale is set only where the
    // shader declares it.
    if (material.texture) {
        glUniform2fv(program.Uniform("textureScale"), 1, &material.textureScale.x);
        material.texture->Bind();
    }
}

void SetTransform(Gl::Program& program, const Mat4& transform)
{
    // Worked out once per mesh here and not per vertex. The shader normalises the result, so only
    // the direction of the transformed normal matters.
    const glm::mat3 normalMatrix = NormalMatrix(transform);
    glUniformMatrix4fv(program.Uniform("model"), 1, GL_FALSE, &transform[0].x);
    glUniformMatrix3fv(program.Uniform("normalMatrix"), 1, GL_FALSE, &normalMatrix[0].x);
}

/// Of the opaque meshes, which come first in the sorted list.
std::size_t OpaqueTriangles(std::span<const DrawList::Item* const> items)
{
    // Items with a custom callback may have no mesh, hence the null test.
    std::size_t count = 0;
    for (const DrawList::Item* item : items)
        if (item->mesh && item->material.blend == BlendMode::Opaque)
            count += item->mesh->TriangleCount();
    return count;
}

Gl::State StateOf(const DrawList::Item& item)
{
    const Material& material = item.material;
    // A mirroring transform reverses the winding of the triangles, so culling would remove the
    // faces that should be seen. Such items are drawn with both sides.
    const bool cull = !material.doubleSided && !Mirrors(item.transform);
    if (material.blend == BlendMode::Opaque)
        return {Gl::Blend::Off, Gl::Depth::TestAndWrite, cull};
    // Blended surfaces do not write depth, so they rely on the order of the sorted list to overlap
    // correctly. alwaysOnTop has an effect only here, since opaque materials have already
    // returned.
    return {Gl::Blend::Premultiplied, material.alwaysOnTop ? Gl::Depth::Off : Gl::Depth::Test, cull};
}

/// What the first frame draws untextured, nearly always.
std::array<std::shared_ptr<Material>, 2> PlainMaterials()
{
    return {Materials::Lit(), Materials::Transparent()};
}

} // namespace

MeshPass::MeshPass() : plain(MakeProgram("")), textured(MakeProgram("#define TEXTURED")) {}

// An item without a custom callback must have a mesh, as it is used below without a test.
void MeshPass::Draw(const DrawList& list, const Lighting& lighting, std::span<const Light> lights, bool flushMidway)
{
    const std::vector<const DrawList::Item*> sorted = list.Sorted();
    // A software renderer fills pixels on its own threads only once its commands are flushed, and until then this
    // thread alone transforms and bins every triangle. A flush halfway through the opaque meshes has those filled while
    // the rest of the world and the HUD are sent. More flushes among the meshes gain nothing, since each waits for the
    // one before.
    const std::size_t flushAfter = flushMidway ? OpaqueTriangles(sorted) / 2 : 0;
    // With 1000 opaque triangles flushAfter is 500. Meshes of 300 each bring sent to 300 and then
    // 600, which flushes once; after that sent is no longer below the limit. Without flushMidway
    // the limit is 0 and nothing is flushed.
    std::size_t sent = 0;
    Gl::Program* current = nullptr;
    for (const DrawList::Item* item : sorted) {
        if (item->custom) {
            item->custom();
            // The callback may have bound a program of its own, so the next mesh must bind and
            // fill its program again.
            current = nullptr;
            continue;
        }
        Gl::Program& program = item->material.texture ? textured : plain;
        // The exchange records the new program and returns the previous one, so a run of meshes
        // that share a program sends the scene once.
        if (std::exchange(current, &program) != &program) {
            program.Use();
            SetScene(program, list.View(), lighting);
        }
        Gl::Apply(StateOf(*item));
        SetTransform(program, item->transform);
        SetMaterial(program, item->material);
        // An unlit material gets no lights, which spares the shader its loop; surface.x of 0 would
        // discard their light anyway.
        SetLights(program, item->worldBounds, item->material.lit ? lights : std::span<const Light>());
        item->mesh->Draw();
        if (sent < flushAfter && (sent += item->mesh->TriangleCount()) >= flushAfter)
            glFlush();
    }
}

std::vector<Gl::Rehearsal> MeshPass::PlainRehearsals()
{
    // Each rehearsal owns a newly made program, and its state comes from StateOf, so it matches
    // what Draw would apply for that material.
    std::vector<Gl::Rehearsal> rehearsals;
    for (const std::shared_ptr<Material>& material : PlainMaterials())
        rehearsals.push_back({MakeProgram(""), MeshVertexLayout, sizeof(Vertex), StateOf({.material = *material})});
    return rehearsals;
}

// Goes through Draw itself, so programs and states are the ones that real frames use.
void MeshPass::WarmUp(Shading shading)
{
    const Mesh speck = Shapes::Speck();
    const CameraView view;
    DrawList list(view);
    if (shading == Shading::Plain) {
        for (const std::shared_ptr<Material>& material : PlainMaterials())
            list.Add(speck, Mat4(1), *material, 0);
    } else {
        // The textured program is warmed in two states, since alwaysOnTop turns the depth test
        // off.
        list.Add(speck, Mat4(1), *Materials::Transparent({}, Textures::Glow()), 0);
        const std::shared_ptr<Material> flash = Materials::Transparent({}, Textures::Glow());
        flash->alwaysOnTop = true;
        list.Add(speck, Mat4(1), *flash, 0);
    }
    Draw(list, {}, {});
}

} // namespace Engine
