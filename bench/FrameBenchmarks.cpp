// Drawn frames, simulation included, at 720 x 1280. Each benchmark runs once and reports through its counters.
#include "StreetFight.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/audio/Audio.h"
#include "engine/render/WorldPainter.h"
#include "ui/hud/combos/ComboWindow.h"
#include "ui/hud/inventory/InventoryWindow.h"
#include "ui/hud/windows/DeathWindow.h"
#include "ui/screens/quests/QuestWindow.h"
#include "ui/screens/settings/SettingsWindow.h"
#include "ui/screens/shop/ShopWindow.h"

namespace Vardello {
namespace {

/// Twenty seconds against ten enemies, from their first appearance: the worst frame shows any hitch on the first use
/// of an effect, a sound or a glyph.
void FightFrame(benchmark::State& state)
{
    const double bare = BareFrame();
    BenchRun run;
    Audio::OpenLoopbackDevice();
    StreetFight fight(run);
    DrawFrames(run, 60);
    fight.AddEnemies(10);
    FrameTimes times;
    for (auto _ : state)
        times = DrawFrames(run, 1200, [&] { fight.Play(); });

    state.counters["bare_ms"] = bare;
    state.counters["median_ms"] = times.Median();
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["worst_ms"] = times.Worst();
    state.counters["median_over_bare"] = times.Median() / bare;
    state.counters["p99_over_median"] = times.Percentile(0.99) / times.Median();
    state.counters["triangles"] = WorldPainter::Statistics().triangles;
}

/// Ten weak enemies die and their loot is picked up, all of which is saved.
void KillFrame(benchmark::State& state)
{
    BenchRun run;
    Audio::OpenLoopbackDevice();
    StreetFight fight(run);
    DrawFrames(run, 60);
    fight.AddEnemies(10, 10);
    FrameTimes times;
    for (auto _ : state)
        times = DrawFrames(run, 1200, [&] { fight.Play(); });

    state.counters["kills"] = 10 - fight.LivingEnemies();
    state.counters["median_ms"] = times.Median();
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["worst_ms"] = times.Worst();
}

/// A window's first opening, five seconds after the launch: its worst frame, and its usual one.
void FirstOpening(benchmark::State& state, void (*open)())
{
    BenchRun run;
    Audio::OpenLoopbackDevice();
    const StreetFight street(run);
    DrawFrames(run, 300);
    MeasureFirstOpening(state, run, open);
}

void OpenSlotMachine()
{
    SlotTrainerCache::Instance().Get("PunchingBag")->OpenUI();
}

BENCHMARK(FightFrame)->Apply(RunOnce);
BENCHMARK(KillFrame)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Hero, OpenWindow<UI::InventoryWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Combos, OpenWindow<UI::Combos::ComboWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Quests, OpenWindow<UI::Quests::QuestWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Shop, OpenWindow<UI::Shop::ShopWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Settings, OpenWindow<UI::Settings::SettingsWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Death, OpenWindow<UI::DeathWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, SlotMachine, OpenSlotMachine)->Apply(RunOnce);

} // namespace
} // namespace Vardello
