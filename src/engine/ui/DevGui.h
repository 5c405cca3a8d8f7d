#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

struct ImFont;

namespace Engine {
class Texture;
}

/// Dear ImGui (<imgui/imgui.h>) for developer tools, over all other UI and ahead of it for touches and keys.
/// It costs nothing until somebody subscribes, and runs headless too.
namespace Engine::DevGui {

/// Raised once a frame, after the updates: the only place for ImGui calls.
Event<>& OnGui();
/// Screen pixels per ImGui unit, so that the tools are as large on any screen: its shorter side is 540 units.
float Scale();
/// Between screen pixels (y up) and ImGui's units (y down).
Vec2 FromScreen(Vec2 screenPoint);
Vec2 ToScreen(Vec2 guiPoint);
/// Whether one of its windows would take a touch at this screen point.
bool Covers(Vec2 screenPoint);

/// During OnGui: the font that draws lines of this height best.
const ImFont& Font(float lineHeight, bool bold);
/// During OnGui: an emoji's picture, whose address is its ImGui texture id; null when there is no such emoji.
const Texture* Emoji(char32_t character);

} // namespace Engine::DevGui
