// The older game's save: the whole tree of a late game, serialised and written at once, and the camps' preferences.
#include "OlderGame.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CheatsHelper.h"
#include "legacy/core/GameData.h"
#include "legacy/core/UserDataFiles.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/core/UserDataService.h"
#include "legacy/core/UserDataStatics.h"
#include "support/game/LateOlderTree.h"

#include <cstdio>

namespace Vardello {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::DataModels::UserDataFiles;
namespace Statics = Scripts::DataModels::UserDataStatics;
using GameDataRoot = Scripts::DataModels::DataVariants::UserDataRoot<Scripts::DataModels::GameData>;

/// Game seconds of play from camp to camp after the late game is made: what the camps keep after many fights.
constexpr double LatePlay = 300;

/// What a save costs without its serialising: the same bytes written to the temporary file, which then replaces the
/// main one.
void BareWriteAndRename(const std::string& bytes, const std::filesystem::path& temporary,
                        const std::filesystem::path& file)
{
    std::FILE* output = std::fopen(temporary.c_str(), "wb");
    const bool written = output && std::fwrite(bytes.data(), 1, bytes.size(), output) == bytes.size();
    if (!output || std::fclose(output) != 0 || !written)
        throw std::runtime_error("the bare write failed");
    std::filesystem::rename(temporary, file);
}

std::filesystem::path PreferencesFile()
{
    return Engine::Platform::DataFolder() / "preferences.json";
}

/// The times of one kind of save, taken beside a bare write and rename of the same bytes.
struct SaveAgainstBare {
    FrameTimes saves, bare, serialising;

    /// Reports the medians, the ratio and the size as counters named after the prefix.
    void Report(benchmark::State& state, std::string_view prefix, std::size_t bytes) const
    {
        const auto counter = [&](std::string_view name) -> benchmark::Counter& {
            return state.counters[fmt::format("{}{}", prefix, name)];
        };
        counter("KiB") = static_cast<double>(bytes) / 1024;
        counter("save_ms") = saves.Median();
        counter("bare_ms") = bare.Median();
        counter("serialise_ms") = serialising.Median();
        counter("save_over_bare") = saves.Median() / bare.Median();
    }
};

/// The first count of enemies that a camp keeps in the preferences: the kind of key that a death sets.
std::pair<std::string, int> FirstCampCount()
{
    const auto text = Files::Read(PreferencesFile());
    if (!text)
        throw std::runtime_error("the camps wrote no preferences");
    // Named, since a loop over a member of the parsed temporary would walk it after it is destroyed.
    const Json preferences = Json::Parse(*text);
    for (const auto& [key, value] : preferences.AsObject())
        if (value.IsInteger())
            return {key, static_cast<int>(value.AsDouble())};
    throw std::runtime_error("the preferences hold no camp's count");
}

/// What a camp does at a death: sets its count and writes the preferences at once.
void SaveCampCount(const std::string& key, int count)
{
    Engine::Preferences::SetInt(key, count);
    Engine::Preferences::Save();
}

/// A save of a late game's tree against a bare write and rename of its bytes, and a camp's save of the preferences at a
/// death against the same of the file's bytes, taken turn about so that all see the same load of the machine.
void OlderSaveAgainstBareWrite(benchmark::State& state)
{
    constexpr int Rounds = 200;
    BenchRun run;
    OlderGame game(run);
    Testing::MakeTheOlderGameLate();
    game.PlayFor(LatePlay);
    const auto& root = OlderGame::UserData();
    if (!UserDataFiles::Save(root))
        throw std::runtime_error("the save failed");
    const std::string bytes = Files::Read(Statics::UserDataFilePath()).value();
    // A death takes one off a camp's count and a refill puts it back, so that every save has a change to write.
    const auto [campKey, campCount] = FirstCampCount();
    SaveCampCount(campKey, campCount - 1);
    const std::string preferences = Files::Read(PreferencesFile()).value();
    const std::filesystem::path preferencesTemporary = std::filesystem::path(PreferencesFile()) += ".tmp";
    const Json preferenceValues = Json::Parse(preferences);

    SaveAgainstBare tree, camps;
    FrameTimes preferenceSavesMainThread, preferenceBareMainThread;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            tree.saves.Add(Milliseconds([&] { UserDataFiles::Save(root); }));
            tree.bare.Add(Milliseconds(
                [&] { BareWriteAndRename(bytes, Statics::UserDataTempFilePath(), Statics::UserDataFilePath()); }));
            double mainThread = 0;
            camps.saves.Add(Milliseconds(
                [&] { mainThread = ProcessorMilliseconds([&] { SaveCampCount(campKey, campCount - round % 2); }); }));
            preferenceSavesMainThread.Add(mainThread);
            camps.bare.Add(Milliseconds([&] {
                mainThread = ProcessorMilliseconds(
                    [&] { BareWriteAndRename(preferences, preferencesTemporary, PreferencesFile()); });
            }));
            preferenceBareMainThread.Add(mainThread);
            camps.serialising.Add(Milliseconds([&] { benchmark::DoNotOptimize(preferenceValues.Dump(2)); }));
            tree.serialising.Add(Milliseconds([&] {
                const auto buffer = GameDataRoot::ArrayBufferWriterPool().Rent();
                GameDataRoot::Serialize(root, *buffer);
            }));
        }
    tree.Report(state, "", bytes.size());
    state.counters["save_worst_ms"] = tree.saves.Worst();
    state.counters["bare_worst_ms"] = tree.bare.Worst();
    camps.Report(state, "prefs_", preferences.size());
    state.counters["prefs_main_save_ms"] = preferenceSavesMainThread.Median();
    state.counters["prefs_main_bare_ms"] = preferenceBareMainThread.Median();
    state.counters["both_over_bare"] =
        (tree.saves.Median() + camps.saves.Median()) / (tree.bare.Median() + camps.bare.Median());
}

/// Drawn frames of the older scene with a late game's tree, every thirtieth of them saving it whole as a wallet
/// change does: the saving frames against the others.
void OlderSaveFrame(benchmark::State& state)
{
    BenchRun run;
    const OlderGame game(run);
    Testing::MakeTheOlderGameLate();
    DrawFrames(run, 120);
    FrameTimes plain, saving, plainMainThread, savingMainThread;
    for (auto _ : state)
        for (int frame = 0; frame < 900; ++frame) {
            const bool saves = frame % 30 == 0;
            // The save runs just before the frame rather than inside it, on the same thread: a drawn frame waits for
            // its picture, so nothing of the frame overlaps the save, and the two add up. Each clock adds its own.
            double save = 0, saveMainThread = 0;
            if (saves)
                save = Milliseconds([&] {
                    saveMainThread = ProcessorMilliseconds(Scripts::DataModels::IUserDataService::SaveThroughSlot);
                });
            const double milliseconds = run.DrawnFrame() + save;
            (saves ? saving : plain).Add(milliseconds);
            (saves ? savingMainThread : plainMainThread).Add(run.LastMainThreadMilliseconds() + saveMainThread);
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
    Testing::MakeTheOlderGameLate(0);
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
