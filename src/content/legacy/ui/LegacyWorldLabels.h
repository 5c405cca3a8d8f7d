#pragma once

#include "content/ui/kit/Kit.h"

#include <string>

namespace Vardello::Content::Legacy {

/// A window of labels over world objects, on a screen canvas of its own under the parent at that order; labels that
/// take no touches let them through to the game.
template <class Window>
Window& AddLegacyWorldLabels(Engine::SceneObject& parent, std::string name, int order, Engine::Template view,
                             bool takesTouches)
{
    Engine::SceneObject& root = Engine::SceneObject::CreateInactive(std::move(name), &parent);
    Kit::Node screen = Kit::MakeScreen(root, order);
    root.Get<Engine::Canvas>().receivesPointers = takesTouches;
    auto& window = root.Add<Window>();
    window.root = screen;
    window.viewTemplate = std::move(view);
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
