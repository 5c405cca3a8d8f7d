#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Tasks : Testing::EngineTest {
    Task<int> Inner(float seconds, Clock clock)
    {
        const ScopeExit cleanUp([this] { trace += "cleaned "; });
        trace += "began ";
        co_await Delay(seconds, clock);
        co_return 7;
    }

    Task<> Outer(float seconds, Clock clock = Clock::Scaled)
    {
        const int result = co_await Inner(seconds, clock);
        trace += std::to_string(result);
    }

    Task<> Listen(CompletionSource<std::string> source) { trace += co_await source.Result(); }

    Task<> DestroyOwner(Ref<SceneObject> owner)
    {
        co_await NextFrame();
        owner->DestroyNow();
        trace += "went on ";
        co_await NextFrame();
        trace += "too far";
    }

    std::string trace;
};

TEST_F(Tasks, RunAtOnceAndWaitOnTheirOwnClock)
{
    Time::SetPaused(true);
    const TaskHandle scaled = StartTask(scope, Outer(1));
    const TaskHandle unscaled = StartTask(scope, Outer(1, Clock::Unscaled));
    EXPECT_EQ(trace, "began began ");
    Step(59);
    EXPECT_TRUE(unscaled.IsRunning());
    Step();
    EXPECT_EQ(trace, "began began cleaned 7");
    EXPECT_TRUE(scaled.IsRunning());
    scope.Reset();
}

TEST_F(Tasks, CancellingCleansUpAtOnceAndNeverResumes)
{
    SceneObject& object = SceneObject::Create("owner");
    Component& component = object.Add<Component>();
    StartTask(scope, Outer(1)).Stop();
    StartTask(component.WhileEnabled(), Outer(1));
    StartTask(component, Outer(1));
    object.SetActive(false);
    EXPECT_EQ(trace, "began cleaned began began cleaned ");
    object.DestroyNow();
    RunFor(2);
    EXPECT_EQ(trace, "began cleaned began began cleaned cleaned ");
}

TEST_F(Tasks, OneThatDestroysItsOwnerRunsToItsNextWait)
{
    SceneObject& object = SceneObject::Create("owner");
    StartTask(object, DestroyOwner(object));
    Step(3);
    EXPECT_EQ(trace, "went on ");
}

TEST_F(Tasks, WaitersResumeLaterAndAFailureIsLogged)
{
    const CompletionSource<std::string> done, failed;
    StartTask(scope, Listen(done));
    StartTask(scope, Listen(done));
    StartTask(scope, Listen(failed));
    EXPECT_TRUE(done.Complete("x"));
    EXPECT_FALSE(done.Complete("y"));
    failed.Fail(std::make_exception_ptr(std::runtime_error("no luck")));
    EXPECT_EQ(trace, "");
    ExpectError("[Task] no luck");
    Step();
    EXPECT_EQ(trace, "xx");
}

TEST_F(Tasks, TheOwnersOfTheTimeScaleDoNotUndoEachOther)
{
    Time::SetDeveloperSpeed(2);
    Time::SetSlowMotion(0.25f);
    Time::SetPaused(true);
    Time::SetSlowMotion(1);
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetPaused(false);
    EXPECT_EQ(Time::Scale(), 2);
}

} // namespace
