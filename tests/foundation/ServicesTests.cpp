/*
 * Checks the small shared services: the service slot, the keyed registry, the object pool, the
 * game clock with its pause, the name lists and the dictionary stored as two lists. Slots, pools
 * and the time scale are reached through static calls, so the tests that touch them run in the
 * engine fixture, while the name and dictionary tests need no engine. Bells serve as cheap
 * components where a test needs objects it can tell apart.
 */
#include "foundation/services/BaseCache.h"
#include "foundation/services/Consts.h"
#include "foundation/services/EnumNames.h"
#include "foundation/services/LegacyService.h"
#include "foundation/services/ListBackedDictionary.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/services/TimeService.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

using ::testing::ElementsAre;
using ServicesTest = Testing::EngineTest;

// Not abstract, so the slot test can also store a bare IBell that belongs to no scene object.
struct IBell {
    virtual ~IBell() = default;
};
struct Bell : Component, IBell {};
struct BellCache : BaseCache<std::string, IBell> {};

Bell& MakeBell()
{
    return SceneObject::Create("Bell").Add<Bell>();
}

TEST_F(ServicesTest, SlotForgetsADestroyedComponentKeepsAPlainObjectAndStartsEachRunEmpty)
{
    Bell& bell = MakeBell();
    Service<IBell>::Set(bell);
    EXPECT_EQ(Service<IBell>::Get(), &bell);
    // The legacy template of the same name has a slot of its own, which stays empty when this one
    // is set.
    EXPECT_EQ(::Content::Scripts::Utils::Service<IBell>::Get(), nullptr);

    bell.Object().DestroyNow();
    EXPECT_EQ(Service<IBell>::Get(), nullptr);
    EXPECT_THROW(Service<IBell>::Require(), std::logic_error);

    Service<IBell>::Set(std::make_shared<IBell>());
    EXPECT_NE(Service<IBell>::Get(), nullptr);
    Restart();
    EXPECT_EQ(Service<IBell>::Get(), nullptr);
}

TEST_F(ServicesTest, RegistryKeepsTheFirstHolderOfAKeyAndTellsListenersAfterTheChange)
{
    BellCache cache;
    Bell &z = MakeBell(), &m = MakeBell(), &a = MakeBell(), &usurper = MakeBell();
    std::string log;
    // The sign is read from the cache during the call, so a notice sent before the change would
    // log the opposite sign.
    const auto note = [&](const std::string& key, IBell&) { log += (cache.Contains(key) ? "+" : "-") + key; };
    cache.OnRegister.Subscribe(scope, note);
    cache.OnUnregister.Subscribe(scope, note);

    EXPECT_TRUE(cache.Register("z", z) && cache.Register("m", m) && cache.Register("a", a));
    // With || under EXPECT_FALSE both calls run, and both must refuse.
    EXPECT_FALSE(cache.Register("m", usurper) || cache.Register("none", nullptr));
    EXPECT_FALSE(cache.Unregister("m", usurper) || cache.Unregister("none"));
    EXPECT_TRUE(cache.Unregister("m", m));

    EXPECT_EQ(log, "+z+m+a-m");
    EXPECT_THAT(cache.Values(), ElementsAre(&z, &a));
}

TEST_F(ServicesTest, PoolReusesTheLastLiveInstanceOnceAndResetsItsPose)
{
    const Template spark("Spark", [](SceneObject&) {});
    const auto take = [&] { return &SceneObjectPool::Instantiate(spark, {1, 2, 3}, {}); };
    SceneObject *first = take(), *doomed = take();
    first->SetLocalScale(5);
    first->SetPosition({});
    SceneObjectPool::Destroy(first);
    // A second return must not queue the object twice, or the last take below would get it again.
    SceneObjectPool::Destroy(first);
    SceneObjectPool::Destroy(doomed);
    EXPECT_FALSE(first->IsActiveSelf());
    // Returned last and then destroyed, so the next take has to pass over it to reach the first
    // object.
    doomed->DestroyNow();

    EXPECT_EQ(take(), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_EQ(first->LocalScale(), Vec3(1));
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    EXPECT_NE(take(), first);
}

TEST_F(ServicesTest, PoolDestroysWhatItCannotTakeBack)
{
    ExpectError("PoolID component not attached");
    ExpectError("pool for object not exists");
    const Template spark("Spark", [](SceneObject&) {});
    const Ref<SceneObject> stray = SceneObject::Create("Stray");
    const Ref<SceneObject> orphan = SceneObjectPool::Instantiate(spark, {}, {});
    const Ref<SceneObject> idle = SceneObjectPool::Instantiate(spark, {}, {});
    SceneObjectPool::Destroy(idle);

    // After this no pool matches the orphan any more, while the stray never came from one;
    // returning either must destroy it.
    SceneObjectPool::CleanupAllPools();
    SceneObjectPool::Destroy(stray);
    SceneObjectPool::Destroy(orphan);
    Step();

    EXPECT_FALSE(stray || orphan || idle);
    EXPECT_THROW(SceneObjectPool::GetPool({}), std::invalid_argument);
}

TEST_F(ServicesTest, PoolDoesNotHandOutWhatIsBeingDestroyed)
{
    const Template spark("Spark", [](SceneObject&) {});
    Bell& holder = MakeBell();
    SceneObject& doomed = SceneObjectPool::Instantiate(spark, holder.Object());
    Ref<SceneObject> next;
    holder.WhileEnabled().WhenEnded([&] {
        // The parent is already coming down here, so the pool must not keep its child and hand it
        // to the next call.
        SceneObjectPool::Destroy(doomed);
        next = SceneObjectPool::Instantiate(spark, {}, {});
    });
    holder.Object().DestroyNow();
    EXPECT_TRUE(next);
}

TEST_F(ServicesTest, PauseOutlastsAHitStopAndOffsetsMoveTheClock)
{
    Time::SetSlowMotion(0.1f);
    TimeService::PauseGame();
    TimeService::PauseGame();
    // Set during the pause, this takes effect at the resume; one resume ends both pauses.
    Time::SetSlowMotion(1);
    EXPECT_EQ(Time::Scale(), 0);
    TimeService::ResumeGame();
    EXPECT_EQ(Time::Scale(), 1);

    const GameTime before = TimeService::Now();
    EXPECT_FALSE(TimeService::InPast(before) || TimeService::InFuture(before));
    TimeService::SetHoursOffset(1.5f);
    TimeService::SetDaysOffset(2);
    // Two days are 2880 minutes and 1.5 hours are 90, so the offsets add up to 2970.
    EXPECT_EQ((TimeService::Now() - before).TotalMinutes(), 2 * 24 * 60 + 90);
}

struct FruitNames : Consts<FruitNames> {
    VARDELLO_KEY(PEAR);
    VARDELLO_KEY(APPLE, "fruit_apple");
};

enum class Tier { Unset = -1, Low, High = 100 };

TEST(NamesTest, KeysAndEnumMembersAreListedFromTheirDeclarations)
{
    EXPECT_THAT(FruitNames::GetNames(), ElementsAre("PEAR", "fruit_apple"));
    // Low is 0 because it follows -1, and the negative member is listed last although declared
    // first.
    EXPECT_THAT(EnumNames<Tier>::All(), ElementsAre(Tier::Low, Tier::High, Tier::Unset));
    EXPECT_EQ(EnumNames<Tier>::GetName(Tier::High), "High");
    EXPECT_EQ(EnumNames<Tier>::GetValue("Unset"), Tier::Unset);
    EXPECT_THROW(EnumNames<Tier>::GetName(Tier{7}), std::out_of_range);
    EXPECT_THROW(EnumNames<Tier>::GetValue("low"), std::out_of_range);
}

TEST(ListBackedDictionaryTest, LaterKeyWinsAndUnpairedKeysAreDropped)
{
    ListBackedDictionary<int, char> letters;
    // The pairs are (1, a) and (1, b), and the third key has no value, so one pair with b remains.
    letters.keyData = {1, 1, 2};
    letters.valueData = {'a', 'b'};
    letters.LoadFromLists();
    letters.SaveToLists();

    EXPECT_THAT(letters.keyData, ElementsAre(1));
    EXPECT_THAT(letters.valueData, ElementsAre('b'));
}

} // namespace
} // namespace Vardello
