/*
 * Drives the loot spawn system and checks the labels that the loot window keeps over its pickups.
 * A request for a drop spawns pickups from a template; the spawn event lists them for the fixture,
 * while the window follows their amount and position until a release. Labels stand in the order of
 * spawning, which is why the first test compares the same index in both lists. The main camera
 * must be set for a pickup to get a label.
 */
#include "content/legacy/ui/LegacyLootLayout.h"
#include "engine/character/Character.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/world/WorldLabelStage.h"
#include "legacy/ui/world/WorldLootWindow.h"
#include "legacy/units/loot/LootData.h"
#include "legacy/units/systems/LootSpawnSystem.h"

namespace Content::Scripts::UI::New {
namespace {

using namespace Engine;
using Scripts::Loot::CurrencyLootData;
using Scripts::Loot::Loot;
using Systems::Loot::LootSpawnSystem;

/// The older scene's loot system, its main camera and the labels over its pickups; the player stands far off, so
/// the pickups wait on the ground.
class WorldLootWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    WorldLootWindowTest()
    {
        StartRoot();
        scene.AddChild("Player", {40, 0, 0}).Add<Engine::Character>().SetPlayer(true);
        Testing::AddMainCamera(scene);
        system.pickupTemplate = Template("Coin Pickup", [](SceneObject& root) {
            root.Add<Loot>().glowFx1 = &root.AddChild("Glow").Add<ParticleSystem>();
        });
        // Subscribed before the scene wakes, so the list misses no pickup and keeps the order of
        // spawning.
        system.OnLootSpawned.Subscribe(scope, [this](Loot& loot) { spawned.push_back(&loot); });
        window.Object().Add<Helpers::New::MainCanvas>();
        controller.windows = {window};
        scene.SetActive(true);
        Step();
    }

    /// The two coins of a camp's drop, once both have landed.
    void DropCampLoot()
    {
        system.CreateRequest("camp_loot", {0, 0, 0});
        // A second is enough for both coins to land, so the tests set positions on pickups at
        // rest.
        RunFor(1);
        ASSERT_EQ(spawned.size(), 2u);
    }
    const WorldUILootView& ViewOf(std::size_t index) const { return *window.Views().at(index); }
    Vec2 Projected(Vec3 point) const
    {
        return Testing::OnCanvas(*Camera::Main(), window.Object().Get<RectTransform>().Size(), point);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    LootSpawnSystem& system = scene.AddChild("Loot System").Add<LootSpawnSystem>();
    WorldLootWindow& window = Vardello::Content::Legacy::AddLegacyLootWindow(scene);
    std::vector<Loot*> spawned;
};

TEST_F(WorldLootWindowTest, EveryPickupCarriesItsLabelFromSpawnToReleaseWithItsAmountAboveOne)
{
    DropCampLoot();
    ASSERT_EQ(window.Views().size(), 2u);
    EXPECT_TRUE(ViewOf(0).icon->GetSprite()) << "the coin's icon";
    EXPECT_EQ(ViewOf(0).amount->GetText(), "") << "a single coin shows no number";

    struct Case {
        double quantity;
        std::string shown;
    };
    // Two is shown as it is, 0.5 is not above one and shows nothing, and 1500 is shortened to
    // 1.5K. The last case stays set and identifies this pickup after the release below.
    for (const Case& c : {Case{2, "2"}, Case{0.5, ""}, Case{1500, "1.5K"}}) {
        spawned[1]->SetData(std::make_shared<CurrencyLootData>("coin", c.quantity), 10);
        Step();
        EXPECT_EQ(ViewOf(1).amount->GetText(), c.shown) << c.quantity;
    }

    // The label sits on the pickup's own point and keeps scale one near and far.
    for (Vec3 point : {Vec3{1, 0, 0}, Vec3{-3, 0, 200}}) {
        // The second point lies 200 units deep, where a label that shrank with distance would no
        // longer have scale one.
        spawned[0]->Object().SetPosition(point);
        Step();
        EXPECT_NEAR(Length(ViewOf(0).Rt().AnchoredPosition() - Projected(point)), 0, 0.01f);
        EXPECT_EQ(ViewOf(0).Object().LocalScale(), Vec3(1));
    }

    spawned[0]->Object().SetPosition({-0.8f, 0.3f, 0});
    spawned[1]->Object().SetPosition({0.8f, 0.3f, 0});
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.1f);
        Screenshot(size.x == 540 ? "legacy_loot_labels_540" : "legacy_loot_labels_1080");
    }

    // Releasing the first binds its view to the second; the same pickup spawned again comes last, afresh.
    Loot& first = *spawned[0];
    // The reference stays usable after the release, since the pool keeps the object and hands it
    // out again below.
    system.Release(first);
    Step();
    ASSERT_EQ(window.Views().size(), 1u);
    EXPECT_EQ(ViewOf(0).amount->GetText(), "1.5K");
    // Cleared so that the front is the first pickup of the new drop, not of the old one.
    spawned.clear();
    system.CreateRequest("camp_loot", {0, 0, 0});
    RunFor(0.5f);
    // One label left over plus two new ones. Index 0 is the old second pickup, and the pickup from
    // the pool takes index 1.
    ASSERT_EQ(window.Views().size(), 3u);
    EXPECT_EQ(spawned.front(), &first) << "the pool gives the released pickup back";
    EXPECT_EQ(window.ElementsData().back()->Amount.Value(), 1);
    RunFor(1);
    EXPECT_EQ(window.ElementsData()[1]->Position.Value(), first.Object().Position());
}

TEST_F(WorldLootWindowTest, WithoutTheMainCameraPickupsGetNoLabelAndShownLabelsKeepTheirValues)
{
    DropCampLoot();
    // With no main camera the labels stop refreshing: the 7 set next does not reach its label,
    // which keeps its empty text, and the new drop makes four pickups but still two labels.
    Utils::Service<Cameras::MainCamera>::Set(nullptr);
    spawned[0]->SetData(std::make_shared<CurrencyLootData>("coin", 7), 10);
    system.CreateRequest("camp_loot", {0, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(spawned.size(), 4u);
    EXPECT_EQ(window.Views().size(), 2u);
    EXPECT_EQ(ViewOf(0).amount->GetText(), "");

    // A destroyed window leaves the loot system's events.
    window.Object().Destroy();
    // The frame lets the destruction take place before the subscribers are checked.
    Step();
    EXPECT_FALSE(system.OnLootReleased.HasSubscribers());
    system.CreateRequest("camp_loot", {0, 0, 0});
    RunFor(0.5f);
    system.Release(*spawned[1]);
}

} // namespace
} // namespace Content::Scripts::UI::New
