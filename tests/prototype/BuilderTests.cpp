/*
 * Runs each prototype builder in a launched arena and then inspects the scene objects it left
 * behind: their names and order, sizes, materials, particle settings and links to live components.
 * Make puts a builder on an object of its own, and the builders hang their results below that
 * object, except for the house panel, which goes under a canvas. Several tests build twice, since
 * a repeated build has to replace the earlier result and not pile up beside it.
 */
#include "economy/buildings/House.h"
#include "economy/buildings/VendingMachine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "prototype/CheckerGroundBuilder.h"
#include "prototype/GymBuilder.h"
#include "prototype/HouseUIBuilder.h"
#include "prototype/LootMarkerBuilder.h"
#include "support/game/GameTest.h"
#include "ui/hud/windows/HouseUI.h"
#include "ui/screens/upgrades/UpgradeRow.h"

namespace Vardello::Prototype {
namespace {

class BuilderTest : public Testing::GameTest {
protected:
    void SetUp() override { LaunchArena(); }

    template <class Builder>
    Builder& Make()
    {
        return SceneObject::Create("Builder").Add<Builder>();
    }

    // Names come in child order, so comparing the whole list checks the order and the absence of
    // extra children as well.
    static std::vector<std::string> ChildNames(const SceneObject& object)
    {
        std::vector<std::string> names;
        for (const SceneObject* child : object.Children())
            names.push_back(child->Name());
        return names;
    }
};

TEST_F(BuilderTest, TheCheckerGroundCoversItsTilesOnceWithSharpSquares)
{
    auto& ground = Make<CheckerGroundBuilder>();
    // A single tile on one side makes the minimum of two squares matter, while five tiles on the
    // other stay above it.
    ground.tiles = {1, 5};
    ground.Build();
    ground.Build();
    ASSERT_EQ(ChildNames(ground.Object()), std::vector<std::string>{"CheckerGround"});
    const SceneObject& plane = *ground.Object().Children()[0];
    // The scale is a tenth of the tile count on each side.
    EXPECT_EQ(plane.LocalScale(), Vec3(0.1f, 1, 0.5f));
    const Material& material = *plane.Get<Renderer>().material;
    ASSERT_TRUE(material.texture);
    // A square is 8 pixels wide, so the two squares of the short side take 16 pixels and the five
    // of the long side 40.
    EXPECT_EQ(material.texture->Size(), Vec2i(16, 40)) << "at least two squares a side";
    EXPECT_EQ(material.texture->filter, TextureFilter::Nearest);
    EXPECT_EQ(material.texture->wrap, TextureWrap::Repeat);
    EXPECT_EQ(material.textureScale, Vec2(1, 1)) << "the squares are already in the texture";
    EXPECT_FALSE(material.lit);

    const auto texture = CheckerGroundBuilder::GenerateCheckerTexture(2, 2, Colors::Red, Colors::Blue);
    // Pixels 0 to 7 belong to the first square and 8 to 15 to the second, so these three samples
    // lie at the edges where a shift by one pixel would show.
    EXPECT_EQ(texture->Pixel(7, 7), Colors::Red);
    EXPECT_EQ(texture->Pixel(8, 0), Colors::Blue);
    EXPECT_EQ(texture->Pixel(15, 15), Colors::Red);
}

TEST_F(BuilderTest, TheGymStandsInARowAndItsBarsLieFlat)
{
    auto& gym = Make<GymBuilder>();
    gym.Build();
    gym.Build();
    ASSERT_EQ(ChildNames(gym.Object()), std::vector<std::string>{"GymRoot"});
    const SceneObject& root = *gym.Object().Children()[0];
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"BenchPress", "PullUpBar", "PunchBag", "Treadmill"}));
    EXPECT_EQ(root.Children()[3]->LocalPosition(), Vec3(18, 0, 0));
    EXPECT_EQ(root.Children()[0]->Children().size(), 14U);

    // A bar's length lies along x, its thickness across.
    for (const char* path : {"BenchPress/Bar", "PullUpBar/Bar", "PullUpBar/Grip"}) {
        // The bounds are taken in world space because they include the rotation that lays a bar
        // down; the local scale alone would not show it.
        const Bounds box = root.FindChild(path)->Get<Renderer>().WorldBounds();
        EXPECT_GT(box.Size().x, 5 * box.Size().y) << path;
    }
    EXPECT_NEAR(root.FindChild("PullUpBar/Bar")->Get<Renderer>().WorldBounds().Size().x, 2.2f, 0.05f);
    const Bounds plate = root.FindChild("BenchPress/PlateL1")->Get<Renderer>().WorldBounds();
    EXPECT_LT(plate.Size().x, plate.Size().y) << "a plate stands on the bar";

    // Without clearing, the builder finds the existing GymRoot and adds four more stations to it,
    // 4 + 4 = 8, still under one root.
    gym.clearExisting = false;
    gym.Build();
    EXPECT_EQ(gym.Object().Children().size(), 1U);
    EXPECT_EQ(gym.Object().Children()[0]->Children().size(), 8U) << "a second set in the same root";
    EXPECT_EQ(GymBuilder::Hex("#C62828"), Color::Hex(0xC62828));
    // Text that is not a hex colour gives white and no error.
    EXPECT_EQ(GymBuilder::Hex("red"), Colors::White);
}

TEST_F(BuilderTest, EachBuildingCommandAddsALiveBuildingBesideTheLast)
{
    auto& gym = Make<GymBuilder>();
    // Unlike Build, these commands keep what is already there, so calling one twice leaves two
    // children of the same name.
    gym.BuildVendingMachine();
    gym.BuildVendingMachine();
    gym.BuildBed();
    gym.BuildGoldMine();
    gym.BuildHouse();
    EXPECT_EQ(ChildNames(gym.Object()),
              (std::vector<std::string>{"VendingMachine", "VendingMachine", "Bed", "GoldMine", "House"}));
    EXPECT_EQ(gym.Object().Children()[4]->LocalPosition(), Vec3(42, 0, 0));
    EXPECT_TRUE(gym.Object().Children()[1]->Find<VendingMachine>());
    // Upgrades are counted from zero, so index 3 is the last of the four that the house window
    // lists as rows.
    EXPECT_TRUE(gym.Object().Children()[4]->Get<House>().GetUpgradable(3));
    const SceneObject& mine = *gym.Object().Children()[3];
    EXPECT_TRUE(mine.FindChild("Tie_5"));
    EXPECT_TRUE(mine.FindChild("Cart/Wheel_3"));
    EXPECT_EQ(mine.FindChild("Cart/Wheel_1")->LocalPosition(), Vec3(0.4f, -0.25f, -0.3f));
    EXPECT_TRUE(mine.FindChild("Cart/GoldBar3"));
    EXPECT_TRUE(WasLogged("[GymBuilder] Created simple gold mine"));
}

TEST_F(BuilderTest, TheHousePanelIsWiredToItsWindow)
{
    auto& builder = Make<HouseUIBuilder>();
    builder.Build();
    builder.Build();
    // Asked for after the builds, this has to return the canvas that already carries the panel, or
    // the search below would find none.
    Canvas* canvas = builder.EnsureCanvas();
    ASSERT_TRUE(canvas);
    // Counted by name because the canvas may have other children, and a second Build must not
    // leave a second panel.
    int panels = 0;
    for (const SceneObject* child : canvas->Object().Children())
        panels += child->Name() == "HousePanel" ? 1 : 0;
    EXPECT_EQ(panels, 1);
    SceneObject& panel = *canvas->Object().FindChild("HousePanel");
    auto& window = panel.Get<UI::HouseUI>();
    EXPECT_EQ(window.upgradesRoot.Get(), panel.FindChild("Content"));
    // The row serves as a pattern to copy, so it stays hidden and does not appear as a row itself.
    EXPECT_FALSE(panel.FindChild("UpgradeRowPrefab")->IsActiveSelf());
    EXPECT_TRUE(panel.FindChild("UpgradeRowPrefab")->Find<UpgradeRow>());
    EXPECT_TRUE(WasLogged("[HouseUIBuilder] Created House UI"));

    auto& gym = Make<GymBuilder>();
    gym.BuildHouse();
    House& house = gym.Object().Children()[0]->Get<House>();
    // The house was built by another builder after the panel, yet opening it has to reach this
    // very window and fill its content with rows.
    house.OpenUI();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.upgradesRoot->Children().size(), 4U) << "a row per upgrade";
    EXPECT_EQ(window.upgradesRoot->Children()[0]->FindChild("Name")->Name(), "Name");
}

TEST_F(BuilderTest, LootMarkersAndCoinPilesGlow)
{
    auto& builder = Make<LootMarkerBuilder>();
    // A beam this low would get too short a particle lifetime, so the lower bound of 0.1 applies.
    builder.beamHeight = 0.3f;
    builder.Build();
    const SceneObject& marker = *builder.Object().FindChild("LootMarker");
    EXPECT_EQ(ChildNames(marker), (std::vector<std::string>{"Sphere", "BeamCore", "BeamGlow", "GroundGlow"}));
    const ParticleSystem& core = marker.FindChild("BeamCore")->Get<ParticleSystem>();
    EXPECT_FLOAT_EQ(core.settings.lifetime.max, 0.1f) << "clamped";
    EXPECT_TRUE(core.IsEmitting());

    builder.BuildGoldCoinPiles();
    const SceneObject& large = *builder.Object().FindChild("LargeGoldPile");
    // One counter for each layer, 0 to 2; the large pile has 6 + 4 + 2 = 12 coins.
    int layers[3] = {};
    for (const SceneObject* coin : large.Children())
        if (coin->Name().starts_with("Coin_L"))
            ++layers[coin->Name()[6] - '0'];
    EXPECT_EQ(layers[0], 6);
    EXPECT_EQ(layers[1], 4);
    EXPECT_EQ(layers[2], 2);
    EXPECT_TRUE(large.FindChild("Coin_L1_00"));
    const ParticleSystem& sparkle = large.FindChild("GoldGlow")->Get<ParticleSystem>();
    EXPECT_FLOAT_EQ(sparkle.settings.rate, 80);
    EXPECT_FLOAT_EQ(sparkle.settings.speed.max, 2.4f);
    EXPECT_EQ(builder.Object().FindChild("SmallGoldPile")->Children().size(), 4U) << "three coins and the sparkle";

    builder.CreateGoldPile("Single", 1, 0.2f, {}, nullptr, nullptr);
    const SceneObject& single = *builder.Object().FindChild("Single/Coin_L0_00");
    EXPECT_NEAR(single.LocalPosition().x, 0.12f, 1e-5);
    EXPECT_NEAR(single.LocalPosition().y, 0.01f, 1e-5);
    // A pile of no coins is still created and still sparkles, at a rate of 25.
    builder.CreateGoldPile("None", 0, 0.2f, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(builder.Object().FindChild("None/GoldGlow")->Get<ParticleSystem>().settings.rate, 25);

    // Re-applying a marker lengthens short stretched beams only.
    SceneObject& copy = builder.Object().AddChild("Copy");
    // The copy stays inactive until both beams and the setup component are in place, so that
    // activating it finds the children it has to adjust.
    copy.SetActive(false);
    ParticleSettings shortBeam{.facing = ParticleFacing::Velocity, .lengthScale = 0.5f};
    ParticleSettings longBeam{.facing = ParticleFacing::Velocity, .lengthScale = 1.5f};
    copy.AddChild("A").Add<ParticleSystem>(shortBeam);
    copy.AddChild("B").Add<ParticleSystem>(longBeam);
    copy.Add<LootMarkerAutoSetup>();
    copy.SetActive(true);
    // Both beams stretch along their velocity, so only the length decides: 0.5 is raised to 2,
    // while 1.5 is already long enough and stays.
    EXPECT_FLOAT_EQ(copy.FindChild("A")->Get<ParticleSystem>().settings.lengthScale, 2);
    EXPECT_FLOAT_EQ(copy.FindChild("B")->Get<ParticleSystem>().settings.lengthScale, 1.5f);
}

} // namespace
} // namespace Vardello::Prototype
