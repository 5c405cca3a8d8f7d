/*
 * Draws outlines with the stencil buffer. For each outline, Draw stamps its visible shapes and
 * their occluders without colour, then draws the shapes again, widened along their normals, where
 * the stamp is missing. Begin must precede DrawShapes, because it binds the program and sets the
 * stencil test.
 */
#include "engine/render/OutlinePass.h"

#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "engine/render/SilhouetteOutline.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

// onScreen is the direction in which the normal moves the vertex after the perspective divide.
// Multiplying by width.yx evens out the aspect ratio before normalising, and width turns it back.
// The factor clip.w cancels the divide, so the line is equally wide at any distance. The small
// constant avoids dividing by zero when width is 0.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 meshToClip;
uniform vec2 width;

void main()
{
    vec4 clip = meshToClip * vec4(position, 1.0);
    vec4 outward = meshToClip * vec4(normal, 0.0);
    vec2 onScreen = (outward.xy * clip.w - clip.xy * outward.w) * width.yx;
    clip.xy += onScreen * inversesqrt(dot(onScreen, onScreen) + 1e-20) * width * clip.w;
    gl_Position = clip;
}
)";

constexpr const char* FragmentShader = R"(
uniform vec4 color;
out vec4 pixel;

void main()
{
    pixel = color;
}
)";

/// The line's width at a blur radius of 1, as a share of the picture's height.
constexpr float BaseWidth = 1.f / 250;
constexpr float SolidIntensity = 3;

struct Shape {
    const Mesh* mesh;
    Mat4 meshToClip;
};

std::vector<Shape> ShapesInView(const std::vector<Renderer*>& renderers, const Camera& camera)
{
    const CameraView& view = camera.View();
    std::vector<Shape> shapes;
    for (Renderer* renderer : renderers)
        if (renderer->IsActiveAndEnabled() && view.frustum.Intersects(renderer->WorldBounds()))
            if (const Mesh* mesh = renderer->Silhouette())
                shapes.push_back({mesh, view.viewProjection * renderer->Object().LocalToWorld()});
    return shapes;
}

/// The width is in clip space.
void DrawShapes(Gl::Program& program, const std::vector<Shape>& shapes, Vec2 width, Color color)
{
    glUniform2f(program.Uniform("width"), width.x, width.y);
    glUniform4f(program.Uniform("color"), color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    for (const Shape& shape : shapes) {
        glUniformMatrix4fv(program.Uniform("meshToClip"), 1, GL_FALSE, &shape.meshToClip[0].x);
        shape.mesh->Draw();
    }
}

} // namespace

OutlinePass::OutlinePass() : program(VertexShader, FragmentShader) {}

void OutlinePass::Draw(const Camera& camera)
{
    int stamp = 0;
    for (const SilhouetteOutline* outline : camera.Object().FindAll<SilhouetteOutline>()) {
        const auto shapes = outline->IsEnabled() ? ShapesInView(outline->Renderers(), camera) : std::vector<Shape>();
        if (shapes.empty())
            continue;
        // Clip space is 2 units high, hence the factor. A blur radius of 1 gives 0.008, about 4
        // pixels of 1080.
        const float width = 2 * BaseWidth * outline->blurRadius;
        const Color color = outline->outlineColor;
        // Stamps start at 1 because a clear buffer holds 0, and each outline takes a new one so
        // that earlier stamps do not block it.
        Begin(++stamp);
        DrawShapes(program, shapes, {}, Colors::Clear);
        DrawShapes(program, ShapesInView(outline->Occluders(), camera), {}, Colors::Clear);
        // An intensity of 1.5 halves the alpha; 3 or more leaves it whole.
        DrawShapes(program, shapes, {width / camera.Aspect(), width},
                   color.WithAlpha(color.a * Clamp01(outline->intensity / SolidIntensity)));
    }
    glDisable(GL_STENCIL_TEST);
}

void OutlinePass::WarmUp()
{
    const Mesh speck = Shapes::Speck();
    // Stamp 0 equals a clear buffer, so the test rejects every pixel.
    Begin(0);
    DrawShapes(program, {{&speck, Mat4(1)}}, {}, Colors::Clear);
    glDisable(GL_STENCIL_TEST);
}

void OutlinePass::Begin(int stamp)
{
    program.Use();
    Gl::Apply({Gl::Blend::Premultiplied, Gl::Depth::Off, true});
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, stamp, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

} // namespace Engine
