/*
 * Runs the visual helpers frame by frame in a scene with a camera and reads the outcome from
 * positions, sizes and visible characters. Knockback, debug labels and floating texts advance with
 * the engine's steps, while the typewriter is ticked by hand. Floating numbers come from a pool
 * and consult an obstacle callback shared by all of them, so those tests let each number run out
 * before the next, and the obstacle test clears the callback at its end.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/text/TweenExtensions.h"
#include "foundation/text/TypewriterEffect.h"
#include "foundation/ui/WorldCanvasScreenFitter.h"
#include "foundation/util/DebugSystem.h"
#include "foundation/util/FloatingNumber.h"
#include "foundation/util/FloatingTextHelper.h"
#include "support/EngineTest.h"

#include <optional>

namespace Vardello {
namespace {

class PresentationTest : public Testing::EngineTest {
protected:
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(PresentationTest, KnockbackPushesLevelAndAddsToOtherMovement)
{
    // The push has the length of the force along the line away from the source, less its vertical
    // part: from (-3, 4, 0) the direction is (0.6, -0.8, 0), so a force of 2 moves 1.2. A source
    // at the unit's own place or a negative force moves nothing.
    const std::tuple<Vec3, float, float> cases[] = {
        {{-1, 0, 0}, 2, 2}, {{-3, 4, 0}, 2, 1.2f}, {{}, 2, 0}, {{-1, 0, 0}, -2, 0}};
    for (const auto& [source, force, distance] : cases) {
        SceneObject& unit = SceneObject::Create("Unit");
        TweenExtensions::UnitKnockbackTween(unit.Add<Component>(), source, force, 0.2f);
        Step(3);
        // The unit moves by itself during the push. The step survives only if the tween adds its
        // share each frame instead of setting the position.
        unit.SetPosition(unit.Position() + Axis::Forward);
        RunFor(0.3f);
        EXPECT_LT(Distance(unit.Position(), {distance, 0, 1}), 1e-4f);
    }
}

TEST_F(PresentationTest, TypewriterRevealsOneCharacterATickAndPausesAfterPunctuation)
{
    Text& label = SceneObject::Create("Line").Add<Text>();
    TypewriterEffect typewriter(label, TypewriterSettings::Default());
    typewriter.StartTyping("<b>Я</b>, go!");
    std::vector<int> shown;
    // The 5 s tick reveals one character and its surplus is not carried over. The comma is the
    // second one; 0.29 s later the pause still holds, and another 0.02 s ends it.
    for (const float dt : {0.02f, 5.f, 0.06f, 0.29f, 0.02f}) {
        typewriter.Tick(dt);
        shown.push_back(label.MaxVisibleCharacters());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre(0, 1, 2, 2, 3));

    typewriter.Skip();
    // Tags are not counted, which leaves six characters.
    EXPECT_EQ(label.MaxVisibleCharacters(), 6);
    EXPECT_FALSE(typewriter.IsPlaying());
}

TEST_F(PresentationTest, DebugLabelFollowsHidesWhenNeglectedAndGoesWithItsObject)
{
    // The canvas stays inactive until the runner has its target canvas.
    SceneObject& canvas = SceneObject::CreateInactive("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<DebugSystemRunner>().targetCanvas = canvas.Add<Canvas>();
    canvas.SetActive(true);
    SceneObject& enemy = SceneObject::Create("Enemy");
    enemy.SetPosition({0, 0, 5});

    DebugSystem::Show(&scope, &enemy, "Idle", Vec2(0, 150));
    // Without another Show the label is hidden after about a second. It is kept, and the next Show
    // brings the same one back.
    RunFor(1.1f);
    const Ref<SceneObject> label = canvas.FindChild("DebugLabel");
    EXPECT_FALSE(label->IsActiveSelf());

    DebugSystem::Show(&scope, &enemy, "Chase");
    Step();
    EXPECT_EQ(label->FindInChildren<Text>()->GetText(), "Chase");
    // The enemy is straight ahead of the camera, so what remains of the position is the offset.
    EXPECT_LT(Distance(label->Get<RectTransform>().AnchoredPosition(), {0, 150}), 0.1f);

    enemy.DestroyNow();
    Step();
    // The reference turns false once the label is destroyed, not just hidden.
    EXPECT_FALSE(label);
}

TEST_F(PresentationTest, FloatingTextRisesAndReturnsToThePool)
{
    // The pointer is a temporary, so the helper lives on only through what SetupInternal sets up,
    // and Require finds it only after that call.
    std::make_shared<FloatingTextHelper>(Lifetime::Eternal(), FloatingNumber::DefaultTemplate())->SetupInternal();
    ::Content::Scripts::Utils::Service<FloatingTextHelper>::Require().Spawn({0, 0, 8}, "+12", Colors::Green);
    RunFor(0.3f);
    const Ref<FloatingNumber> number = Scenes::FindFirst<FloatingNumber>();
    EXPECT_GT(number->Object().Position().y, 0.5f);
    Screenshot("floating_text");

    RunFor(1);
    // The number is still there but inactive: it went back to the pool and was not destroyed.
    EXPECT_FALSE(number->Object().IsActiveSelf());
}

// A bar stands where a text would rise into it, or comes over a text that has risen: either way the text stays in
// sight, off the bar, rather than fade before it is read.
TEST_F(PresentationTest, AFloatingTextKeepsOffAnObstacleAllTheWayUpItsRise)
{
    const Template source = FloatingNumber::DefaultTemplate();
    // Measures where an undisturbed text is after the given time, then lets it run out so that it
    // is gone before the next one.
    const auto risen = [&](float seconds) {
        FloatingNumber& number = FloatingNumber::Spawn(source, {0, 0, 8}, "Combo 12", Colors::Red);
        RunFor(seconds);
        const Rect rect = number.ScreenRect();
        RunFor(1.5f);
        return rect;
    };
    const Rect start = risen(0), top = risen(0.6f);
    // If the two places overlapped, a bar at the top would already cover the text at its start and
    // the checks below would prove nothing.
    ASSERT_FALSE(start.Overlaps(top)) << "the rise is too short to show the fault";
    std::optional<Rect> bar;
    FloatingNumber::KeepClearOf([&bar](Vec3) { return bar ? std::vector{*bar} : std::vector<Rect>(); });
    // From 0 the bar waits at the top before the text is spawned; from 0.3 it appears right over
    // the text on its way.
    for (const float barFrom : {0.f, 0.3f}) {
        bar.reset();
        if (barFrom == 0)
            bar = top;
        FloatingNumber& number = FloatingNumber::Spawn(source, {0, 0, 8}, "Combo 12", Colors::Red);
        bool gaveWay = false, covered = false;
        for (float age = 0; age < 0.6f; age += Time::Delta()) {
            // The bar is placed before the step, which gives the text that one frame to move off
            // before the overlap is checked.
            if (age >= barFrom && !bar)
                bar = number.ScreenRect();
            Step();
            gaveWay = gaveWay || number.GaveWay();
            covered = covered || (bar && number.ScreenRect().Overlaps(*bar));
        }
        EXPECT_FALSE(gaveWay) << "with the bar from " << barFrom << " s";
        EXPECT_FALSE(covered) << "with the bar from " << barFrom << " s";
        RunFor(1.5f);
    }
    // The callback refers to a local variable and is shared by later numbers, so it must not
    // outlast this test.
    FloatingNumber::KeepClearOf({});
}

TEST_F(PresentationTest, ALargerNumberLeavesItsPooledInstanceAtItsTemplatesSize)
{
    const Template source = FloatingNumber::DefaultTemplate();
    const auto sizeAfterPopping = [&](float sizeFactor) {
        FloatingNumber& number = FloatingNumber::Spawn(source, {0, 0, 8}, "12", Colors::White, sizeFactor);
        RunFor(0.5f);
        const float size = number.Object().LocalScale().x;
        // Long enough for the number to go back to the pool, so that the next call gets the same
        // instance.
        RunFor(1);
        return size;
    };
    const float plain = sizeAfterPopping(1);
    EXPECT_NEAR(sizeAfterPopping(1.35f), 1.35f * plain, 1e-6f);
    // The third number reuses the instance that was just 1.35 times as large, so its scale has to
    // be set anew at each spawn.
    EXPECT_NEAR(sizeAfterPopping(1), plain, 1e-6f) << "the instance kept the larger size";
}

TEST_F(PresentationTest, FittedWorldCanvasCoversTheView)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>(CanvasMode::World).worldCamera = camera;
    auto& fitter = canvas.Add<WorldCanvasScreenFitter>();
    // The camera moves after the fitter was added, so the canvas has to follow it on the next
    // step.
    camera.Object().SetPositionAndRotation({3, 4, 5}, Euler(30, 70, 0));
    Step();

    // Corner 2 has to meet the upper right of the view, (1, 1), at a depth of 10.
    EXPECT_LT(Distance(camera.WorldToViewportPoint(fitter.Rt().WorldCorners()[2]), {1, 1, 10}), 1e-3f);
}

} // namespace
} // namespace Vardello
