/*
 * Turns the canvases into batches before each frame is drawn, and draws them in the overlay phase.
 * Prepare gathers by walking each canvas's objects, parents before children, handing down a copy
 * of the transform, opacity, greying and clip, so that siblings do not affect each other. The
 * batcher and its atlas are shared by all passes, and a pass is repeated when the atlas was
 * cleared or grew under it. Painting ahead comes after the drawing has been issued.
 */
#include "engine/ui/drawing/Overlay.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <GLES3/gl3.h>
#include <ranges>

namespace Engine {

namespace {

/// What an object passes down to those below it.
struct Inherited {
    Mat4 worldToScreen{1};
    float alpha = 1;
    bool greyed = false;
    ClipArea clip{{0, 0, static_cast<float>(Screen::Size().x), static_cast<float>(Screen::Size().y)}};
};

void ApplyGroup(const SceneObject& object, Inherited& state)
{
    const auto* group = object.Find<CanvasGroup>();
    if (!group || !group->IsEnabled())
        return;
    state.alpha *= group->Alpha();
    state.greyed |= group->greyed;
    if (const auto* rect = group->drawScale != 1 ? object.Find<RectTransform>() : nullptr) {
        const Vec3 middle = rect->WorldCenter();
        // Scales about the rectangle's centre, which stays put: at x 200 and scale 0.9, 200 * 0.1
        // + 200 * 0.9 = 200. Multiplied on the right, it acts before the scales of the groups
        // above.
        state.worldToScreen *= ComposeMatrix(middle * (1 - group->drawScale), {}, Vec3(group->drawScale));
    }
}

void ApplyMask(const Mask& mask, Inherited& state)
{
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (Vec3 corner : mask.Rt().WorldCorners()) {
        const Vec4 projected = state.worldToScreen * Vec4(corner, 1);
        min = glm::min(min, Vec2(projected) / projected.w);
        max = glm::max(max, Vec2(projected) / projected.w);
    }
    ClipArea& clip = state.clip;
    // Nested masks intersect. Masks that do not meet give a negative size, at which GatherTree
    // skips the children.
    clip.bounds = Rect::FromMinMax(glm::max(min, clip.bounds.Min()), glm::min(max, clip.bounds.Max()));
    if (const Vec2 size = mask.Rt().Size(); mask.radius > 0 && size.x > 0) {
        // The rounding follows the mask's whole box, not the intersection, so its corners stay in
        // place when an outer mask cuts it. The innermost round mask replaces an outer one's
        // rounding.
        clip.roundBox = Rect::FromMinMax(min, max);
        // A radius of 80 on a mask of 200 by 100 is limited to 50, and becomes 100 pixels if the
        // mask is 400 pixels wide on screen.
        clip.radius = std::min({mask.radius, size.x / 2, size.y / 2}) * clip.roundBox.width / size.x;
    }
}

void GatherTree(const SceneObject& object, Inherited state, Batcher& batcher)
{
    ApplyGroup(object, state);
    if (state.alpha <= 0)
        return;
    if (auto* graphic = object.Find<Graphic>(); graphic && graphic->IsEnabled() && graphic->Alpha() > 0)
        batcher.Add(graphic->Mesh(), {.toScreen = state.worldToScreen * object.LocalToWorld(),
                                      .tint = graphic->GetColor().WithAlpha(graphic->Alpha() * state.alpha),
                                      .greyed = state.greyed,
                                      .clip = state.clip,
                                      .texture = graphic->MeshTexture(),
                                      .material = graphic->MeshMaterial()});
    if (object.Children().empty())
        return;
    // Applied after the object's own graphic was added, so a mask clips what is below it but not
    // itself.
    if (const auto* mask = object.Find<Mask>(); mask && mask->IsEnabled())
        ApplyMask(*mask, state);
    if (state.clip.bounds.width <= 0 || state.clip.bounds.height <= 0)
        return;
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf() && !CanvasStack::IsApart(*child))
            GatherTree(*child, state, batcher);
}

/// A layer begins clear of the masks above it, but not of the groups.
Inherited StateAbove(const Canvas& layer)
{
    Inherited state;
    if (const Camera* camera = layer.ViewCamera()) {
        // Maps -1 to 1 onto the screen: at a width of 1920, 960 - 960 = 0 and 960 + 960 = 1920.
        const Vec3 half(Vec2(Screen::Size()) / 2.f, 1);
        state.worldToScreen = ComposeMatrix(half, {}, half) * camera->View().viewProjection;
    }
    std::vector<const SceneObject*> above;
    // Starts at the parent, since GatherTree applies the layer's own group, which would otherwise
    // count twice.
    for (const SceneObject* object = layer.Object().Parent(); object; object = object->Parent())
        above.push_back(object);
    for (const SceneObject* object : above | std::views::reverse)
        ApplyGroup(*object, state);
    return state;
}

} // namespace

Overlay::Overlay()
{
    AddFrameSystem(FramePhase::BeforeDraw, [this] { Prepare(); });
    AddFrameSystem(FramePhase::DrawOverlay, [this] {
        batcher.Draw();
        // The driver fills the frame while the atlas grows or paints; what it paints is stored at the start of the next
        // one. Frames that painted nothing take the growth's steps, which would make a window's first frame a hitch.
        if (batcher.atlas.WillGrowAhead()) {
            glFlush();
            batcher.atlas.GrowAhead();
        } else if (batcher.WillPaintAhead()) {
            glFlush();
            batcher.PaintAhead();
        }
    });
}

void Overlay::Prepare()
{
    batcher.BeginFrame();
    int atlasHeight = batcher.atlas.Height();
    Gather();
    // Clearing drops the places that the first pass handed out, so everything is gathered anew,
    // and growth is measured from the new height.
    if (batcher.atlas.IsFull()) {
        batcher.ClearAtlas();
        atlasHeight = batcher.atlas.Height();
        Gather();
    }
    // What was gathered before the atlas grew points at the wrong rows; a second pass finds it all painted.
    if (batcher.atlas.Height() != atlasHeight)
        Gather();
    WorldPainter::SetScreenCovered(batcher.CoversScreen());
}

void Overlay::Gather()
{
    batcher.Begin();
    for (const Canvas* layer : Global<CanvasStack>().Layers())
        GatherTree(layer->Object(), StateAbove(*layer), batcher);
    // Raised in every pass, up to three times a frame, so its handlers should add the same things
    // each time.
    OnTop.Raise(batcher);
}

} // namespace Engine
