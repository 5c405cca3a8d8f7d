/*
 * Pins down when scene objects and their components are created, started, updated, paused and
 * destroyed, and what references, events and poses do meanwhile. Probes write each callback into a
 * journal shared with the fixture, and a test compares that journal with the expected order. A
 * probe can also run a test's code from inside one chosen callback, which is how destruction in
 * the middle of a call is reached. `Take` empties the journal, so a check covers what happened
 * since the previous `Take`.
 */
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down its callbacks, and runs the test's own code inside one of them.
struct Probe : Component {
    explicit Probe(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }

    // The entry is written before the action runs, so an action that calls `Take` also removes the
    // entry of its own callback. The action runs at each matching callback, not just the first,
    // and a probe with `when` left unset runs none.
    void Note(const std::string& callback)
    {
        journal->push_back(Object().Name() + " " + callback);
        if (callback == when)
            action();
    }

    // Shared ownership lets the journal outlast the probes, whose last entries are read after they
    // are destroyed.
    std::shared_ptr<Journal> journal;
    std::string when;
    std::function<void()> action;
};

struct Lifetimes : Testing::EngineTest {
    // Outside a scene's build function, "create" and "enable" are already in the journal when this
    // returns.
    Probe& AddProbe(std::string name, SceneObject* parent = nullptr)
    {
        return SceneObject::Create(std::move(name), parent).Add<Probe>(journal);
    }
    Journal Take() { return std::exchange(*journal, {}); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(Lifetimes, ASceneIsCreatedInListedOrderBeforeAnyFirstFrame)
{
    // The check inside the build function shows that callbacks are held back until the whole scene
    // has been built.
    Scenes::Register({"scene", [this](SceneObject& root) {
                          AddProbe("a", &root);
                          AddProbe("b", &root);
                          EXPECT_THAT(*journal, IsEmpty());
                      }});
    Scenes::Load("scene");
    Step();
    // Creation and enabling go object by object, but both probes start before either one updates.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                    "b update"));
}

TEST_F(Lifetimes, ReuseRepeatsEnableAndDisableButNotCreationOrStart)
{
    Probe& probe = AddProbe("a");
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
    Step();
    Take();
    probe.Object().SetActive(false);
    Step();
    probe.Object().SetActive(true);
    // Pausing time does not stop the frame's callbacks: "a update" is still expected below. While
    // the object was inactive, the earlier step gave it no update.
    Time::SetPaused(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update"));
}

TEST_F(Lifetimes, AnObjectThatDestroysItselfStaysUsableForTheRestOfTheCall)
{
    Probe& probe = AddProbe("a");
    const Ref<Probe> child = AddProbe("child", &probe.Object());
    const Ref<Probe> remembered = probe;
    probe.Object().SetPosition({1, 2, 3});
    probe.when = "update";
    // Runs inside the probe's own update. References read null at once, yet the object itself can
    // still be used until the call returns, and a child added to it now is neither announced nor
    // left in the scene.
    probe.action = [&] {
        Take();
        probe.Object().DestroyNow();
        EXPECT_FALSE(remembered);
        EXPECT_EQ(probe.Object().Position(), Vec3(1, 2, 3));
        probe.Object().AddChild("born too late");
    };
    Step();
    // The whole tree is disabled first and destroyed afterwards, parent before child in both
    // passes.
    EXPECT_THAT(Take(), ElementsAre("a disable", "child disable", "a destroy", "child destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0u);

    // The freed slots are taken again, and the old references still read null.
    AddProbe("b");
    AddProbe("c");
    EXPECT_FALSE(remembered || child);
    // Using a dead reference throws instead of reaching the new object that may have its slot.
    EXPECT_THROW(remembered->Object(), std::logic_error);
}

TEST_F(Lifetimes, AChildMayDestroyItsParentWhileItIsBeingDestroyed)
{
    SceneObject& parent = AddProbe("parent").Object();
    Probe& child = AddProbe("child", &parent);
    child.when = "destroy";
    // Destroys the parent from the child's own `OnDestroy`. The child's destruction is not
    // repeated, and the parent's callbacks follow it.
    child.action = [&] { parent.DestroyNow(); };
    Take();
    child.Object().DestroyNow();
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disable", "child destroy", "parent disable", "parent destroy"));
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Lifetimes, DeferredDestructionWaitsForTheFrameEndOrItsScaledDelay)
{
    const Ref<SceneObject> soon = SceneObject::Create("soon");
    const Ref<SceneObject> later = SceneObject::Create("later");
    soon->Destroy();
    // The delay counts scaled time: the paused second adds nothing to it, and 0.6 seconds after
    // resuming exceed the 0.5. The destruction without a delay happens even while paused.
    later->Destroy(0.5f);
    EXPECT_TRUE(soon);
    Time::SetPaused(true);
    RunFor(1);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    Time::SetPaused(false);
    RunFor(0.6f);
    EXPECT_FALSE(later);
}

TEST_F(Lifetimes, AnErrorInOneCallbackIsLoggedAndTheFrameGoesOn)
{
    Probe& faulty = AddProbe("a");
    faulty.when = "update";
    faulty.action = [] { throw std::logic_error("boom"); };
    AddProbe("b");
    // The expected text names the component type, the object and the error's message. It is
    // announced before the step that logs it.
    ExpectError("[Probe on a] boom");
    Step();
    EXPECT_EQ(Take().back(), "b update");
}

TEST_F(Lifetimes, PauseAndQuitReachHiddenObjectsBeforeAnythingIsDestroyed)
{
    AddProbe("shown");
    AddProbe("hidden").Object().SetActive(false);
    // A global, separate from the fixture's own journal; the restart must leave it empty.
    Global<Journal>().push_back("left over");
    Take();
    runtime->SetFocused(false);
    Restart();
    // The hidden probe gets pause and quit, but no second "disable", because it was disabled
    // before the `Take`.
    EXPECT_THAT(Take(), ElementsAre("shown pause", "hidden pause", "shown quit", "hidden quit", "shown disable",
                                    "shown destroy", "hidden destroy"));
    EXPECT_THAT(Global<Journal>(), IsEmpty());
}

TEST_F(Lifetimes, TheExitingFlagHoldsFromTheQuitCallbacksThroughTheLastDestruction)
{
    std::vector<std::string> seen;
    const auto watch = [&](Probe& probe, std::string when) {
        probe.when = when;
        // `when` is copied because the parameter is gone by the time the action runs; `seen` lives
        // as long as the test and is captured by reference.
        probe.action = [&, when] { seen.push_back(when + (Platform::IsQuitting() ? " exiting" : " running")); };
    };
    Probe& early = AddProbe("early");
    watch(early, "destroy");
    watch(AddProbe("quitter"), "quit");
    watch(AddProbe("last"), "destroy");
    // This one dies in an ordinary frame, so it sees "running"; the other two are reached by the
    // restart.
    early.Object().Destroy();
    Step();
    Restart();
    EXPECT_THAT(seen, ElementsAre("destroy running", "quit exiting", "destroy exiting"));
    EXPECT_FALSE(Platform::IsQuitting()) << "a new run starts afresh";
}

TEST_F(Lifetimes, OnlyKeptObjectsSurviveASceneChange)
{
    Scenes::Register({"empty", [](SceneObject&) {}});
    const Ref<SceneObject> lost = SceneObject::Create("lost");
    const Ref<SceneObject> kept = lost->AddChild("kept");
    // The kept object starts as a child of the lost one, so it must also survive its parent's
    // destruction.
    Scenes::KeepAcrossScenes(*kept);
    Scenes::LoadAdditive("empty");
    EXPECT_TRUE(lost);
    Scenes::Load("empty");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
}

TEST_F(Lifetimes, ARaiseCallsItsOriginalHandlersUnlessTheirOwnerDied)
{
    Event<int> event;
    Scope first, unsubscribed, destroyed, added;
    // Changes the list in the middle of the first raise. The handler unsubscribed here is still
    // called in that raise, the one whose scope was reset is skipped, and the added one waits for
    // the second raise. Having removed itself, this handler does not subscribe the added one
    // twice.
    event.Subscribe(first, [&] {
        event.Unsubscribe(first);
        event.Unsubscribe(unsubscribed);
        destroyed.Reset();
        event.Subscribe(added, [&](int value) { journal->push_back("added " + std::to_string(value)); });
    });
    event.Subscribe(unsubscribed, [&] { journal->push_back("unsubscribed"); });
    event.Subscribe(destroyed, [&] { journal->push_back("destroyed"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(Take(), ElementsAre("unsubscribed", "added 2"));
}

TEST_F(Lifetimes, ReparentingKeepsTheChosenPose)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    // The local offset (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees to (2, 0, 0), and lands
    // at (12, 0, 0).
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    // The local pose is worked out anew to cancel the parent's move, turn and scale of 2, so the
    // world scale stays 1.
    child.SetParent(&parent, Keep::WorldPose);
    EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), Axis::Forward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    // The child already hangs under this parent, so the call would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

} // namespace
