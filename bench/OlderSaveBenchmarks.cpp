// The older game's save: the whole tree of a late game, serialised and written at once.
#include "OlderGame.h"
#include "engine/platform/Files.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/GameData.h"
#include "legacy/core/UserDataFiles.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/core/UserDataService.h"
#include "legacy/core/UserDataStatics.h"

#include <cstdio>

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::DataModels::UserDataFiles;
namespace Statics = Scripts::DataModels::UserDataStatics;
using GameDataRoot = Scripts::DataModels::DataVariants::UserDataRoot<Scripts::DataModels::GameData>;

/// Game seconds of play from camp to camp after the late game is made: what the camps keep after many fights.
constexpr double LatePlay = 300;

/// What a save costs without the tree: the same bytes written to the temporary file, which then replaces the main one.
void BareWriteAndRename(const std::string& bytes)
{
    std::FILE* file = std::fopen(Statics::UserDataTempFilePath().c_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!file || std::fclose(file) != 0 || !written)
        throw std::runtime_error("the bare write failed");
    std::filesystem::rename(Statics::UserDataTempFilePath(), Statics::UserDataFilePath());
}

/// A save of a late game's tree against a bare write and rename of its bytes, taken turn about so that both see the
/// same load of the machine.
void OlderSaveAgainstBareWrite(benchmark::State& state)
{
    constexpr int Rounds = 200;
    BenchRun run;
    OlderGame game(run);
    OlderGame::MakeLate();
    game.PlayFor(LatePlay);
    const auto& root = OlderGame::UserData();
    if (!UserDataFiles::Save(root))
        throw std::runtime_error("the save failed");
    const std::string bytes = Files::Read(Statics::UserDataFilePath()).value();

    FrameTimes saves, bare, serialising;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            saves.Add(Milliseconds([&] { UserDataFiles::Save(root); }));
            bare.Add(Milliseconds([&] { BareWriteAndRename(bytes); }));
            serialising.Add(Milliseconds([&] {
                const auto buffer = GameDataRoot::ArrayBufferWriterPool().Rent();
                GameDataRoot::Serialize(root, *buffer);
            }));
        }
    state.counters["KiB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["save_ms"] = saves.Median();
    state.counters["bare_ms"] = bare.Median();
    state.counters["serialise_ms"] = serialising.Median();
    state.counters["save_over_bare"] = saves.Median() / bare.Median();
    state.counters["save_worst_ms"] = saves.Worst();
    state.counters["bare_worst_ms"] = bare.Worst();
}

/// Drawn frames of the older scene with a late game's tree, every thirtieth of them saving it whole as a wallet
/// change does: the saving frames against the others.
void OlderSaveFrame(benchmark::State& state)
{
    BenchRun run;
    const OlderGame game(run);
    OlderGame::MakeLate();
    DrawFrames(run, 120);
    FrameTimes plain, saving, plainMainThread, savingMainThread;
    for (auto _ : state)
        for (int frame = 0; frame < 900; ++frame) {
            const bool saves = frame % 30 == 0;
            const double save = saves ? Milliseconds(Scripts::DataModels::IUserDataService::SaveThroughSlot) : 0;
            const double milliseconds = run.DrawnFrame() + save;
            (saves ? saving : plain).Add(milliseconds);
            (saves ? savingMainThread : plainMainThread).Add(run.LastMainThreadMilliseconds() + save);
        }
    state.counters["median_ms"] = plain.Median();
    state.counters["saving_median_ms"] = saving.Median();
    state.counters["saving_worst_ms"] = saving.Worst();
    state.counters["saving_worst_over_median"] = saving.Worst() / plain.Median();
    state.counters["main_median_ms"] = plainMainThread.Median();
    state.counters["main_saving_median_ms"] = savingMainThread.Median();
    state.counters["main_saving_worst_ms"] = savingMainThread.Worst();
}

/// Loading trees of a late game that hold ever more items: the time per KiB stays level when loading is linear. The
/// main thread's processor time beside the wall clock's, which a loaded machine stretches.
void OlderLoadBySize(benchmark::State& state)
{
    constexpr int Loads = 20;
    BenchRun run;
    const OlderGame game(run);
    OlderGame::MakeLate(0);
    const auto factory = [](const Scripts::DataModels::UserDataArguments& arguments) {
        return Scripts::DataModels::MakeNode<Scripts::DataModels::GameData>(arguments);
    };
    int addedRounds = 0;
    for (auto _ : state)
        for (const int rounds : {1, 2, 4, 8, 16, 32}) {
            while (addedRounds < rounds) {
                Scripts::Helpers::CheatsHelper::GiveAllItems();
                ++addedRounds;
            }
            const auto buffer = GameDataRoot::ArrayBufferWriterPool().Rent();
            GameDataRoot::Serialize(OlderGame::UserData(), *buffer);
            const std::vector<std::uint8_t> bytes = buffer->Bytes();
            FrameTimes loads, loadsMainThread;
            for (int load = 0; load < Loads; ++load) {
                double mainThread = 0;
                loads.Add(Milliseconds(
                    [&] { mainThread = ProcessorMilliseconds([&] { GameDataRoot::FromMemory(factory, bytes); }); }));
                loadsMainThread.Add(mainThread);
            }
            const double kibibytes = static_cast<double>(bytes.size()) / 1024;
            state.counters[fmt::format("KiB_{:02}", rounds)] = kibibytes;
            state.counters[fmt::format("us_per_KiB_{:02}", rounds)] = loads.Median() * 1000 / kibibytes;
            state.counters[fmt::format("main_us_per_KiB_{:02}", rounds)] = loadsMainThread.Median() * 1000 / kibibytes;
        }
}

BENCHMARK(OlderSaveAgainstBareWrite)->Apply(RunOnce);
BENCHMARK(OlderSaveFrame)->Apply(RunOnce);
BENCHMARK(OlderLoadBySize)->Apply(RunOnce);

} // namespace
} // namespace Vardello
