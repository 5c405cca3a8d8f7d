/*
 * Draws the world once a frame, camera by camera. Making the global painter registers DrawFrame
 * with the DrawWorld phase; for each camera, Draw gathers the renderers in view into a list,
 * clears the camera's target, draws the list with its lights and then adds the outlines. While the
 * screen is covered, cameras without a target are skipped, but those that draw to a texture carry
 * on.
 */
#include "engine/render/WorldPainter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

/// Apart from the painter, which a run without a camera never makes.
struct ScreenCover {
    bool isWhole = false;
};

bool IsShownBy(const Camera& camera, const Component& component)
{
    return Layers::Contains(camera.cullingMask, component.Object().Layer());
}

void BindScreen()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
}

void BindAndClear(const Camera& camera)
{
    if (camera.target) {
        camera.target->BindAsTarget();
        glViewport(0, 0, camera.PixelSize().x, camera.PixelSize().y);
    } else {
        BindScreen();
    }
    const Color background = camera.background.value_or(Colors::Clear);
    // Clearing obeys the write masks that earlier drawing may have left, so the default state is
    // applied first.
    Gl::Apply({});
    glClearColor(background.r, background.g, background.b, background.a);
    // Without a background the colours stay, so this camera draws over what is already there, with
    // fresh depth and stencil.
    glClear((camera.background ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Lighting LightingFor(const Camera& camera)
{
    Lighting lighting = camera.lighting.value_or(SceneLighting());
    // A plan view is taken from any height, and shows no haze for it.
    if (camera.orthographic)
        lighting.fogEnd = lighting.fogStart;
    return lighting;
}

std::vector<MeshPass::Light> LightsInView(const Camera& camera)
{
    const CameraView& view = camera.View();
    std::vector<MeshPass::Light> lights;
    for (const PointLight* light : Roster<PointLight>::Members()) {
        const Vec3 position = light->Object().Position();
        // The light is tested as a box that reaches its range to each side, so one standing out of
        // view still counts if its light may reach in.
        if (light->intensity > 0 && IsShownBy(camera, *light) &&
            view.frustum.Intersects({position, Vec3(light->range)}))
            lights.push_back({position, light->range, light->color * light->intensity});
    }
    std::ranges::stable_sort(lights, {}, [&](const auto& light) { return SqrLength(light.position - view.position); });
    // The nearest lights come first, so the cut drops the farthest. The minimum matters because
    // resize would otherwise pad a short list with empty lights.
    lights.resize(std::min<std::size_t>(lights.size(), PointLight::MaxInView));
    return lights;
}

} // namespace

void WorldPainter::Install()
{
    Global<WorldPainter>();
}

DrawStatistics WorldPainter::Statistics()
{
    return Global<WorldPainter>().statistics;
}

void WorldPainter::SetScreenCovered(bool covered)
{
    Global<ScreenCover>().isWhole = covered;
}

WorldPainter::WorldPainter()
{
    AddFrameSystem(FramePhase::DrawWorld, [this] { DrawFrame(); });
}

void WorldPainter::DrawFrame()
{
    // This runs however the function ends, even by an exception, so whatever draws next finds the
    // screen bound and the default state.
    const ScopeExit leaveTidy([] {
        BindScreen();
        Gl::Apply({});
    });
    WarmUp();
    // Starts the sums that each camera adds to, so a reader earlier in the frame still gets the
    // previous frame's figures.
    statistics = {};
    for (const Camera* camera : Camera::All())
        if (camera->target || !Global<ScreenCover>().isWhole)
            Draw(*camera);
}

void WorldPainter::WarmUp()
{
    // The first frame seldom draws with a texture, to a texture or an outline, so those wait for later frames, one
    // each, and the game shows sooner.
    if (warmUps == WarmUpFrames)
        return;
    // The counter moves on before the work, so each step is tried once, and a step that throws is
    // not repeated.
    switch (warmUps++) {
    case 0:
        meshes.WarmUp(MeshPass::Shading::Plain);
        break;
    case 1:
        meshes.WarmUp(MeshPass::Shading::Textured);
        break;
    case 2: {
        // A texture may order its channels unlike the screen, which to a software renderer makes other shaders.
        const std::shared_ptr<Texture> target = Texture::RenderTarget({1, 1});
        target->BindAsTarget();
        meshes.WarmUp(MeshPass::Shading::Plain);
        meshes.WarmUp(MeshPass::Shading::Textured);
        BindScreen();
        break;
    }
    default:
        outlines.WarmUp();
        break;
    }
}

void WorldPainter::Draw(const Camera& camera)
{
    const CameraView& view = camera.View();
    DrawList list(view);
    // The test trusts WorldBounds: a renderer whose box is too small vanishes while part of it
    // should still show, as a skinned mesh does when a pose reaches beyond its boundsMargin.
    for (Renderer* renderer : Roster<Renderer>::Members())
        if (renderer->material && IsShownBy(camera, *renderer) && view.frustum.Intersects(renderer->WorldBounds()))
            renderer->Submit(list);
    if (&camera == Camera::Main())
        DebugLines::Submit(list);
    statistics.draws += list.DrawCount();
    statistics.triangles += list.TriangleCount();

    BindAndClear(camera);
    meshes.Draw(list, LightingFor(camera), LightsInView(camera), !camera.target);
    // Outlines come last because they lie over the finished picture.
    outlines.Draw(camera);
}

} // namespace Engine
