/*
 * Checks two helpers of the prototype: a manager that shows a row of clickable prompts over a
 * building, and a controller that changes the developer time speed while keys are held. The prompt
 * tests call Show with a building and a list of labels and callbacks, then compare the row's
 * rectangles with the building's place as the main camera projects it. The time tests push key
 * events, advance frames and read the global speed, which carries over from one hold to the next
 * within a test.
 */
#include "economy/buildings/Bed.h"
#include "engine/input/Inputs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prototype/InteractionPrompt.h"
#include "prototype/InteractionPromptManager.h"
#include "prototype/TimeController.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

class PromptTest : public Testing::EngineTest {
protected:
    // The bed stands off the camera's axis, so a row that was merely centred on the screen would
    // not pass for one centred on the bed.
    PromptTest()
    {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.Add<Camera>();
        eye.SetPosition({0, 0, -10});
        bed.Object().SetPosition({1, 0, 0});
    }

    // Needs a shown row, since at(0) throws on an empty list. The raw pointers last only as long
    // as that row; the test that replaces rows keeps a Ref instead.
    std::vector<RectTransform*> Prompts() const
    {
        std::vector<RectTransform*> rects;
        for (const auto& prompt : manager.promptsByBuilding.at(0).prompts)
            rects.push_back(prompt->rect);
        return rects;
    }

    InteractionPromptManager& manager = SceneObject::Create("Prompts").Add<InteractionPromptManager>();
    Bed& bed = SceneObject::Create("Bed").Add<Bed>();
};

TEST_F(PromptTest, ARowStandsCentredOverItsBuilding)
{
    int clicks = 0;
    manager.Show(&bed, {{"Rest", [&clicks] { ++clicks; }}, {"Look", {}}, {"Upgrade", {}}});
    ASSERT_EQ(manager.promptsByBuilding.size(), 1U);
    const std::vector<RectTransform*> row = Prompts();
    ASSERT_EQ(row.size(), 3U);
    EXPECT_EQ(row[0]->Object().Name(), "Prompt_0");
    EXPECT_FLOAT_EQ(row[1]->AnchoredPosition().x - row[0]->AnchoredPosition().x, 148);
    EXPECT_FLOAT_EQ(row[2]->AnchoredPosition().x - row[1]->AnchoredPosition().x, 148);

    // Of three prompts the second is the middle one, so its centre marks the centre of the row.
    // Screen y grows upwards here.
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(bed.Object().Position());
    const Rect middle = row[1]->ScreenRect();
    EXPECT_NEAR(middle.Center().x, screen.x, 0.5f);
    EXPECT_GT(middle.y, screen.y) << "above the building";
    EXPECT_EQ(row[0]->Object().Get<InteractionPrompt>().label->GetText(), "Rest");

    ui.Tap(row[0]->Object());
    ui.Tap(row[1]->Object());
    EXPECT_EQ(clicks, 1) << "a prompt without a callback does nothing";

    // The row follows its building.
    bed.Object().SetPosition({-1, 0, 0});
    // The row is moved during a frame, not by SetPosition itself.
    Step();
    EXPECT_NEAR(row[1]->ScreenRect().Center().x, Camera::Main()->WorldToScreenPoint({-1, 0, 0}).x, 0.5f);
}

TEST_F(PromptTest, ShowingAgainReplacesTheRowAndAnEmptyListOnlyHides)
{
    manager.Show(&bed, {{"A", {}}, {"B", {}}});
    // A Ref turns false once its object is destroyed. No Step follows Show, so the old row has to
    // be gone by the time Show returns.
    const Ref<RectTransform> first = Prompts()[0];
    manager.Show(&bed, {{"C", {}}});
    EXPECT_FALSE(first);
    ASSERT_EQ(manager.promptsByBuilding.size(), 1U);
    EXPECT_EQ(Prompts().size(), 1U);

    const Ref<RectTransform> second = Prompts()[0];
    manager.Show(&bed, {});
    EXPECT_FALSE(second);
    EXPECT_TRUE(manager.promptsByBuilding.empty());
}

class TimeControllerTest : public Testing::EngineTest {
protected:
    TimeControllerTest() { SceneObject::Create("Time").Add<TimeController>(); }

    // Holds the keys together for the given frames. The extra frame after the release lets the
    // controller see them up before the next hold begins.
    void Hold(std::initializer_list<Key> keys, int frames)
    {
        for (const Key key : keys)
            Inputs::Push(KeyEvent{key, true});
        Step(frames);
        for (const Key key : keys)
            Inputs::Push(KeyEvent{key, false});
        Step();
    }
};

TEST_F(TimeControllerTest, HeldKeysSlowSpeedAndResetTime)
{
    // The speed starts at 1 and falls by 0.01 a frame, so ten frames give 0.9; the release frame
    // takes nothing more.
    Hold({Key::A}, 10);
    EXPECT_NEAR(Time::DeveloperSpeed(), 0.9f, 1e-4);
    Hold({Key::S, Key::D}, 5);
    EXPECT_EQ(Time::DeveloperSpeed(), 1) << "D wins";
    // 150 frames would carry 1 down to -0.5 without the limit. The next hold reaches 0.2 after 20
    // frames, which shows that no hidden debt below 0 was kept.
    Hold({Key::A}, 150);
    EXPECT_EQ(Time::DeveloperSpeed(), 0) << "never below 0";
    Hold({Key::S}, 20);
    EXPECT_NEAR(Time::DeveloperSpeed(), 0.2f, 1e-4);
}

} // namespace
} // namespace Vardello::Prototype
