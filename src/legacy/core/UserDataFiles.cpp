#include "legacy/core/UserDataFiles.h"

#include "engine/core/FailureLog.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/platform/Files.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/core/UserDataStatics.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Content::Scripts::DataModels {

namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
/// Times the steps of a load or a save for their logs.
using Engine::Stopwatch;

const char* NameOf(UserDataFiles::Candidate candidate)
{
    using enum UserDataFiles::Candidate;
    return candidate == Main ? "Main" : candidate == Temp ? "Temp" : "Backup";
}

const fs::path& PathOf(UserDataFiles::Candidate candidate)
{
    using enum UserDataFiles::Candidate;
    return candidate == Main   ? UserDataStatics::UserDataFilePath()
           : candidate == Temp ? UserDataStatics::UserDataTempFilePath()
                               : UserDataStatics::UserDataBackupFilePath();
}

/// The saves of a run, and the syncs of its pauses, each failing or working again as a whole.
struct SaveFailures : Engine::Log::FailureLog {
    SaveFailures() : FailureLog("Failed to save UserData:", "Saving UserData works again") {}
};
struct SyncFailures : Engine::Log::FailureLog {
    SyncFailures() : FailureLog("Failed to sync UserData:", "Syncing UserData works again") {}
};

/// Whether the hash of the file held; nothing when no file stands there. Throws when one stands but does not load.
std::optional<bool> LoadOne(UserDataFiles::Candidate candidate, const UserDataFiles::Build& build)
{
    Stopwatch stopwatch;
    // The temporary file and the backup are the game's own, never links: a link at the temporary's name would become
    // the main file, through which every later save would write outside the folder, and one at the backup's would
    // bring in a file that no save of the game wrote.
    const Files::Links links =
        candidate == UserDataFiles::Candidate::Main ? Files::Links::Follow : Files::Links::Refuse;
    const std::optional<std::string> contents = Files::Read(PathOf(candidate), UserDataFiles::MostBytes, links);
    if (!contents)
        return std::nullopt;
    Engine::Log::Info("Load UserData in {} ms", stopwatch.Lap());
    const bool hashMatched = build({reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size()});
    Engine::Log::Info("Deserialize UserData in {} ms", stopwatch.Lap());
    return hashMatched;
}

/// Copies a file whole to a companion of its own, written beside it and renamed into place; false when there is no
/// file to copy. Throws when the copy fails.
bool CopyWhole(const fs::path& from, const fs::path& to)
{
    const std::optional<std::string> contents = Files::Read(from, UserDataFiles::MostBytes);
    if (!contents)
        return false;
    // A failed copy leaves the old companion whole.
    Files::ReplaceCompanion(to, *contents);
    return true;
}

/// Replaces the verified file with a copy of the backup, when there is one; a failure is logged.
void KeepVerified()
{
    const fs::path& verified = UserDataStatics::UserDataVerifiedFilePath();
    try {
        if (!CopyWhole(UserDataStatics::UserDataBackupFilePath(), verified))
            return;
        // A warning, shown without --verbose: it tells the player where the game before the mismatch still is.
        Engine::Log::Warning("Kept the UserData backup, the last game whose hash held, as {}; copied over {}, it "
                             "brings that game back",
                             verified.string(), UserDataStatics::UserDataFilePath().filename().string());
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to keep the UserData backup as {}: {}", verified.filename().string(), error.what());
    }
}

/// Renames a file that did not load aside, so that no save or backup replaces it; tells where it went.
std::string KeepAside(UserDataFiles::Candidate candidate)
{
    try {
        return "kept as " + Files::SetAside(PathOf(candidate)).filename().string();
    } catch (const std::exception& error) {
        return std::string("not kept aside: ") + error.what();
    }
}

/// The folder is the program's own, inside the data folder, and is never reached through a link: one at its name would
/// lead every save, backup and damaged copy into the folder that it names. The link itself is renamed aside, with a
/// line, which leaves what it leads to as it was; the next write makes a folder of the game's own. A file, or anything
/// else that is no folder, would fail every save of the run: it is renamed aside too. Throws when what stands there
/// cannot be renamed, so that no save goes through it.
void SetAsideWhatStandsAtTheFolder()
{
    const fs::path& folder = UserDataStatics::UserDataFolder();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status) || fs::is_directory(status))
        return;
    if (fs::is_symlink(status)) {
        Engine::Log::Warning("The UserData folder {} is a link, which the game does not follow out of its data folder; "
                             "the link is kept as {}, what it leads to is left as it was, and the game saves in a "
                             "folder of its own",
                             folder.string(), Files::SetAside(folder).filename().string());
        return;
    }
    const std::string_view kind = Files::NotAFile(folder).value_or("a file");
    Engine::Log::Warning("The UserData folder {} is {}, not a folder; it is kept as {}, and the game saves in a folder "
                         "of its own",
                         folder.string(), kind, Files::SetAside(folder).filename().string());
}

} // namespace

void UserDataFiles::CreateFolder()
{
    try {
        SetAsideWhatStandsAtTheFolder();
        UserDataStatics::CreateUserDataDirectory();
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to create UserData folder: {}", error.what());
    }
}

UserDataFiles::Found UserDataFiles::LoadFirst(const Build& build)
{
    Found found;
    for (const Candidate candidate : {Candidate::Main, Candidate::Temp, Candidate::Backup}) {
        try {
            if (const std::optional<bool> hashMatched = LoadOne(candidate, build)) {
                found.loaded = Loaded{candidate, *hashMatched};
                // A warning, shown without --verbose: the line before it names only what did not load.
                if (found.damaged)
                    Engine::Log::Warning("Loaded UserData {} in place of the damaged files", NameOf(candidate));
                return found;
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("Failed to load UserData {} {}; {}", NameOf(candidate), error.what(),
                               KeepAside(candidate));
            found.damaged = true;
        }
    }
    if (found.damaged)
        Engine::Log::Error("No UserData file loaded, so a new game starts");
    return found;
}

void UserDataFiles::PromoteTemp()
{
    std::error_code error;
    fs::rename(UserDataStatics::UserDataTempFilePath(), UserDataStatics::UserDataFilePath(), error);
    if (error)
        Engine::Log::Error("Failed to move the temporary UserData file: {}", error.message());
}

bool UserDataFiles::Save(const BaseUserData& root)
{
    auto& failures = Engine::Global<SaveFailures>();
    try {
        SetAsideWhatStandsAtTheFolder();
        Stopwatch stopwatch;
        const auto buffer = DataVariants::UserDataRoot<>::ArrayBufferWriterPool().Rent();
        DataVariants::UserDataRoot<>::Serialize(root, *buffer);
        Engine::Log::Info("Serialize UserData in {} ms", stopwatch.Lap());
        const std::vector<std::uint8_t>& bytes = buffer->Bytes();
        // A rename replaces the main file in one step: at every moment one whole file holds the latest good save.
        Files::Replace(UserDataStatics::UserDataFilePath(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                       UserDataStatics::UserDataTempFilePath());
        Engine::Log::Info("Save UserData in {} ms", stopwatch.Lap());
        failures.Succeeded();
        return true;
    } catch (const std::exception& error) {
        failures.Failed(error);
        return false;
    }
}

void UserDataFiles::RefreshBackup()
{
    try {
        if (!CopyWhole(UserDataStatics::UserDataFilePath(), UserDataStatics::UserDataBackupFilePath()))
            Engine::Log::Error("Failed to create UserData backup: file not exists");
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to create UserData backup: IOException ({})", error.what());
    }
}

UserDataFiles::Trust UserDataFiles::Judge(const Loaded& loaded)
{
    const fs::path& mark = UserDataStatics::UserDataUnverifiedMarkPath();
    // A folder at the mark's name is no mark of the game's, and would keep the backup from ever being refreshed.
    Engine::Log::Guarded("UserData", [&] { Files::SetAsideAFolderAt(mark); });
    std::error_code error;
    const bool marked = fs::exists(fs::symlink_status(mark, error));
    if (!loaded.hashMatched) {
        // The game that comes up is used as read, and after two starts the backup is refreshed from it: the game
        // that the backup holds now is kept apart first, so that a player can still bring it back.
        if (loaded.candidate != Candidate::Backup)
            KeepVerified();
        if (!marked)
            MarkUnverified(true);
    }
    return {.mayBecomeTheBackup = loaded.hashMatched && !marked, .nextSaveClearsTheMark = loaded.hashMatched && marked};
}

void UserDataFiles::MarkUnverified(bool unverified)
{
    const fs::path& mark = UserDataStatics::UserDataUnverifiedMarkPath();
    try {
        // A folder at the mark's name is set aside: the mark is the game's own file.
        Files::SetAsideAFolderAt(mark);
        if (unverified)
            Files::WriteNew(mark, "The main file holds a game that did not load whole with a matching hash.\n", true);
        else if (unlink(mark.c_str()) != 0 && errno != ENOENT)
            throw fs::filesystem_error("cannot remove", mark, std::error_code(errno, std::generic_category()));
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to mark the UserData file as {}: {}", unverified ? "unverified" : "verified",
                           error.what());
    }
}

void UserDataFiles::Sync()
{
    auto& failures = Engine::Global<SyncFailures>();
    try {
        Files::Sync(UserDataStatics::UserDataFilePath());
        failures.Succeeded();
    } catch (const std::exception& error) {
        failures.Failed(error);
    }
}

} // namespace Content::Scripts::DataModels
