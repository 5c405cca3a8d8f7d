/*
 * Checks the base of the windows that keep labels over tracked objects, with a small record, view
 * and window of its own. A marker is handed to the window, which refreshes a record from it; a
 * changed value in the record wakes a reaction in the view, and the view is placed by projecting
 * the marker's position through the main camera. Views are bound to records by index and do not
 * belong to a marker, so a removal shifts labels between views.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/world/WorldLabelStage.h"
#include "legacy/ui/world/WorldUIWindow.h"
#include "support/EngineTest.h"

namespace Content::Scripts::UI::Helpers::New {
namespace {

using namespace Engine;

struct Marker : Component {
    std::string label;
};

struct LabelData : WorldUIBaseData {
    // The base and the label get the same lifetime, that of the record.
    explicit LabelData(Engine::Lifetime lifetime) : WorldUIBaseData(lifetime), Label(lifetime, std::string()) {}
    Atom<std::string> Label;
};

/// Writes its record's label, and counts the runs of that reaction.
struct LabelView : WorldUIBaseView<LabelData> {
    // Reading the label inside the reaction is what subscribes the view to it; the view's lifetime
    // bounds the subscription.
    void OnUpdateData() override
    {
        React(ViewLifetime(), [this] {
            shown = Data()->Label.Value();
            ++runs;
        });
    }
    std::string shown;
    int runs = 0;
};

struct LabelWindow : WorldUIWindow<LabelWindow, Marker, LabelData, LabelView> {
    // Runs for an unchanged marker too: setting an equal value must not wake the view, which the
    // runs counter shows.
    void RefreshData(Marker& marker, LabelData& record) override { record.Label.SetValue(marker.label); }
};

class WorldUITest : public Testing::EngineTest {
protected:
    WorldUITest()
    {
        camera.Object().SetPosition({0, 0, -10});
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>();
        canvas.Add<MainCanvas>();
        window.viewTemplate = Template("Label", [](SceneObject& root) { root.Add<LabelView>(); });
        window.root = canvas.Get<RectTransform>();
        controller.windows = {window};
        // Wakes the window after its template, root and place in the controller's list are set.
        scene.SetActive(true);
        Step();
    }

    Marker& AddMarker(std::string label, Vec3 position)
    {
        Marker& marker = SceneObject::Create(label, &scene).Add<Marker>();
        marker.label = std::move(label);
        marker.Object().SetPosition(position);
        // The marker is complete before the window sees it, so the label is right without waiting
        // for a frame.
        window.CreateView(marker);
        return marker;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> labels;
        for (const LabelView* view : window.Views())
            labels.push_back(view->shown);
        return labels;
    }
    Vec2 Expected(Vec3 point) const
    {
        return UI::New::Testing::OnCanvas(camera, canvas.Get<RectTransform>().Size(), point);
    }

    // Stays first among these members because the ones below are built from it as they are
    // initialised.
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
    SceneObject& canvas = scene.AddChild("Canvas");
    WindowsController& controller = scene.Add<WindowsController>();
    LabelWindow& window = canvas.AddChild("Labels").Add<LabelWindow>();
};

TEST_F(WorldUITest, ObjectsAreTrackedOnceAndARemovalBindsTheViewsAgainByIndex)
{
    Marker& first = AddMarker("first", {});
    AddMarker("second", {1, 0, 0});
    AddMarker("third", {2, 0, 0});
    window.CreateView(first);
    EXPECT_EQ(window.ElementsData().size(), 3u);
    // No frame has run yet, so the label waits at 9999, out of sight.
    EXPECT_EQ(window.Views()[0]->Rt().AnchoredPosition().y, 9999);

    // This marker was never tracked, so its removal has to leave the list as it is.
    Marker& stranger = SceneObject::Create("Stranger", &scene).Add<Marker>();
    window.RemoveView(stranger);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "second", "third"}));

    // Held apart because the list is about to shrink: removing the first marker frees the last
    // view, while the first two are bound to the remaining records.
    const Ref<LabelView> last = window.Views()[2];
    window.RemoveView(first);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second", "third"}));
    EXPECT_FALSE(last->Object().IsActiveSelf());
}

TEST_F(WorldUITest, RecordsWakeTheirViewsOnlyOnChangeAndLabelsFollowTheirObjects)
{
    Marker& marker = AddMarker("chest", {1, 2, 3});
    LabelView& view = *window.Views()[0];
    Step();
    const int runs = view.runs;
    // Guards the next check: a point in the canvas middle would tell little about the projection.
    EXPECT_NE(Expected({1, 2, 3}), Vec2(0));
    EXPECT_EQ(view.Rt().AnchoredPosition(), Expected({1, 2, 3}));

    Step(3);
    EXPECT_EQ(view.runs, runs);
    marker.label = "open chest";
    marker.Object().SetPosition({-2, 1, 0});
    Step();
    EXPECT_EQ(view.shown, "open chest");
    EXPECT_EQ(view.Rt().AnchoredPosition(), Expected({-2, 1, 0}));

    // The offset counts in world units: (-2, 1, 0) plus (0, 1, 0) gives the point expected below.
    view.offset = {0, 1, 0};
    Step();
    EXPECT_EQ(view.Rt().AnchoredPosition(), Expected({-2, 2, 0}));
}

TEST_F(WorldUITest, LabelsArePlacedOnceAFrameAndOnlyForTheMainCamera)
{
    AddMarker("post", {1, 1, 0});
    Camera& other = scene.AddChild("Portrait").Add<Camera>();
    other.order = 5;
    Step();
    LabelView& view = *window.Views()[0];
    const Vec2 placed = view.Rt().AnchoredPosition();

    // Moved by hand so that a new placing would show. The first event comes from a camera that is
    // not the main one, the second from the main one, which has already placed the labels in this
    // frame; neither may move it.
    view.Rt().SetAnchoredPosition({7, 7});
    CameraPreRender().Raise(other);
    CameraPreRender().Raise(camera);
    EXPECT_EQ(view.Rt().AnchoredPosition(), Vec2(7, 7));
    Step();
    EXPECT_EQ(view.Rt().AnchoredPosition(), placed);
}

TEST_F(WorldUITest, ClosedWindowKeepsItsViewsPlacedAndCatchesUpWithTheListWhenOpened)
{
    Marker& marker = AddMarker("well", {});
    // A closed window makes no new views but keeps placing those it has: gate gets none until the
    // opening, while well's label follows its marker to (1, 0, 0).
    window.Close();
    AddMarker("gate", {});
    marker.Object().SetPosition({1, 0, 0});
    Step();
    EXPECT_EQ(window.Views().size(), 1u);
    EXPECT_EQ(window.Views()[0]->Rt().AnchoredPosition(), Expected({1, 0, 0}));

    window.Open();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"well", "gate"}));
}

} // namespace
} // namespace Content::Scripts::UI::Helpers::New
