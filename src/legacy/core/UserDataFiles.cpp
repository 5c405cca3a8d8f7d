#include "legacy/core/UserDataFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/platform/Files.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/core/UserDataStatics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Content::Scripts::DataModels {

namespace {

namespace fs = std::filesystem;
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

[[noreturn]] void Fail(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

/// The file opened for writing, made or emptied; the folder is made when it is missing, and a failure to make it is
/// logged as such.
int OpenEmptied(const fs::path& path)
{
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    constexpr mode_t Mode = 0666;
    int file = open(path.c_str(), Flags, Mode);
    // The folder is looked at only when the file cannot be made without it, rather than before every save: when it
    // is missing, or when something that is not a folder stands in its place.
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        UserDataFiles::CreateFolder();
        file = open(path.c_str(), Flags, Mode);
    }
    if (file < 0)
        Fail("cannot open", path, errno);
    return file;
}

/// Writes the bytes to the path, truncating what was there: one call for the whole buffer, which it already is.
void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    const int file = OpenEmptied(path);
    int error = 0;
    while (!bytes.empty() && error == 0) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = errno;
    }
    if (close(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        Fail("cannot write", path, error);
}

} // namespace

void UserDataFiles::CreateFolder()
{
    try {
        UserDataStatics::CreateUserDataDirectory();
    } catch (const std::exception&) {
        Engine::Log::Error("Failed to create UserData folder");
    }
}

std::optional<UserDataFiles::Loaded> UserDataFiles::LoadFirst(const Build& build)
{
    for (const Candidate candidate : {Candidate::Main, Candidate::Temp, Candidate::Backup}) {
        try {
            Stopwatch stopwatch;
            const std::optional<std::string> contents = Engine::Files::Read(PathOf(candidate));
            if (!contents)
                continue;
            Engine::Log::Info("Load UserData in {} ms", stopwatch.Lap());
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents->data());
            const bool hashMatched = build({bytes, contents->size()});
            Engine::Log::Info("Deserialize UserData in {} ms", stopwatch.Lap());
            return Loaded{candidate, hashMatched};
        } catch (const std::exception& error) {
            Engine::Log::Error("Failed to load UserData {} {}", NameOf(candidate), error.what());
        }
    }
    return std::nullopt;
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
    try {
        Stopwatch stopwatch;
        const auto buffer = DataVariants::UserDataRoot<>::ArrayBufferWriterPool().Rent();
        DataVariants::UserDataRoot<>::Serialize(root, *buffer);
        Engine::Log::Info("Serialize UserData in {} ms", stopwatch.Lap());
        WriteFile(UserDataStatics::UserDataTempFilePath(), buffer->Bytes());
        // A rename replaces the main file in one step: at every moment one whole file holds the latest good save.
        fs::rename(UserDataStatics::UserDataTempFilePath(), UserDataStatics::UserDataFilePath());
        Engine::Log::Info("Save UserData in {} ms", stopwatch.Lap());
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to save UserData: {}", error.what());
        std::error_code ignored;
        fs::remove(UserDataStatics::UserDataTempFilePath(), ignored);
        return false;
    }
}

void UserDataFiles::RefreshBackup()
{
    const fs::path main = UserDataStatics::UserDataFilePath();
    if (!fs::exists(main)) {
        Engine::Log::Error("Failed to create UserData backup: file not exists");
        return;
    }
    // Copied beside the backup and renamed over it, so that a failed copy leaves the old backup whole.
    const fs::path copy = fs::path(UserDataStatics::UserDataBackupFilePath()) += ".new";
    try {
        fs::copy_file(main, copy, fs::copy_options::overwrite_existing);
        fs::rename(copy, UserDataStatics::UserDataBackupFilePath());
    } catch (const std::exception&) {
        Engine::Log::Error("Failed to create UserData backup: IOException");
        // A copy cut short by a full disk is of no use; whatever else stands there is not ours to remove.
        std::error_code ignored;
        if (fs::is_regular_file(copy, ignored))
            fs::remove(copy, ignored);
    }
}

void UserDataFiles::SetAsideDamagedMain()
{
    const fs::path main = UserDataStatics::UserDataFilePath();
    if (!fs::exists(main))
        return;
    try {
        const fs::path aside = Engine::Files::SetAside(main);
        Engine::Log::Warning("The UserData file that did not load is kept as {}", aside.filename().string());
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to set the damaged UserData file aside: {}", error.what());
    }
}

void UserDataFiles::Sync()
{
    try {
        Engine::Files::Sync(UserDataStatics::UserDataFilePath());
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to sync UserData: {}", error.what());
    }
}

} // namespace Content::Scripts::DataModels
