/*
 * Checks that a pool hands out, takes back, times, adopts and trims instances of a template.
 * Instances move between idle, under the pool's own object, and in use; `Count` covers both,
 * `IdleCount` the first. The tests tell reuse from creation by comparing addresses and by the
 * callback counters of `Spark`.
 */
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// Counts the callbacks of its uses.
struct Spark final : Component {
    int created = 0, enabled = 0, disabled = 0;

private:
    void OnCreate() override { ++created; }
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

struct ObjectPoolTest : Testing::EngineTest {
    const Template spark{"Spark", [](SceneObject& root) { root.Add<Spark>(); }};
    // Must be declared after `spark`, because members are initialised in order and the pool is
    // looked up by that template.
    ObjectPool::Pool& pool = ObjectPool::PoolOf(spark);
};

TEST_F(ObjectPoolTest, GrowsPastItsSizeAndAReleaseDisablesAndReparents)
{
    SceneObject& holder = SceneObject::Create("Holder");
    // The pool is filled to 3 and one instance is handed out, which leaves 2 idle.
    Spark* first = ObjectPool::Pick<Spark>(spark, {1, 2, 3}, {}, 3, ObjectPool::Forever, &holder);
    ASSERT_TRUE(first);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(first->Object().Parent(), &holder);
    EXPECT_EQ(first->Object().Position(), Vec3(1, 2, 3));
    // The first two picks use up the idle pair and the other two make new instances: 3 + 2 = 5.
    for (int i = 0; i < 4; ++i)
        ObjectPool::Pick(spark, {}, {}, 3);
    EXPECT_EQ(pool.Count(), 5) << "it grows when every instance is out";

    EXPECT_EQ(ObjectPool::Release(first->Object()), ObjectPool::Return::Kept);
    // A second release is reported and changes nothing, so `disabled` stays at 1.
    EXPECT_EQ(ObjectPool::Release(first->Object()), ObjectPool::Return::AlreadyBack);
    EXPECT_EQ(first->disabled, 1);
    EXPECT_FALSE(first->Object().IsActiveSelf());
    EXPECT_EQ(first->Object().Parent(), &pool.Object());

    EXPECT_EQ(ObjectPool::Pick<Spark>(spark, {}, {}), first) << "the last given back is the first handed out";
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(first->enabled, 2);
}

TEST_F(ObjectPoolTest, AnInstanceWithALifetimeComesBackByItselfOnceOnly)
{
    // With a lifetime of 0.5 it is still out after 0.4 seconds and back after 0.6.
    Spark& brief = *ObjectPool::Pick<Spark>(spark, {}, {}, 0, 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(brief.Object().IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(brief.Object().IsActiveSelf());

    // Taken again for good, it keeps no trace of the old lifetime.
    ObjectPool::Pick(spark, {}, {}, 0, 0.5f);
    // The pool's one instance was idle, so the timed pick above took `brief` again. It is given
    // back early and then taken without a lifetime.
    ObjectPool::Release(brief.Object());
    EXPECT_EQ(ObjectPool::Pick<Spark>(spark, {}, {}), &brief);
    RunFor(1);
    EXPECT_TRUE(brief.Object().IsActiveSelf());
}

TEST_F(ObjectPoolTest, AnInstanceGivenBackEarlyKeepsOnlyTheLifetimeOfItsNextUse)
{
    Spark& reused = *ObjectPool::Pick<Spark>(spark, {}, {}, 0, 0.5f);
    RunFor(0.2f);
    ObjectPool::Release(reused.Object());
    // A frame passes between release and reuse here; the last part of the test does both within
    // one frame.
    Step();
    // The first lifetime would have ended about 0.3 seconds into this use. The new one lasts 1
    // second, so the instance is out after 0.5 and back after 1.1.
    ASSERT_EQ(ObjectPool::Pick<Spark>(spark, {}, {}, 0, 1), &reused);
    RunFor(0.5f);
    EXPECT_TRUE(reused.Object().IsActiveSelf()) << "the first lifetime ended with the first use";
    RunFor(0.6f);
    EXPECT_FALSE(reused.Object().IsActiveSelf());

    ASSERT_EQ(ObjectPool::Pick<Spark>(spark, {}, {}, 0, 0.5f), &reused);
    ObjectPool::Release(reused.Object());
    ASSERT_EQ(ObjectPool::Pick<Spark>(spark, {}, {}), &reused);
    RunFor(1);
    EXPECT_TRUE(reused.Object().IsActiveSelf());
}

TEST_F(ObjectPoolTest, PrewarmsQuietlyAdoptsStrangersDisposesAndOutlivesTheScene)
{
    ObjectPool::Prewarm(spark, 2);
    EXPECT_EQ(pool.IdleCount(), 2);
    // Idle instances are inactive, so the search has to include those.
    for (const Spark* idle : pool.Object().FindAllInChildren<Spark>(Inactive::Include))
        EXPECT_EQ(idle->created, 0) << "nothing of a prewarmed instance runs before its first use";

    // Held as a reference so that its end can be seen. Disposal destroys the instance instead of
    // keeping it, and the count falls from 2 to 1.
    const Ref<SceneObject> disposed = ObjectPool::Pick(spark, {}, {});
    ObjectPool::Dispose(*disposed);
    Step();
    EXPECT_FALSE(disposed);
    EXPECT_EQ(pool.Count(), 1);
    // The template builds no `Spark`, so there is no component to return and the result is null.
    EXPECT_EQ(ObjectPool::Pick<Spark>(Template("Bare", [](SceneObject&) {}), {}, {}), nullptr);

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    EXPECT_EQ(ObjectPool::Release(*stranger), ObjectPool::Return::NotPooled);
    // Naming the template lets the pool adopt an object it did not make: 1 idle + 1 = 2.
    EXPECT_EQ(ObjectPool::Release(*stranger, spark), ObjectPool::Return::Kept);
    EXPECT_EQ(pool.IdleCount(), 2);

    Scenes::Register(Template("Next", [](SceneObject&) {}));
    Scenes::Load("Next");
    EXPECT_TRUE(stranger) << "idle instances survive a scene load";
    EXPECT_THROW(ObjectPool::Pick(Template(), {}, {}), std::invalid_argument);
}

TEST_F(ObjectPoolTest, TrimmingLeavesSoManyIdleAndNeverHandsOutWhatItDestroys)
{
    std::vector<Ref<SceneObject>> used;
    for (int i = 0; i < 5; ++i)
        used.emplace_back(ObjectPool::Pick(spark, {}, {}));
    for (const Ref<SceneObject>& instance : used)
        ObjectPool::Release(*instance);
    const Ref<SceneObject> held = ObjectPool::Pick(spark, {}, {});

    // One of the five is held and four are idle, so two are to be destroyed. They live until the
    // frame ends, but the picks before the step must not get them.
    ObjectPool::Trim(spark, 2);
    EXPECT_EQ(pool.IdleCount(), 2);
    // Before the trimmed ones are gone, the pool hands out the two it kept, then makes a new one.
    std::vector<Ref<SceneObject>> again;
    for (int i = 0; i < 3; ++i)
        again.emplace_back(ObjectPool::Pick(spark, {}, {}));
    Step();
    EXPECT_EQ(pool.Count(), 4) << "the one held, the two kept and the new one";
    EXPECT_TRUE(held);
    for (const Ref<SceneObject>& instance : again)
        EXPECT_TRUE(instance);
    EXPECT_EQ(std::ranges::count_if(used, [](const Ref<SceneObject>& instance) { return !instance; }), 2);

    // This template has no pool, so the one counted below is the fixture's.
    ObjectPool::Trim(Template("Unpooled", [](SceneObject&) {}), 0);
    EXPECT_EQ(Scenes::FindAll<ObjectPool::Pool>(Inactive::Include).size(), 1u) << "no pool is made to be trimmed";
}

} // namespace
