/*
 * Checks the minimap window from the map arithmetic up to the laid-out HUD scene. Map elements
 * register with the map elements host, the window keeps a view for an element whose key is known,
 * and a frame then moves the map picture and the icons around the player. One fixture builds the
 * window by hand over a small test configuration; the other takes the scene of the layout
 * functions over the older configuration. Both build an inactive scene, wire it, activate it and
 * run a frame, so a test body starts with the map already made.
 */
#include "content/legacy/LegacyMap.h"
#include "content/legacy/ui/LegacyHudLayout.h"
#include "content/legacy/ui/LegacyMinimapLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/world/MapUtils.h"
#include "legacy/ui/world/MinimapWindow.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/FocusCameraSystem.h"

namespace Content::Scripts::UI::New::Map {
namespace {

using namespace Engine;
using Helpers::New::WorldUIMinimapItemView;

/// A location of 100 x 100 world units around the origin.
struct Square : Data::Scripts::LocationView {
    Rect Size() const override { return {-50, -50, 100, 100}; }
};

// Nothing here registers by itself: a test sets the key, the player flag and the position, then
// calls RegisterMapElement. Both calls dereference the host service at once, so a host must be set
// before the first of them.
struct Element : Component, DataModels::IMapElement {
    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string MapItemKey() const override { return key; }
    bool IsPlayer() const override { return player; }
    void RegisterMapElement() override { Utils::Service<DataModels::IMapElementsHost>::Get()->Create(*this); }
    void UnRegisterMapElement() override { Utils::Service<DataModels::IMapElementsHost>::Get()->Remove(*this); }
    std::string key;
    bool player = false;
};

/// The older root of a configuration folder, with one of its locations wired to a scene component as a scene does.
class MinimapRootTest : public DataModels::Testing::LegacyModelsTest {
protected:
    void StartRootIn(Square& location, const std::string& folder, const std::string& key)
    {
        // The root stays inactive while its configs are gathered, so it is activated with the
        // complete list, the wired location included.
        auto& object = SceneObject::CreateInactive("Legacy Root");
        DataModels::Initializer& root = object.Add<DataModels::Initializer>();
        for (auto config : Data::Scripts::ModelConfigLoader::LoadFolder(folder)) {
            if (auto* locations = dynamic_cast<const Data::Scripts::LocationsModelConfig*>(config.get())) {
                // The loaded config is const, so the location is written into a copy, and the copy
                // takes the loaded one's place in the root's list. A key that matches no entry
                // leaves the copy as loaded; configs of other kinds are pushed untouched.
                auto wired = std::make_shared<Data::Scripts::LocationsModelConfig>(*locations);
                for (auto& entry : wired->entries)
                    if (entry.key == key)
                        entry.location = location;
                config = wired;
            }
            root.configs.push_back(config);
        }
        object.SetActive(true);
        rootObject = &object;
    }
    /// A map element of that map item key at the point, on the map from now on.
    static Element& AddElementTo(SceneObject& parent, std::string key, Vec3 position, bool player)
    {
        // The object takes its name from the key before the next line moves the key away.
        Element& element = SceneObject::Create(key, &parent).Add<Element>();
        element.key = std::move(key);
        element.player = player;
        element.Object().SetPosition(position);
        // Registering comes last, so the host meets an element that already has its key, player
        // flag and place.
        element.RegisterMapElement();
        return element;
    }
};

class MinimapTest : public MinimapRootTest {
protected:
    MinimapTest()
    {
        // Announced before the root starts and the scene wakes, so a matching error logged at
        // either step is already expected.
        ExpectError("[Icons] Sprite");
        StartRootIn(square, "legacy/test", "home");
        auto& mainCamera = scene.AddChild("Main Camera").Add<Cameras::MainCamera>();
        mainCamera.originalCamera = mainCamera.Object().Add<Camera>();
        canvas.Add<RectTransform>();
        window.minimapRoot = canvas.Get<RectTransform>();
        window.minimapViewTemplate = Template("Map", [](SceneObject& root) {
            root.Add<RectTransform>();
            MinimapView& view = root.Add<MinimapView>();
            view.map = RectTransform::Create("Picture", root);
            view.mapIcon = view.map->Object().Add<Image>();
            view.minimapElementsRoot = RectTransform::Create("Icons", root);
        });
        // The lambda keeps its own share of the style asset instead of reaching through the
        // fixture, so the template does not depend on this member.
        window.minimapItemViewTemplate = Template("Mark", [colors = colors](SceneObject& root) {
            WorldUIMinimapItemView& view = root.Add<WorldUIMinimapItemView>();
            view.content = RectTransform::Create("Content", root);
            view.icon = view.content->Object().Add<Image>();
            view.iconColorStyle = colors;
        });
        controller.windows = {window};
        // Activation follows the templates, the root transform and the window list, since the
        // window and the controller work from them; the frame after it gives the map time to be
        // built.
        scene.SetActive(true);
        Step();
    }

    Element& AddElement(std::string key, Vec3 position, bool player = false)
    {
        return AddElementTo(scene, std::move(key), position, player);
    }
    // An index with no view throws from at() and fails the test instead of reading past the list.
    WorldUIMinimapItemView& ViewOf(std::size_t index) const { return *window.ItemViews().at(index); }

    // Names a colour for npc_mark alone, so bed_mark shows what becomes of an icon without a
    // variant: it stays white.
    std::shared_ptr<Vardello::ColorStyleAsset> colors = std::make_shared<Vardello::ColorStyleAsset>(
        "Marks", Vardello::ColorStyleAsset::Variants{{"npc_mark", Colors::Red}});
    Square& square = SceneObject::Create("Home").Add<Square>();
    // Members are initialised in the order they are declared, so the scene must stay above the
    // controller, canvas and window that are built from it.
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    SceneObject& canvas = scene.AddChild("Canvas");
    MinimapWindow& window = canvas.AddChild("Minimap").Add<MinimapWindow>();
};

TEST_F(MinimapTest, MapCoordinatesCarryTheWorldRectangleOntoTheMapRectangle)
{
    const Rect world{-50, -50, 100, 100}, map{-256, -128, 512, 256};
    using Helpers::New::MapUtils::WorldToMapPosition;
    EXPECT_EQ(WorldToMapPosition(world, map, {-50, -50}), Vec2(-256, -128));
    EXPECT_EQ(WorldToMapPosition(world, map, {50, 50}), Vec2(256, 128));
    // For x, (25 + 50) / 100 = 0.75 of the width, and -256 + 0.75 * 512 = 128. For y, 0 lies half
    // way up, and -128 + 0.5 * 256 = 0.
    EXPECT_EQ(WorldToMapPosition(world, map, {25, 0}), Vec2(128, 0));
}

TEST_F(MinimapTest, PlayerIconSettlesAtTheCentreAndTheMapAndOtherIconsMoveUnderIt)
{
    MinimapView& map = *window.Map();
    EXPECT_EQ(map.MinimapRectTransform().SizeDelta(), Vec2(512, 256));
    EXPECT_EQ(map.MinimapRectTransform().Object().LocalScale(), Vec3(2));
    AddElement("bed_mark", {-50, 0, -50});
    AddElement("bed_mark", {25, 0, 0}, true);
    // No frame has run since the element was added, so its icon still waits at 9999, far outside
    // the map.
    EXPECT_EQ(ViewOf(0).Rt().AnchoredPosition().y, 9999);

    Step();
    Step();
    EXPECT_EQ(ViewOf(1).Rt().AnchoredPosition(), Vec2(0));
    // The player at x = 25 stands at 128 on the unscaled map; at scale 2 that is 256, so the map
    // moves 256 to the left to bring him to the centre.
    EXPECT_EQ(map.MinimapRectTransform().AnchoredPosition(), Vec2(-256, 0));
    // The corner (-50, -50) maps to (-256, -128), doubled to (-512, -256), and then shares the
    // map's shift of -256 in x.
    EXPECT_EQ(ViewOf(0).Rt().AnchoredPosition(), Vec2(-512 - 256, -256));
    EXPECT_EQ(ViewOf(0).content->Object().LocalScale(), Vec3(0.5f));
}

TEST_F(MinimapTest, IconsTurnOnlyWhenTheirMapItemAllowsAndTakeTheirColourByKey)
{
    const Quat heading = glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0));
    // Both elements get the same turn about the up axis; the npc_mark icon shows it with the
    // opposite sign, and the bed_mark icon stays upright.
    AddElement("npc_mark", {}).Object().SetRotation(heading);
    AddElement("bed_mark", {}).Object().SetRotation(heading);
    Step();
    EXPECT_NEAR(ViewOf(0).Rt().Angle(), -90, 1e-3);
    EXPECT_NEAR(ViewOf(1).Rt().Angle(), 0, 1e-3);
    EXPECT_EQ(ViewOf(0).icon->GetColor(), Colors::Red);
    EXPECT_EQ(ViewOf(1).icon->GetColor(), Colors::White);
}

TEST_F(MinimapTest, AnIconFollowsItsElementToAnotherMapItem)
{
    Element& npc = AddElement("bed_mark", {});
    npc.Object().SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)));
    Step();
    ASSERT_NEAR(ViewOf(0).Rt().Angle(), 0, 1e-3);

    // The key changes on a registered element, with no second registration: the window has to read
    // the key again in the next frame and give the same view both the turn and the colour of the
    // new item.
    npc.key = "npc_mark";
    Step();
    EXPECT_NEAR(ViewOf(0).Rt().Angle(), -90, 1e-3);
    EXPECT_EQ(ViewOf(0).icon->GetColor(), Colors::Red);
}

TEST_F(MinimapTest, ElementsAreShownOnceOnlyWithAKnownMapItemAndComeBackAfterAClose)
{
    Element& npc = AddElement("npc_mark", {});
    // AddElement has registered this one already, so the repeat must add no second view.
    npc.RegisterMapElement();
    AddElement("no_such_mark", {});
    EXPECT_EQ(window.ItemViews().size(), 1u);

    // Closing drops the views and the map but not the knowledge of the element: reopening shows it
    // again without a new registration, and still once.
    window.Close();
    EXPECT_TRUE(window.ItemViews().empty() && !window.Map());
    window.Open();
    EXPECT_EQ(window.ItemViews().size(), 1u);
    // Removal takes effect at once, without a frame in between.
    npc.UnRegisterMapElement();
    EXPECT_TRUE(window.ItemViews().empty());
}

/// The minimap as the older scene lays it out, in the HUD group, over the scene's own configuration.
class LegacyMinimapTest : public MinimapRootTest {
protected:
    LegacyMinimapTest()
    {
        StartRootIn(square, "legacy", "location_city");
        auto& mainCamera = scene.AddChild("Main Camera", {0, 1, -6}).Add<Cameras::MainCamera>();
        mainCamera.originalCamera = mainCamera.Object().Add<Camera>();
        Utils::Service<Systems::FocusCameraSystem>::Set(&system);
        controller.windows = {window, focus};
        // Listing the window's object here is what lets HideAllHUDObjects take the minimap away.
        controller.hudObjects = {window.Object()};
        scene.SetActive(true);
        Step();
    }
    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }

    Square& square = SceneObject::Create("City").Add<Square>();
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    Systems::FocusCameraSystem& system = scene.Add<Systems::FocusCameraSystem>();
    MinimapWindow& window =
        Vardello::Content::Legacy::AddLegacyMinimapWindow(scene, Vardello::Content::DrawLegacyMap());
    FocusCamera::FocusCameraWindow& focus = Vardello::Content::Legacy::AddLegacyFocusCameraWindow(scene);
};

TEST_F(LegacyMinimapTest, TheFramedMapFollowsThePlayerLeavesWithTheHudAndComesBackAtATouch)
{
    // Added once, before the loop: the second pass finds them again after a close and a reopening,
    // with no new registration. The player comes second, so his icon is at index 1.
    AddElementTo(scene, "map_npc", {10, 0, 0}, false);
    AddElementTo(scene, "map_player", {-20, 0, 5}, true);
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        Step(2);
        ASSERT_NE(window.Map(), nullptr);
        EXPECT_EQ(window.Map()->mapIcon->GetSprite(), Icons::Find("map_city"));
        EXPECT_EQ(window.ItemViews().at(1)->Rt().AnchoredPosition(), Vec2(0)) << "the player's arrow at the centre";
        EXPECT_TRUE(ui.IsVisible("LegacyMinimapView/Elements/LegacyMinimapItemView/Content"));
        Screenshot(size.x == 540 ? "legacy_minimap_540" : "legacy_minimap_1080");

        controller.HideAllHUDObjects();
        // The callback opens the focus window, whose Done button is tapped below to bring the HUD
        // back. The 1.3 seconds after each step leave time for the windows to change over.
        system.FocusOnTarget(&scene, [] { Utils::Service<FocusCamera::FocusCameraWindow>::Get()->Open(); });
        RunFor(1.3f);
        EXPECT_FALSE(IsShown(window) || window.Map()) << "the close gives the map back";
        ui.Tap("LegacyFocusCameraWindow/Done");
        RunFor(1.3f);
        EXPECT_TRUE(IsShown(window) && window.Map());
        EXPECT_EQ(window.ItemViews().size(), 2u);
    }
}

} // namespace
} // namespace Content::Scripts::UI::New::Map
