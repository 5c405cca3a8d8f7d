// The game without drawing, in frames of 1/60 s.
#include "StreetFight.h"
#include "combat/units/UnitCache.h"
#include "devtools/autoplay/AutoplayController.h"
#include "engine/scene/SceneGraph.h"

#include <malloc.h>

namespace Vardello {
namespace {

Autoplay::AutoplayController& LaunchBot(BenchRun& run)
{
    run.Launch("autoplay");
    return *Autoplay::AutoplayController::Instance();
}

/// Ten minutes of the bot in the town, with its speed-up off: sixty frames to a second of the game.
void TownWithBot(benchmark::State& state)
{
    constexpr double Seconds = 600;
    BenchRun run;
    Autoplay::AutoplayController& bot = LaunchBot(run);
    bot.ToggleSpeed();
    // Losing the focus puts the minimap's fog in the save, which makes each write 1.4 MB.
    const bool withFog = state.range(0) != 0;
    run.runtime.SetFocused(!withFog);
    run.runtime.SetFocused(true);

    for (auto _ : state)
        state.counters["times_real_time"] = Seconds * 1000 / Milliseconds([&] { run.RunFor(Seconds); });
    state.counters["kills"] = bot.totalKills;
}

/// The mean frame of a fight, once the enemies have closed in.
double CrowdFrame(int enemies)
{
    constexpr int Frames = 1200;
    BenchRun run;
    StreetFight fight(run);
    fight.AddEnemies(enemies);
    const auto play = [&] {
        for (int frame = 0; frame < Frames; ++frame) {
            fight.Play();
            run.runtime.Step();
        }
    };
    play();
    return Milliseconds(play) / Frames;
}

/// The town costs the same in both fights, so the ratio is given without it as well.
void FourTimesTheEnemies(benchmark::State& state)
{
    for (auto _ : state) {
        const double town = CrowdFrame(0), few = CrowdFrame(50), many = CrowdFrame(200);
        state.counters["0_ms"] = town;
        state.counters["50_ms"] = few;
        state.counters["200_ms"] = many;
        state.counters["ratio"] = many / few;
        state.counters["ratio_without_town"] = (many - town) / (few - town);
    }
}

/// The heap in use and the scene's objects through the bot's game time, at its own five-fold speed. Each zone that
/// it opens adds its enemies and crates, so those are counted too.
void GrowthOverHours(benchmark::State& state)
{
    BenchRun run;
    LaunchBot(run);
    for (auto _ : state)
        for (const int minute : {1, 60, 120, 180, 240}) {
            while (Time::Now() < minute * 60.f)
                run.runtime.Step();
            const struct mallinfo2 heap = mallinfo2();
            state.counters[fmt::format("MiB_at_{:03}", minute)] = (heap.uordblks + heap.hblkhd) / 1048576.;
            state.counters[fmt::format("objects_at_{:03}", minute)] = SceneGraph::Instance().ObjectCount();
            state.counters[fmt::format("units_at_{:03}", minute)] =
                std::ranges::count_if(UnitCache::Instance().Values(), [](const Unit* unit) { return unit != nullptr; });
        }
}

BENCHMARK(TownWithBot)->ArgName("fog")->Arg(0)->Arg(1)->Apply(RunOnce);
BENCHMARK(FourTimesTheEnemies)->Apply(RunOnce);
BENCHMARK(GrowthOverHours)->Apply(RunOnce);

} // namespace
} // namespace Vardello
