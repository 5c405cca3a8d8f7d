/*
 * Holds the list that canvases join and leave as they are enabled and disabled, and ranks its
 * roots and overriding canvases from bottom to top. In the input phase it refits the canvases if
 * the screen size has changed, and only then routes the pointers, so that touches meet the current
 * layout.
 */
#include "engine/ui/CanvasStack.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/drawing/Overlay.h"

#include <algorithm>
#include <utility>

namespace Engine {

CanvasStack::CanvasStack()
{
    AddFrameSystem(FramePhase::Input, [this] {
        FitToScreen();
        Global<PointerRouter>().RouteInput();
    });
    Global<Overlay>();
}

void CanvasStack::Add(Canvas& canvas)
{
    canvases.emplace_back(canvas);
}

void CanvasStack::Remove(const Canvas& canvas)
{
    std::erase_if(canvases, [&](const Ref<Canvas>& listed) { return !listed || listed == &canvas; });
}

std::vector<Canvas*> CanvasStack::Layers() const
{
    // World canvases come first, and those of one order from far to near.
    using Rank = std::tuple<bool, int, float>;
    std::vector<std::pair<Rank, Canvas*>> ranked;
    for (Canvas* canvas : canvases) {
        const Canvas* root = Canvas::RootOf(canvas->Object());
        if (root != canvas && !canvas->overrideSorting)
            continue;
        const Camera* camera = root->ViewCamera();
        if (root->mode == CanvasMode::Screen)
            ranked.push_back({{true, canvas->sortingOrder, 0}, canvas});
        else if (camera && Layers::Contains(camera->cullingMask, canvas->Object().Layer()))
            if (const float depth = camera->WorldToViewportPoint(root->Object().Position()).z; depth > 0)
                ranked.push_back({{false, canvas->sortingOrder, -depth}, canvas});
    }
    // Must be stable: canvases of equal rank keep their order in the list, so the one enabled last
    // ends on top.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Canvas*>::first);

    std::vector<Canvas*> layers;
    for (const auto& entry : ranked)
        layers.push_back(entry.second);
    return layers;
}

bool CanvasStack::IsApart(const SceneObject& object)
{
    const Canvas* canvas = object.Find<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

void CanvasStack::FitToScreen()
{
    if (std::exchange(fittedSize, Screen::Size()) == Screen::Size())
        return;
    // Loops over a copy, which stays valid even if fitting a canvas changes the list.
    for (Canvas* canvas : std::vector(canvases))
        if (canvas)
            canvas->FitToScreen();
}

} // namespace Engine
