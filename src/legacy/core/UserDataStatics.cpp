#include "legacy/core/UserDataStatics.h"

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"

namespace Content::Scripts::DataModels::UserDataStatics {

namespace {

/// The folder's and the files' paths in one data folder. A save names two of them, and joining paths takes thousands
/// of instructions each time, so they are joined once for each data folder.
struct Paths {
    std::filesystem::path dataFolder, folder, main, temporary, backup, verified, unverified;
};

const Paths& CurrentPaths()
{
    Paths& paths = Engine::Global<Paths>();
    const std::filesystem::path& dataFolder = Engine::Platform::DataFolder();
    if (paths.dataFolder.native() != dataFolder.native()) {
        paths.dataFolder = dataFolder;
        paths.folder = dataFolder / "user_data_storage";
        paths.main = paths.folder / "ud_data.dat";
        paths.temporary = paths.folder / "ud_data.tmp";
        paths.backup = paths.folder / "ud_data.bak";
        paths.verified = paths.folder / "ud_data.verified";
        paths.unverified = paths.folder / "ud_data.unverified";
    }
    return paths;
}

} // namespace

const std::filesystem::path& UserDataFolder()
{
    return CurrentPaths().folder;
}

const std::filesystem::path& UserDataFilePath()
{
    return CurrentPaths().main;
}

const std::filesystem::path& UserDataTempFilePath()
{
    return CurrentPaths().temporary;
}

const std::filesystem::path& UserDataBackupFilePath()
{
    return CurrentPaths().backup;
}

const std::filesystem::path& UserDataVerifiedFilePath()
{
    return CurrentPaths().verified;
}

const std::filesystem::path& UserDataUnverifiedMarkPath()
{
    return CurrentPaths().unverified;
}

void CreateUserDataDirectory()
{
    std::filesystem::create_directories(UserDataFolder());
}

void DeleteAllData()
{
    for (const auto& file : {UserDataFilePath(), UserDataTempFilePath(), UserDataBackupFilePath(),
                             UserDataVerifiedFilePath(), UserDataUnverifiedMarkPath()})
        std::filesystem::remove(file);
}

} // namespace Content::Scripts::DataModels::UserDataStatics
