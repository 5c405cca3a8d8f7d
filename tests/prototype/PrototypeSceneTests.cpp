#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "prototype/ActionSimulator.h"
#include "prototype/SimplePrototypeScene.h"
#include "support/ScreenFit.h"
#include "support/game/GameTest.h"

namespace Vardello::Prototype {
namespace {

class PrototypeSceneTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Launch("prototype");
        scene = Scenes::FindFirst<SimplePrototypeScene>();
        sim = Scenes::FindFirst<ActionSimulator>();
        ASSERT_TRUE(scene && sim);
    }

    Vec3 PlayerAt() const { return scene->player->Position(); }

    /// Holds the key until the player has passed the coordinate, then lets go.
    void WalkUntil(Key key, const std::function<bool(Vec3)>& arrived)
    {
        Inputs::Push(KeyEvent{key, true});
        ASSERT_TRUE(RunUntil([&] { return arrived(PlayerAt()); }, 20));
        Inputs::Push(KeyEvent{key, false});
        Step();
    }

    void Press(Key key)
    {
        Inputs::Push(KeyEvent{key, true});
        Step();
        Inputs::Push(KeyEvent{key, false});
        Step();
    }

    std::string Info() const { return scene->objectInfoText->GetText(); }

    Ref<SimplePrototypeScene> scene;
    Ref<ActionSimulator> sim;
};

TEST_F(PrototypeSceneTest, TheLoopPlaysByKeysFromAFreshGame)
{
    EXPECT_EQ(scene->interactables.size(), 24U);
    EXPECT_TRUE(Camera::Main()->orthographic);
    EXPECT_EQ(Info(), "") << "nothing stands within reach of the start";

    // Two fights at spawner 0 pay for a trainer's upgrade.
    WalkUntil(Key::D, [](Vec3 at) { return at.x >= 9.6f; });
    EXPECT_EQ(Info(), "Spawner 0\nEnemies: 2\nHP: 40.0\nDmg: 2.0\n[E] Бой");
    Press(Key::E);
    EXPECT_NEAR(sim->player.wallet.gold, 33.3021f, 1e-3);
    Press(Key::GamepadSouth);
    EXPECT_NEAR(sim->player.wallet.gold, 2 * 33.3021f, 1e-3);

    WalkUntil(Key::Left, [](Vec3 at) { return at.x <= 8.2f; });
    EXPECT_TRUE(Info().starts_with("Trainer 0\nLvl: 0\n")) << Info();
    Press(Key::E);
    EXPECT_NEAR(sim->player.stats.Hands.exp, 9.5f, 1e-4);
    Press(Key::R);
    EXPECT_EQ(sim->trainers[0].level, 1);
    EXPECT_NEAR(sim->player.wallet.gold, 2 * 33.3021f - 50, 1e-3);
    EXPECT_TRUE(Info().ends_with("[R] Улучшить (60.0 gold)")) << Info();

    // The rest room lies south of the start.
    WalkUntil(Key::A, [](Vec3 at) { return at.x <= 0; });
    WalkUntil(Key::S, [](Vec3 at) { return at.z <= -9.6f; });
    const float hpBefore = sim->player.HP;
    Press(Key::E);
    EXPECT_NEAR(sim->player.HP, std::min(hpBefore + 20, 100.f), 0.5f) << "and what the frames regenerated";
    EXPECT_NEAR(sim->player.energy, 89, 0.5f);

    // Spawner 13 is too strong for a beginner.
    WalkUntil(Key::W, [](Vec3 at) { return at.z >= 25.7f; });
    ASSERT_TRUE(Info().starts_with("Spawner 13\n")) << Info();
    Press(Key::E);
    ASSERT_TRUE(scene->deathModal->IsActiveInHierarchy());
    EXPECT_EQ(PlayerAt(), scene->playerStartPosition);
    EXPECT_EQ(scene->deathModalText->GetText(), "Вы умерли\n" + sim->lastDeathSummary + "\nНажмите OK");
    EXPECT_TRUE(sim->lastDeathSummary.starts_with("Награда не получена. Потеряно энергии: ")) << sim->lastDeathSummary;
    EXPECT_NEAR(sim->player.HP, 10, 0.01f);
    EXPECT_FALSE(sim->wasDead);

    ui.Tap("OK");
    EXPECT_FALSE(scene->deathModal->IsActiveInHierarchy());
    EXPECT_NEAR(scene->hpFill->FillAmount(), sim->player.HP / 100, 1e-3);
}

/// The smallest rectangle of the viewport around the box's corners as the main camera projects them.
Rect ViewportRectOf(const Bounds& box)
{
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec2 at(Camera::Main()->WorldToViewportPoint(box.center + box.extents * side));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::FromMinMax(low, high);
}

TEST_F(PrototypeSceneTest, TheWholeLevelFitsAroundThePlayerAtEveryShape)
{
    // A level that lies off to one side of the start is the case that a fit around its own middle cuts off.
    const Vec3 far = PlayerAt() + Vec3{0, 0, 40};
    SceneObject& farShape = Primitives::Create(PrimitiveType::Cube);
    farShape.SetName("Far");
    farShape.SetPosition(far);
    scene->interactables.push_back({.pos = far, .name = "Far"});
    for (Vec2i size : {Vec2i(540, 1260), Vec2i(900, 1200), Vec2i(1920, 1080)}) {
        Screen::SetSize(size);
        scene->ConfigureCameraTopDown();
        Step();
        for (const auto& it : scene->interactables) {
            const SceneObject* shape = Scenes::FindByName(it.name);
            ASSERT_TRUE(shape) << it.name;
            // The whole shape, not only its middle: one half off the screen is as lost to the player.
            const Rect seen = ViewportRectOf(shape->Get<MeshRenderer>().WorldBounds());
            EXPECT_TRUE(seen.Min().x >= 0 && seen.Min().y >= 0 && seen.Max().x <= 1 && seen.Max().y <= 1)
                << it.name << " at " << size.x << "x" << size.y << ": " << seen.Min().x << ", " << seen.Min().y
                << " to " << seen.Max().x << ", " << seen.Max().y;
        }
    }
}

// The sandbox's panels, with the info of what stands near and the death screen up, on a tall phone with a notch and a
// home bar, a tablet and a wide window: each stays within the safe area, and no text is cut.
TEST_F(PrototypeSceneTest, ThePanelsFitTheSafeAreaAtEveryShape)
{
    const struct {
        Vec2i size;
        float topInset, bottomInset;
    } shapes[] = {{{756, 1764}, 90, 50}, {{960, 1280}, 0, 0}, {{1920, 1080}, 0, 0}};
    scene->player->SetPosition({10, 0, -2});
    scene->ShowDeathModal("Награда не получена. Потеряно энергии: 10");
    for (const auto& [size, topInset, bottomInset] : shapes) {
        Screen::SetSize(size);
        Screen::SetSafeArea({0, bottomInset, static_cast<float>(size.x), size.y - topInset - bottomInset});
        Step(2);
        ASSERT_FALSE(Info().empty()) << "the spawner's info is shown";
        for (const std::string& fault : Testing::LayoutFaults(*Scenes::FindByName("UI")))
            ADD_FAILURE() << size.x << "x" << size.y << ": " << fault;
        Screenshot(fmt::format("prototype_fit_{}x{}", size.x, size.y));
    }
}

TEST_F(PrototypeSceneTest, ReachEndsJustShortOfTwoPointTwo)
{
    // South of spawner 0, where nothing else is as near.
    const auto nearest = [this](float distance) {
        scene->player->SetPosition({10, 0, -distance});
        const SimplePrototypeScene::Interactable* it = scene->FindClosestInteractable();
        return it ? it->name : "";
    };
    EXPECT_EQ(nearest(2.19f), "Spawner_0");
    EXPECT_EQ(nearest(2.2f), "");
}

TEST_F(PrototypeSceneTest, KeysAndStickSteerThePlayer)
{
    Inputs::Push(KeyEvent{Key::A, true});
    Inputs::Push(KeyEvent{Key::D, true});
    RunFor(0.5f);
    EXPECT_EQ(PlayerAt().x, 0) << "A and D together cancel";
    Inputs::Push(KeyEvent{Key::A, false});
    Inputs::Push(KeyEvent{Key::D, false});
    Inputs::Push(StickEvent{{-0.5f, 0}});
    Step(2);
    RunFor(0.5f);
    EXPECT_LT(PlayerAt().x, -2.5f) << "the stick overrides idle keys, at full speed";
    EXPECT_EQ(PlayerAt().y, 0);
}

TEST_F(PrototypeSceneTest, TheDojoNeedsGoldAndTellsItsPrice)
{
    Step();
    EXPECT_EQ(DebugLines::Count(), 0) << "nothing within reach, so no line to it";
    scene->player->SetPosition({1, 0, 7});
    Step();
    EXPECT_EQ(Info(), "Dojo\nCost: 5.0 gold\n[E] +10 Energy");
    EXPECT_EQ(DebugLines::Count(), 1) << "a line from the player to the dojo";
    const float timeBefore = sim->globalTime;
    Press(Key::E);
    EXPECT_EQ(sim->player.dojo.uses, 0);
    EXPECT_NEAR(sim->globalTime, timeBefore, 0.1f) << "only the frames' own time passed";
}

TEST(PrototypeSceneTexts, TextBarsFillByShare)
{
    EXPECT_EQ(SimplePrototypeScene::BuildBar(5, 10, 10), "[#####.....] 5/10");
    EXPECT_EQ(SimplePrototypeScene::BuildBar(1, 0, 3), "[---] 1/0");
    EXPECT_EQ(SimplePrototypeScene::BuildBar(20, 10, 0), "[#] 20/10");
}

} // namespace
} // namespace Vardello::Prototype
