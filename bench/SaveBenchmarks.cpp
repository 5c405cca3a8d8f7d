#include "BenchRun.h"
#include "engine/platform/Files.h"
#include "foundation/services/Savable.h"

#include <fcntl.h>
#include <unistd.h>

namespace Vardello {
namespace {

/// A run whose save is as large as a long game's: hundreds of small values, and the minimap's fog.
class FullSave {
public:
    FullSave()
    {
        for (int i = 0; i < 1500; ++i)
            SavableCache::Put("value." + std::to_string(i), i);
        Savable<std::vector<std::uint8_t>>("minimap.fog", std::vector<std::uint8_t>(1024 * 1024, 0x5a));
    }

private:
    BenchRun run;
};

/// The floor that SaveAssignment is held to: it may cost at most one and a half times this.
void SaveBareWriteAndRename(benchmark::State& state)
{
    const FullSave save;
    const std::filesystem::path path = SavableCache::GetSaveFilePath();
    const std::string bytes = Files::Read(path).value();
    for (auto _ : state)
        Files::Replace(path, bytes);
}

/// What SaveBareWriteAndRename would cost if each write waited for the disk before its rename.
void SaveSyncedWriteAndRename(benchmark::State& state)
{
    const FullSave save;
    const std::filesystem::path path = SavableCache::GetSaveFilePath();
    const std::filesystem::path temporary = std::filesystem::path(path) += ".tmp";
    const std::string bytes = Files::Read(path).value();
    for (auto _ : state) {
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const bool synced = fsync(file) == 0;
        close(file);
        if (!written || !synced || rename(temporary.c_str(), path.c_str()) != 0)
            state.SkipWithError("the write failed");
    }
}

void SaveAssignment(benchmark::State& state)
{
    const FullSave save;
    Savable<int> gold("GOLD");
    for (auto _ : state)
        gold.SetValue(gold.Value() + 1);
}

BENCHMARK(SaveBareWriteAndRename)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveSyncedWriteAndRename)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAssignment)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vardello
