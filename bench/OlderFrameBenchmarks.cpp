// Drawn frames of the older scene at 720 x 1280, simulation included. Each benchmark runs once and reports through its
// counters.
#include "OlderGame.h"
#include "engine/audio/Audio.h"
#include "engine/render/WorldPainter.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/UserDataStatics.h"
#include "support/game/LateOlderTree.h"

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;

/// The wall-clock figures, and the main thread's processor time beside them, which tells the game's own hitches from
/// the machine's.
void ReportFrames(benchmark::State& state, const FrameTimes& times, const FrameTimes& mainThread)
{
    state.counters["median_ms"] = times.Median();
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["worst_ms"] = times.Worst();
    state.counters["worst_frame"] = times.WorstIndex();
    state.counters["p99_over_median"] = times.Percentile(0.99) / times.Median();
    state.counters["worst_over_median"] = times.Worst() / times.Median();
    state.counters["main_median_ms"] = mainThread.Median();
    state.counters["main_p99_ms"] = mainThread.Percentile(0.99);
    state.counters["main_worst_ms"] = mainThread.Worst();
    state.counters["main_worst_frame"] = mainThread.WorstIndex();
}

/// Twenty seconds against a camp of six, from the moment they are all out of their spawn: the player, the enemies,
/// the HUD and the health bars over the units. The worst frame shows any hitch on the first use of a skill, an effect
/// or a glyph.
void OlderCampFight(benchmark::State& state)
{
    const double bare = BareFrame();
    BenchRun run;
    Audio::OpenLoopbackDevice();
    OlderGame game(run);
    // The launch's first frames, which compile what the scene draws, come before the fight, as they do in play.
    DrawFrames(run, 60);
    game.AwaitSpawn(game.AddCamp(6));
    FrameTimes times, mainThread;
    for (auto _ : state)
        times = DrawFrames(
            run, 1200, [&] { game.Fight(); }, &mainThread);

    ReportFrames(state, times, mainThread);
    state.counters["enemy_hits"] = game.EnemyHits();
    state.counters["player_hits"] = game.PlayerHits();
    state.counters["bare_ms"] = bare;
    state.counters["median_over_bare"] = times.Median() / bare;
    state.counters["triangles"] = WorldPainter::Statistics().triangles;
}

/// Counts the saves, by the main file's changes.
class SaveWatch {
public:
    /// Whether the main file has been written since the last call.
    bool Saved()
    {
        std::error_code missing;
        const auto time =
            std::filesystem::last_write_time(Scripts::DataModels::UserDataStatics::UserDataFilePath(), missing);
        return std::exchange(last, time) != time;
    }

private:
    std::filesystem::file_time_type last{};
};

/// Twenty seconds of clearing a camp of six that refills five seconds after it is cleared, a kill every second: each
/// drops loot, whose pickup pays into the wallet and saves the whole tree of a late game.
void OlderKillFrame(benchmark::State& state)
{
    BenchRun run;
    Audio::OpenLoopbackDevice();
    OlderGame game(run);
    Testing::MakeTheOlderGameLate();
    DrawFrames(run, 60);
    auto& camp = game.AddCamp(6, OlderGame::OpenGround, OlderGame::Toughness::Fragile);
    game.AwaitSpawn(camp);
    SaveWatch saves;
    saves.Saved();
    FrameTimes all, mainThread, withSave, withSaveMainThread;
    int kills = 0, saveCount = 0;
    float clearedAt = 0;
    for (auto _ : state)
        for (int frame = 0; frame < 1200; ++frame) {
            const int living = camp.AliveEnemiesCount();
            // A camp refills by the wall clock, which frames faster than real time outpace: it is told to refill
            // once its refresh has passed in game time.
            if (living > 0)
                clearedAt = Time::Now();
            else if (Time::Now() - clearedAt >= camp.refreshRate) {
                camp.ResetByCheat();
                clearedAt = Time::Now();
            }
            game.Fight();
            if (frame % 60 == 30)
                game.FinishTarget();
            const double milliseconds = run.DrawnFrame();
            kills += std::max(0, living - camp.AliveEnemiesCount());
            all.Add(milliseconds);
            mainThread.Add(run.LastMainThreadMilliseconds());
            if (saves.Saved()) {
                withSave.Add(milliseconds);
                withSaveMainThread.Add(run.LastMainThreadMilliseconds());
                ++saveCount;
            }
        }

    ReportFrames(state, all, mainThread);
    state.counters["kills"] = kills;
    state.counters["saves"] = saveCount;
    if (saveCount > 0) {
        state.counters["save_frame_median_ms"] = withSave.Median();
        state.counters["save_frame_worst_ms"] = withSave.Worst();
        state.counters["save_frame_main_median_ms"] = withSaveMainThread.Median();
        state.counters["save_frame_main_worst_ms"] = withSaveMainThread.Worst();
    }
}

BENCHMARK(OlderCampFight)->Apply(RunOnce);
BENCHMARK(OlderKillFrame)->Apply(RunOnce);

} // namespace
} // namespace Vardello
