#pragma once

#include "combat/units/UnitsTest.h"
#include "content/scenes/DevScene.h"
#include "devtools/console/DevConsole.h"
#include "devtools/gui/GuiText.h"
#include "engine/input/Inputs.h"
#include "engine/ui/DevGui.h"

namespace Vardello {

/// Reads and touches the developer tools. A text is named by any part of it, without its tags.
class DevToolsTest : public UnitsTest {
protected:
    DevToolsTest() { options.size = Vec2i(540, 960); }

    /// The arena with the tools, which start much faster than the "dev" scene does.
    void LaunchWithTools(std::string level = "{}")
    {
        LaunchWith(std::move(level));
        const Template tools("Tools", Content::AddDeveloperTools);
        tools.Instantiate();
        Step();
    }

    static DevConsole& Console() { return Service<DevConsole>::Require(); }

    void PressKey(Key key)
    {
        Inputs::Push(KeyEvent{key, true});
        Inputs::Push(KeyEvent{key, false});
        Step(3);
    }

    /// Runs a frame, and tells where the tools drew the text in it, in GUI units.
    std::optional<Rect> FindText(std::string_view part)
    {
        std::optional<Rect> place;
        const Scope listener;
        Gui::TextBlock::OnDrawn().Subscribe(listener, [&](const std::string& text, Rect rect) {
            if (!place && text.find(part) != text.npos)
                place = rect;
        });
        Step();
        return place;
    }

    bool ToolsShow(std::string_view part) { return FindText(part).has_value(); }

    Rect PlaceOf(std::string_view part)
    {
        const std::optional<Rect> place = FindText(part);
        if (!place)
            throw std::runtime_error(fmt::format("The tools show no '{}'", part));
        return *place;
    }

    /// A finger comes down at a point in GUI units, moves by the offset and lifts.
    void Swipe(Vec2 from, Vec2 offset = {})
    {
        ui.PressAt(DevGui::ToScreen(from));
        ui.MoveTo(DevGui::ToScreen(from + offset));
        ui.Release();
        Step();
    }

    void Click(std::string_view part) { Swipe(PlaceOf(part).Center()); }

    /// Drags the long list of the cheat menu or the console until the text is in view, and clicks it.
    void ScrollAndClick(std::string_view part)
    {
        constexpr Vec2 Middle{200, 300};
        if (const float offset = Middle.y - PlaceOf(part).y; std::abs(offset) > 100)
            Swipe(Middle, {0, offset});
        Click(part);
    }
};

} // namespace Vardello
