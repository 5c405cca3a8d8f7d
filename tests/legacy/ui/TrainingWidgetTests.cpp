/*
 * Checks three small interface components, each built by hand in the test scene: a bar that
 * divides itself into zones, a hero figure that shows and hides together with its animator, and a
 * swapper that moves a controller to where a ragdoll lies. Each test wires the component's public
 * fields first, then makes the call and reads the outcome back from transforms, active flags and
 * animator values.
 */
#include "foundation/services/LegacyService.h"
#include "legacy/ui/HeroRender.h"
#include "legacy/ui/PositionSwapper.h"
#include "legacy/ui/ZoneLayoutController.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::EngineTest;

using TrainingWidgetTest = EngineTest;

TEST_F(TrainingWidgetTest, BarLaysItsFiveZonesByWeightAndPutsThePointerAtTheStart)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    RectTransform& bar = canvas.Add<RectTransform>();
    ZoneLayoutController& layout = canvas.Add<ZoneLayoutController>();
    layout.bar = bar;
    std::vector<RectTransform*> zones;
    for (const char* name : {"RedLeft", "YellowLeft", "Green", "YellowRight", "RedRight"})
        zones.push_back(&RectTransform::Create(name, canvas));
    layout.redLeft = zones[0];
    layout.yellowLeft = zones[1];
    layout.green = zones[2];
    layout.yellowRight = zones[3];
    layout.redRight = zones[4];
    layout.pointer = RectTransform::Create("Pointer", canvas);
    // Width and x start away from the expected 600 and 0, while the height of 40 and y of 12 must
    // survive, so a layout that reset the whole vector would fail.
    layout.pointer->SetSizeDelta({900, 40});
    layout.pointer->SetAnchoredPosition({250, 12});
    zones[2]->SetAnchoredPosition({30, 30});

    layout.ApplyLayout();
    EXPECT_EQ(bar.SizeDelta().x, 600);
    // The shares stand as 5:3:2:3:5, 18 parts in all: the left red ends at 5/18 = 0.2778, the left
    // yellow at 8/18 = 0.4444, green at 10/18 = 0.5556. Neighbours share an edge, so six edges
    // bound five zones.
    const std::vector<float> edges{0, 0.2778f, 0.4444f, 0.5556f, 0.7222f, 1};
    for (std::size_t i = 0; i < zones.size(); ++i) {
        EXPECT_NEAR(zones[i]->AnchorMin().x, edges[i], 1e-3) << i;
        EXPECT_NEAR(zones[i]->AnchorMax().x, edges[i + 1], 1e-3) << i;
        EXPECT_EQ(zones[i]->AnchorMax().y, 1);
        EXPECT_EQ(zones[i]->AnchoredPosition(), Vec2(0));
        EXPECT_EQ(zones[i]->SizeDelta(), Vec2(0));
    }
    EXPECT_EQ(layout.pointer->AnchoredPosition(), Vec2(0, 12));
    EXPECT_EQ(layout.pointer->SizeDelta(), Vec2(600, 40));
}

TEST_F(TrainingWidgetTest, HeroPreviewHidesFromItsCreationAndFallsBackToIdle)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->triggers = {"Idle", "Flex"};
    SceneObject& figure = SceneObject::Create("Hero");
    Animator& animator = figure.Add<Animator>(controller);
    HeroRender& hero = figure.Add<HeroRender>();
    hero.animator = animator;
    // Checked before any Show or Hide, so adding the component must itself have switched the
    // figure off.
    EXPECT_FALSE(figure.IsActiveSelf());
    EXPECT_EQ(Content::Scripts::Utils::Service<HeroRender>::Get(), &hero);

    // The controller has no such trigger, so Idle is set in its place.
    hero.Show("Dance");
    EXPECT_TRUE(figure.IsActiveSelf() && animator.IsEnabled());
    EXPECT_TRUE(animator.GetBool(HeroRender::Idle));
    hero.Show("Flex");
    EXPECT_TRUE(animator.GetBool("Flex"));
    EXPECT_FALSE(hero.HasTrigger("flex"));

    hero.Hide();
    EXPECT_FALSE(figure.IsActiveSelf() || animator.IsEnabled());
}

TEST_F(TrainingWidgetTest, SwapperStandsTheControllerAboveTheRagdollAndPutsTheRagdollBackInTheFigure)
{
    PositionSwapper& swapper = SceneObject::Create("Swapper").Add<PositionSwapper>();
    swapper.Controller = SceneObject::Create("Controller");
    swapper.Mannequin = swapper.Controller->AddChild("Mannequin");
    swapper.Ragdoll = swapper.Mannequin->AddChild("Ragdoll");
    const Quat lying = glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0));
    swapper.Ragdoll->SetPositionAndRotation({4, 0, 2}, lying);

    swapper.Execute();
    EXPECT_EQ(swapper.Controller->Position(), Vec3(4, 1, 2));
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(swapper.Controller->Rotation(), lying), 1, 1e-5);
    EXPECT_EQ(swapper.Ragdoll->Parent(), swapper.Mannequin.Get());
    EXPECT_EQ(swapper.Ragdoll->LocalPosition(), Vec3(0));
    // A zero local offset together with this world position means that the mannequin has moved
    // along with the controller.
    EXPECT_EQ(swapper.Ragdoll->Position(), Vec3(4, 1, 2));
}

} // namespace
