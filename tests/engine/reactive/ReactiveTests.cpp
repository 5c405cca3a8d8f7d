/*
 * Runs the reactive layer through small graphs: atoms hold source values, computeds cache what
 * they derive from them, and reactions rerun when something they read changes. Each effect is read
 * back through a counter or a log, with no frame stepped between a write and its check, so
 * reactions must run inside the write itself. Lifetimes own the pieces, and disposing one ends
 * whatever was tied to it.
 */
#include "engine/reactive/Atom.h"
#include "engine/reactive/Reaction.h"
#include "engine/reactive/ReactiveNode.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ReactiveTest = Testing::EngineTest;

TEST_F(ReactiveTest, LifetimeEndsItsStepsAndNestedLifetimesInReverseDespiteAnError)
{
    ExpectError("broken step");
    std::string order;
    LifetimeController outer;
    outer.GetLifetime().Register([&] { order += 'a'; });
    const LifetimeController nested = outer.GetLifetime().CreateNested();
    nested.GetLifetime().Register([&] { order += 'n'; });
    outer.GetLifetime().Register([] { throw std::runtime_error("broken step"); });
    outer.GetLifetime().Register([&] { order += 'b'; });

    // Steps run in reverse: 'b', the one that throws, the nested lifetime's 'n', then 'a'. The
    // second call adds nothing, and a step registered after the end runs at once, hence the '!'.
    outer.Dispose();
    outer.Dispose();
    outer.GetLifetime().Register([&] { order += '!'; });

    EXPECT_EQ(order, "bna!");
    EXPECT_TRUE(outer.GetLifetime().CreateNested().IsDisposed());
}

TEST_F(ReactiveTest, UnobservedComputedIsCachedButFresh)
{
    Atom<int> source(2);
    int plainInput = 0;
    int runs = 0;
    const Computed<int> doubled([&] { return ++runs, source.Value() * 2 + plainInput; });

    EXPECT_EQ(doubled.Value() + doubled.Value(), 8);
    // Setting an equal value must not invalidate the cache, so the count stays at one run for all
    // three reads.
    source.SetValue(2);
    EXPECT_EQ(doubled.Value(), 4);
    EXPECT_EQ(runs, 1);

    source.SetValue(3);
    EXPECT_EQ(doubled.Value(), 6);
    // A plain int is not tracked, so the computed learns of it only through the explicit
    // Invalidate: 3 * 2 + 1 = 7.
    plainInput = 1;
    source.Invalidate();
    EXPECT_EQ(doubled.Value(), 7);
}

TEST_F(ReactiveTest, ReactionSeesADiamondWholeAndSleepsThroughEqualResults)
{
    Atom<int> source(1);
    const Computed<int> tens([&] { return source.Value() / 10; });
    const Computed<int> twenties([&] { return source.Value() / 20; });
    std::vector<std::pair<int, int>> seen;
    const LifetimeController watching;
    React(watching, [&] { seen.emplace_back(tens.Value(), twenties.Value()); });

    // Both quotients stay 0 for 2, so the reaction sleeps. For 40 it runs once and sees 4 and 2
    // together, never a half-updated pair, and an explicit Invalidate wakes it even though the
    // results are equal.
    source.SetValue(2);
    source.SetValue(40);
    tens.Invalidate();

    EXPECT_THAT(seen, ElementsAre(std::pair(0, 0), std::pair(4, 2), std::pair(4, 2)));
}

TEST_F(ReactiveTest, ReactionFollowsOnlyWhatItLastReadWhileWatching)
{
    Atom<bool> useLeft(true);
    Atom<int> left, right, unwatched;
    int runs = 0;
    React(Lifetime::Of(scope), [&] {
        ++runs;
        (useLeft.Value() ? left : right).Value();
        // Reads are untracked from here to the end of the scope, so it has to come after the read
        // of left or right.
        const NoWatch noWatch;
        unwatched.Value();
    });

    useLeft.SetValue(false);
    left.SetValue(1);
    unwatched.SetValue(1);
    EXPECT_EQ(runs, 2);
    right.SetValue(1);
    scope.Reset();
    right.SetValue(2);
    EXPECT_EQ(runs, 3);
}

TEST_F(ReactiveTest, ReactionReplacesItsChildBeforeTheChildRunsAndMayEndItself)
{
    Atom<int> value;
    std::string log;
    LifetimeController root, child;
    React(root, [&] {
        // Replacing the child ends the old inner reaction. If that one ran before its parent, a
        // new value would be logged twice; at 2 the root ends itself, so 3 is never logged.
        child = root.GetLifetime().CreateNested();
        React(child, [&] { log += std::to_string(value.Value()); });
        if (value.Value() == 2)
            root.Dispose();
    });

    for (int i = 1; i <= 3; ++i)
        value.SetValue(i);

    EXPECT_EQ(log, "012");
}

TEST_F(ReactiveTest, TheCensusCountsNodesAndReactionsUntilTheirLifetimeEnds)
{
    const ReactiveCensus before = CountReactiveNodes();
    {
        const Atom<int> source(1);
        LifetimeController watching;
        React(watching, [&] { source.Value(); });
        React(watching, [&] { source.Value(); });
        // One atom and two reactions: a reaction counts as a node too.
        EXPECT_EQ(CountReactiveNodes().nodes, before.nodes + 3);
        EXPECT_EQ(CountReactiveNodes().reactions, before.reactions + 2);
        watching.Dispose();
        EXPECT_EQ(CountReactiveNodes().reactions, before.reactions) << "an ended reaction lets go of itself";
    }
    EXPECT_EQ(CountReactiveNodes().nodes, before.nodes);
}

TEST_F(ReactiveTest, ErrorsReachTheHandlerAndTheReactionRecovers)
{
    Atom<int> divisor(0);
    const Computed<int> share([&] { return divisor.Value() ? 6 / divisor.Value() : throw std::domain_error("zero"); });
    std::string log;
    const LifetimeController watching;
    React(
        watching, [&] { log += std::to_string(share.Value()); }, [&](const std::exception& e) { log += e.what(); });

    // The failed run had read the divisor before it threw, so it is still woken by this write and
    // logs 6 / 2.
    divisor.SetValue(2);

    EXPECT_EQ(log, "zero3");
}

TEST_F(ReactiveTest, CyclesAndEndedLifetimesFailInsteadOfHanging)
{
    ExpectError("keeps waking itself");
    LifetimeController owner;
    Atom<int> counter(owner, 0);
    // The run changes the very atom it has read and would wake itself for ever unless the engine
    // stops it.
    React(owner, [&] { counter.SetValue(counter.Value() + 1); });

    const Computed<int> cycle(owner, [&cycle]() -> int { return cycle.Value(); });
    EXPECT_THROW(cycle.Value(), std::logic_error);

    owner.Dispose();
    EXPECT_THROW(counter.Value(), LifetimeEndedError);
    EXPECT_THROW(cycle.Value(), LifetimeEndedError);
}

} // namespace
} // namespace Engine
