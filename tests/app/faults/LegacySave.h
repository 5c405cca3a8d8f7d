#pragma once

#include "app/faults/FaultTest.h"
#include "app/faults/Watchdog.h"
#include "content/legacy/LegacyConfigs.h"
#include "legacy/core/GameData.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/models/simple/CurrenciesModel.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A file's contents, or a part of one.
using Bytes = std::vector<std::uint8_t>;
/// The tree of the older game's save file.
using Root = ::Content::Scripts::DataModels::DataVariants::UserDataRoot<::Content::Scripts::DataModels::GameData>;

/// The file's bytes; none when it cannot be read.
Bytes ReadBytes(const std::filesystem::path& path);
/// Replaces the file with the bytes.
void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
/// The tree that the bytes hold, or null for bytes that are no envelope.
std::shared_ptr<Root> TryLoad(std::span<const std::uint8_t> bytes);
/// The coins that the tree holds, or -1 when it holds none.
double Coins(const Root& root);
/// The running older game's coins.
::Content::Scripts::DataModels::CurrencyModel& Coin();

/// A save file that loads, and the tree that it holds.
struct LoadedFile {
    std::filesystem::path path;
    /// Null when none of the files loads.
    std::shared_ptr<Root> root;
};

/// The older game under rough treatment: its one save file, killed, blocked and damaged.
class LegacySave : public FaultTest {
protected:
    /// Starts the older scene with a save that holds some coins, and quits; the file as it is left.
    Bytes SoundFile();
    /// Starts the older scene from the files as they are, and plays a little.
    ::testing::AssertionResult StartsPlayable();
    /// Whether the HUD's stats button opens the player's sheet, with his stats in it, and its close shuts it.
    ::testing::AssertionResult HudWorks();
    /// A new game's file and a late game's, each made on an empty data folder, which the last of them is left in.
    std::vector<std::pair<const char*, Bytes>> NewAndLateFiles();
    /// Starts the older scene, takes the game far on, and quits; the file as it is left.
    Bytes LateFile();
    /// Whether a root's start is taken: each is, but under the sanitizers only a share of them, chosen by the seed.
    bool TakesThisStart();
    /// The older game's own way in, without its world: the root, with the game's configurations, loads the file (and
    /// the backup, when one is given) as the start does, and its models and helpers read the tree and run a frame.
    /// Whatever it loaded, it then saves whole.
    ::testing::AssertionResult RootStartsFrom(std::span<const std::uint8_t> file, const Bytes* backup = nullptr);
    /// The player gets on: his quest, a combo, an item, an upgrade's level, a training's run and a camp's enemy, and
    /// coins, which the wallet saves at once with all the rest.
    void PlayABit();
    /// The story goes on: the first quest under way gains one unit of its step's progress, or, with none under way, the
    /// first that has not started starts.
    void FollowTheStory();
    /// A camp loses one of its enemies, which it keeps in the preference store until the next save.
    void FellAnEnemy();
    /// What the camps keep in the preference store: the enemies left in each and its refill time.
    std::map<std::string, Engine::Json> Camps() const;
    /// The first of the main, the temporary and the backup file that loads, as the game picks them.
    LoadedFile LoadAsTheGameDoes() const;

    /// The older game's save folder, and its main, temporary and backup files in it.
    std::filesystem::path Folder() const { return options.dataFolder / "user_data_storage"; }
    std::filesystem::path Main() const { return Folder() / "ud_data.dat"; }
    std::filesystem::path Temp() const { return Folder() / "ud_data.tmp"; }
    std::filesystem::path Backup() const { return Folder() / "ud_data.bak"; }

    /// Names the damaged copy whose start hangs, and keeps it in the build's folder "hung".
    Watchdog watchdog{Engine::Assets::Folder().parent_path() / "hung"};

private:
    /// The game's own configurations of the older models, loaded at the first root's start.
    Vardello::Content::LegacyConfigs configs;
};

} // namespace Testing
