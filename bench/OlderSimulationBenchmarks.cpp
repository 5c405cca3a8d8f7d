// The older game without drawing, in frames of 1/60 s.
#include "OlderGame.h"
#include "engine/reactive/ReactiveNode.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/units/CharacterUnitCache.h"

#include <malloc.h>

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;

/// Five minutes of the older scene played from camp to camp, from an empty data folder.
void OlderPlaythrough(benchmark::State& state)
{
    constexpr double Seconds = 300;
    BenchRun run;
    OlderGame game(run);
    for (auto _ : state)
        state.counters["times_real_time"] = Seconds * 1000 / Milliseconds([&] { game.PlayFor(Seconds); });
    state.counters["kills"] = game.Kills();
    state.counters["enemy_hits"] = game.EnemyHits();
}

struct CampFight {
    double milliseconds;
    double processorMilliseconds;
    int hits;
};

/// The mean frame of a fight against a camp of so many, once it has filled and closed in, and the blows that landed.
CampFight CampFrame(int enemies)
{
    constexpr int Frames = 1200;
    BenchRun run;
    OlderGame game(run);
    if (enemies > 0)
        game.AwaitSpawn(game.AddCamp(enemies));
    const auto play = [&] {
        for (int frame = 0; frame < Frames; ++frame) {
            game.Fight();
            run.runtime.Step();
        }
    };
    play();
    double processor = 0;
    const double wall = Milliseconds([&] { processor = ProcessorMilliseconds(play); });
    return {wall / Frames, processor / Frames, game.EnemyHits() + game.PlayerHits()};
}

/// The scene costs the same in every fight, so the ratio is given without it as well.
void OlderFourTimesTheEnemies(benchmark::State& state)
{
    for (auto _ : state) {
        const CampFight none = CampFrame(0), six = CampFrame(6), twentyFour = CampFrame(24);
        const double scene = none.milliseconds, few = six.milliseconds, many = twentyFour.milliseconds;
        state.counters["0_ms"] = scene;
        state.counters["6_ms"] = few;
        state.counters["24_ms"] = many;
        state.counters["6_hits"] = six.hits;
        state.counters["24_hits"] = twentyFour.hits;
        state.counters["ratio"] = many / few;
        state.counters["ratio_without_scene"] = (many - scene) / (few - scene);
        const double sceneProcessor = none.processorMilliseconds;
        state.counters["processor_ratio"] = twentyFour.processorMilliseconds / six.processorMilliseconds;
        state.counters["processor_ratio_without_scene"] =
            (twentyFour.processorMilliseconds - sceneProcessor) / (six.processorMilliseconds - sceneProcessor);
    }
}

/// Pooled instances that exist, and how many of them are handed out.
std::pair<int, int> PooledInstances()
{
    int made = 0, out = 0;
    for (ObjectPool::Pool* pool : Scenes::FindAll<ObjectPool::Pool>(Inactive::Include)) {
        made += pool->Count();
        out += pool->Count() - pool->IdleCount();
    }
    return {made, out};
}

/// Two hours of the older scene played from camp to camp: the heap in use, the scene's objects, the living units, the
/// pooled instances, the reactive nodes and the items gained at each stop; the second hour shows whether the first
/// one's growth goes on.
void OlderGrowthOverHours(benchmark::State& state)
{
    BenchRun run;
    OlderGame game(run);
    for (auto _ : state)
        for (const int minute : {1, 30, 60, 90, 120}) {
            while (Time::Now() < minute * 60.f) {
                game.Play();
                run.runtime.Step();
            }
            const struct mallinfo2 heap = mallinfo2();
            const auto [pooled, handedOut] = PooledInstances();
            const ReactiveCensus reactive = CountReactiveNodes();
            state.counters[fmt::format("MiB_at_{:02}", minute)] = (heap.uordblks + heap.hblkhd) / 1048576.;
            state.counters[fmt::format("objects_at_{:02}", minute)] = SceneGraph::Instance().ObjectCount();
            state.counters[fmt::format("units_at_{:02}", minute)] = Scripts::Utils::CharacterUnitCache::Cache().Count();
            state.counters[fmt::format("pooled_at_{:02}", minute)] = pooled;
            state.counters[fmt::format("handed_out_at_{:02}", minute)] = handedOut;
            state.counters[fmt::format("reactive_at_{:02}", minute)] = static_cast<double>(reactive.nodes);
            state.counters[fmt::format("reactions_at_{:02}", minute)] = static_cast<double>(reactive.reactions);
            // Loot that pays in items grows the inventory, and each item's bonus watches every unit's model.
            state.counters[fmt::format("items_at_{:02}", minute)] =
                static_cast<double>(Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require().All().size());
        }
    state.counters["kills"] = game.Kills();
}

BENCHMARK(OlderPlaythrough)->Apply(RunOnce);
BENCHMARK(OlderFourTimesTheEnemies)->Apply(RunOnce);
BENCHMARK(OlderGrowthOverHours)->Apply(RunOnce);

} // namespace
} // namespace Vardello
