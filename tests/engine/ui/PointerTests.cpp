/*
 * Checks how touches, the wheel and developer windows reach buttons, sliders and lists, and who
 * wins when several could take them. Fingers are driven through `ui` or by events pushed into
 * `Inputs`, which take effect when a frame runs. The tests compare the order of the events heard,
 * the object found at a point, or the resulting scroll and slider values.
 */
#include "CanvasTest.h"
#include "engine/input/Inputs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <imgui/imgui.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Buttons write their events as words into one shared list, so a test can check the order of
// events as well as their number.
class PointerTest : public Testing::CanvasTest {
protected:
    /// A button that writes what happens to it into `heard`.
    Button& AddButton(SceneObject& parent, std::string name, Rect area)
    {
        // The relay and the button sit on the same object: the relay tells of the raw touch, the
        // button only of a click it accepted.
        SceneObject& object = AddImage(parent, std::move(name), area).Object();
        auto& relay = object.Add<PointerRelay>();
        relay.OnDown.Subscribe(scope, [this] { heard.push_back("down"); });
        relay.OnUp.Subscribe(scope, [this] { heard.push_back("up"); });
        relay.OnExit.Subscribe(scope, [this] { heard.push_back("exit"); });
        auto& button = object.Add<Button>();
        button.OnClick.Subscribe(scope, [this] { heard.push_back("click"); });
        return button;
    }

    /// 400 units high, over a content of 1400 that is at its top.
    ScrollView& AddList()
    {
        SceneObject& view = AddImage(*canvas, "List", {0, 300, 400, 400}).Object();
        view.Add<Mask>();
        auto& list = view.Add<ScrollView>();
        // The content reaches from 1000 below the view up to 400, the view's top edge, which
        // leaves 1000 units to scroll.
        list.content = AddImage(view, "Content", {0, -1000, 400, 1400});
        return list;
    }

    // Empties the list as it hands it over, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, AClickFollowsTheUpUnlessTheFingerLeftOrWasCancelled)
{
    Button& button = AddButton(*canvas, "Button", {0, 0, 200, 200});
    ui.Hold("Button", 3);
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));

    // 400 units to the side is well off a button 200 wide, so the finger exits before it is lifted
    // and no click follows.
    ui.Drag("Button", {400, 0});
    EXPECT_THAT(Heard(), ElementsAre("down", "exit", "up"));

    ui.Press("Button");
    // A cancelled touch ends with an up but without a click, even though the finger never left the
    // button.
    Inputs::ReleaseAll();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));

    // A button that is not interactable withholds only the click; the relay still hears the touch.
    button.SetInteractable(false);
    ui.Tap("Button");
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, AButtonMayBeDestroyedUnderTheFingerOrByItsOwnClick)
{
    Button& held = AddButton(*canvas, "Held", {0, 0, 200, 200});
    ui.Press("Held");
    // The button goes while the finger still holds it. The move and the release that follow must
    // not reach it, so only the first down is heard.
    held.Object().DestroyNow();
    ui.MoveTo({150, 150});
    ui.Release();
    EXPECT_THAT(Heard(), ElementsAre("down"));

    Button& closer = AddButton(*canvas, "Closer", {0, 0, 200, 200});
    // The handler destroys the canvas, and with it the very button that is still raising the
    // click.
    closer.OnClick.Subscribe(scope, [&] { canvas->DestroyNow(); });
    ui.Tap("Closer");
    EXPECT_FALSE(canvas);
}

TEST_F(PointerTest, OneFingerDragsWhileAnotherHoldsAButton)
{
    AddButton(*canvas, "Button", {0, 0, 200, 200});
    auto& slider = AddImage(*canvas, "Slider", {500, 0, 400, 100}).Object().Add<Slider>();
    ui.Press("Button", 1);
    ui.Press("Slider", 2);
    // The slider spans x from 500 to 900, so 800 is three quarters along. The finger is far above
    // it by now, but the slider keeps the finger that pressed it.
    ui.MoveTo({800, 500}, 2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    ui.Release(2);
    EXPECT_THAT(Heard(), ElementsAre("down"));
    ui.Release(1);
    EXPECT_THAT(Heard(), ElementsAre("up", "click"));
}

TEST_F(PointerTest, WhatIsDrawnOnTopTakesTheTouch)
{
    const auto nameAt = [](Vec2 point) {
        const SceneObject* hit = Pointers::ObjectAt(point);
        return hit ? hit->Name() : "";
    };
    AddImage(*canvas, "Under", {0, 0, 1000, 1000});
    SceneObject& frame = AddImage(*canvas, "Frame", {0, 0, 400, 400}).Object();
    SceneObject& child = AddImage(frame, "Child", {0, 0, 600, 600}).Object();
    // The child is larger than its parent, and without a mask it can be touched beyond the
    // parent's edge.
    EXPECT_EQ(nameAt({500, 500}), "Child");

    // The mask is a circle of radius 200 around (200, 200). The point (390, 390) is about 269 from
    // that centre, so it is cut off although it lies within the frame's square.
    frame.Add<Mask>(Box::Round);
    EXPECT_EQ(nameAt({200, 200}), "Child");
    EXPECT_EQ(nameAt({390, 390}), "Under");

    SceneObject& popup = AddCanvas("Popup", 5);
    AddImage(popup, "Veil", {0, 0, 1000, 1000});
    EXPECT_EQ(nameAt({200, 200}), "Veil");
    // A tap on an object that something else covers throws instead of touching the wrong one.
    EXPECT_ANY_THROW(ui.Tap("Child"));

    // With its own sorting the child rises above the popup's order of 5 and is no longer cut by
    // the frame's mask, which (500, 500) lies outside.
    child.Add<Canvas>(CanvasMode::Screen, 9).overrideSorting = true;
    EXPECT_EQ(nameAt({500, 500}), "Child");
    // The frame's group still reaches the child through the child's own canvas, so with both
    // groups letting touches pass, the image at the bottom is hit.
    frame.Add<CanvasGroup>().blocksRaycasts = false;
    popup.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(nameAt({200, 200}), "Under");
}

TEST_F(PointerTest, DraggingAListTakesThePressFromItsButton)
{
    ScrollView& list = AddList();
    AddButton(list.content->Object(), "Button", {0, 1100, 400, 200});
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);

    // A drag of 8 units still counts as a tap. One of 250 goes to the list: the button hears an up
    // without a click, and the list moves by 250 of its 1000 units, from 1 to 0.75.
    ui.Drag("Button", {0, 8});
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
    ui.Drag("Button", {0, 250});
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.75f, 0.02f);
}

TEST_F(PointerTest, AListCoastsSpringsBackAndFollowsTheWheel)
{
    ScrollView& list = AddList();
    Vec2 reported;
    list.OnValueChanged.Subscribe(scope, [&](Vec2 position) { reported = position; });

    // The finger pulls the content up by 300 of 1000 units; coasting has to carry it the rest of
    // the way to the bottom, which is 0, and come to a full stop there.
    const Vec2 start = ui.Press("List");
    for (int frame = 1; frame <= 5; ++frame)
        ui.MoveTo(start + Vec2(0, 60 * frame));
    ui.Release();
    RunFor(4);
    EXPECT_NEAR(reported.y, 0, 0.001f);
    EXPECT_EQ(list.Velocity(), Vec2(0));

    Inputs::Push(WheelEvent{start, {0, 1}});
    Step();
    EXPECT_GT(reported.y, 0.1f);
    list.SetVerticalNormalizedPosition(1);
    // Pulling down from the top takes the position past 1 until the list springs back.
    ui.Drag("List", {0, -200});
    EXPECT_GT(reported.y, 1);
    RunFor(1);
    EXPECT_NEAR(reported.y, 1, 0.001f);
}

TEST_F(PointerTest, ADeveloperWindowTakesEvenTheShortestTapFromTheCanvas)
{
    AddButton(*canvas, "Button", {0, 0, 1000, 1000});
    int clicks = 0;
    Vec2 middle;
    DevGui::OnGui().Subscribe(scope, [&] {
        ImGui::SetNextWindowPos({20, 20});
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::TextUnformatted("Урон ×2 — 10 · 3 ■");
        clicks += ImGui::Button("Cheat");
        // ImGui reports the rectangle of the last item, so this has to come right after the
        // button.
        middle = DevGui::ToScreen({ImGui::GetItemRectMin().x + 10, ImGui::GetItemRectMin().y + 10});
        ImGui::End();
    });
    // The window must have been laid out before `middle` holds a point on its button.
    Step(3);
    // Down and up arrive within the same frame, and must still make exactly one click.
    Inputs::Push(FingerEvent{FingerEvent::Phase::Down, 0, middle});
    Inputs::Push(FingerEvent{FingerEvent::Phase::Up, 0, middle});
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Heard(), IsEmpty());
    Screenshot("dev_gui");

    // Outside the window the canvas is touched as usual.
    ui.Tap("Button");
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, TheDeveloperFontsKeepEveryGlyphButNotTheFilesTheyWereBuiltFrom)
{
    std::vector<std::string> missing;
    std::vector<float> widths[2];
    DevGui::OnGui().Subscribe(scope, [&] {
        // The handler runs in each frame, so the results start afresh and those of the last frame
        // are checked.
        missing.clear();
        widths[0].clear();
        widths[1].clear();
        for (const bool bold : {false, true})
            for (const float lineHeight : {13.f, 18.f, 22.f}) {
                const ImFont& font = DevGui::Font(lineHeight, bold);
                // An ordinary lookup would hand back the fallback glyph and hide a missing one;
                // this one returns null.
                for (const ImWchar character : {ImWchar('A'), ImWchar(0x416), ImWchar(0x2192), ImWchar(0x2713)})
                    if (!font.FindGlyphNoFallback(character))
                        missing.push_back(fmt::format("{:x} at {} {}", character, lineHeight, bold ? "bold" : ""));
                widths[bold].push_back(font.CalcTextSizeA(font.FontSize, 1000, 0, "Урон ×2 → ✓").x);
            }
        // ImGui keeps the sources of its fonts in this list, so it must be empty once the fonts
        // are built.
        EXPECT_TRUE(ImGui::GetIO().Fonts->ConfigData.empty());
    });
    // The second frame is the first after the fonts were built.
    Step(2);
    EXPECT_THAT(missing, IsEmpty());
    // The count is tested first, which keeps the indexing in range; then the same text must grow
    // wider with each line height.
    for (const std::vector<float>& sizes : widths)
        EXPECT_TRUE(sizes.size() == 3 && sizes[0] > 0 && sizes[0] < sizes[1] && sizes[1] < sizes[2]);
}

} // namespace
} // namespace Engine
