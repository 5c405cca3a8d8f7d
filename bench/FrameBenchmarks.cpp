// Drawn frames, simulation included, at 720 x 1280. Each benchmark runs once and reports through its counters.
#include "StreetFight.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/audio/Audio.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/drawing/Overlay.h"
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

/// A window of icons over the fight whose page turns every third of a second, each page showing a few icons at sizes
/// that no page showed before, as play's windows ask for them, until the atlas has long been full.
class IconPages : Tracked {
public:
    IconPages()
    {
        Global<Overlay>().OnTop.Subscribe(*this, [this](Batcher& batcher) { Add(batcher); });
    }

    /// Draws the next page's frames, and notes each frame's main thread, before the atlas was first full and since.
    void Show(BenchRun& run, FrameTimes& beforeFull, FrameTimes& sinceFull)
    {
        for (int frame = 0; frame < FramesAPage; ++frame) {
            gathers = 0;
            const int rowsBefore = rows;
            run.DrawnFrame();
            // A second gathering in a frame of the whole height: the atlas was emptied and painted again.
            const bool emptied = gathers > 1 && rowsBefore == rows;
            emptyings += emptied;
            if (fullFrame < 0 && (emptied || replaced > 0))
                fullFrame = shownFrames;
            const double mainThread = run.LastMainThreadMilliseconds();
            (fullFrame < 0 ? beforeFull : sinceFull).Add(mainThread);
            NoteGrowth(rowsBefore, mainThread);
            ++shownFrames;
        }
        ++page;
    }

    static constexpr int FramesAPage = 20;
    /// The first frame that found the atlas full, counted from the first page's first.
    int fullFrame = -1;
    int emptyings = 0, replaced = 0, rows = 0, shownFrames = 0;
    /// The worst of the frames that painted no icon, of the few up to the first that found the whole height: those
    /// that the growth's steps fall in.
    double growthMainThread = 0;

private:
    static constexpr std::size_t GrowthFrames = 5;

    void NoteGrowth(int rowsBefore, double mainThread)
    {
        recent.push_back(Global<Overlay>().IconPixelsPainted() == 0 ? mainThread : 0);
        if (recent.size() > GrowthFrames)
            recent.erase(recent.begin());
        if (rowsBefore > 0 && rows > rowsBefore)
            growthMainThread = std::ranges::max(recent);
    }

    /// Two icons at 78 pixels, one at 150 and every fifth page one at 254 are new on each page.
    void Add(Batcher& batcher)
    {
        ++gathers;
        rows = batcher.atlas.Height();
        replaced = batcher.atlas.Replaced();
        const int count = Global<IconTable>().Count();
        UiMesh mesh;
        const auto icon = [&](int index, Vec2 corner, float side) {
            mesh.AddRect({corner.x, corner.y, side, side}, Colors::White,
                         {.kind = Brush::Kind::Icon, .picture = index % count});
        };
        for (int i = 0; i < 24; ++i)
            icon(page * 2 + i, {40 + (i % 6) * 100.f, 200 + (i / 6) * 100.f}, 78);
        for (int i = 0; i < 4; ++i)
            icon(page + i, {40 + i * 165.f, 620}, 150);
        icon(page / 5, {230, 800}, 254);
        batcher.Add(mesh, {.clip = {{0, 0, 720, 1280}}});
    }

    int page = 0, gathers = 0;
    /// The main thread of the last frames, 0 for those that painted an icon.
    std::vector<double> recent;
};

/// The fight's frames while new icons fill the atlas and go on coming once it is full: the worst frame shows what
/// making room costs.
void FullAtlasFrame(benchmark::State& state)
{
    BenchRun run;
    Audio::OpenLoopbackDevice();
    const StreetFight street(run);
    DrawFrames(run, 300);
    FrameTimes beforeFull, sinceFull;
    IconPages pages;
    for (auto _ : state)
        for (int page = 0; page < 160; ++page)
            pages.Show(run, beforeFull, sinceFull);

    state.counters["atlas_rows"] = pages.rows;
    state.counters["full_at_frame"] = pages.fullFrame;
    state.counters["emptyings"] = pages.emptyings;
    state.counters["replaced"] = pages.replaced;
    state.counters["main_median_ms"] = beforeFull.Median();
    state.counters["main_worst_ms"] = beforeFull.Worst();
    state.counters["full_main_median_ms"] = sinceFull.Median();
    state.counters["full_main_p99_ms"] = sinceFull.Percentile(0.99);
    state.counters["full_main_worst_ms"] = sinceFull.Worst();
    state.counters["full_main_worst_frame"] = pages.fullFrame + sinceFull.WorstIndex();
    state.counters["growth_main_ms"] = pages.growthMainThread;
}

BENCHMARK(FightFrame)->Apply(RunOnce);
BENCHMARK(KillFrame)->Apply(RunOnce);
BENCHMARK(FullAtlasFrame)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Hero, OpenWindow<UI::InventoryWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Combos, OpenWindow<UI::Combos::ComboWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Quests, OpenWindow<UI::Quests::QuestWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Shop, OpenWindow<UI::Shop::ShopWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Settings, OpenWindow<UI::Settings::SettingsWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, Death, OpenWindow<UI::DeathWindow>)->Apply(RunOnce);
BENCHMARK_CAPTURE(FirstOpening, SlotMachine, OpenSlotMachine)->Apply(RunOnce);

} // namespace
} // namespace Vardello
