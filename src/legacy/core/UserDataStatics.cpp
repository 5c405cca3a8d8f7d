#include "legacy/core/UserDataStatics.h"

#include "engine/platform/Platform.h"

namespace Content::Scripts::DataModels::UserDataStatics {

std::filesystem::path UserDataFolder()
{
    return Engine::Platform::DataFolder() / "user_data_storage";
}

std::filesystem::path UserDataFilePath()
{
    return UserDataFolder() / "ud_data.dat";
}

std::filesystem::path UserDataTempFilePath()
{
    return UserDataFolder() / "ud_data.tmp";
}

std::filesystem::path UserDataBackupFilePath()
{
    return UserDataFolder() / "ud_data.bak";
}

void CreateUserDataDirectory()
{
    std::filesystem::create_directories(UserDataFolder());
}

void DeleteAllData()
{
    for (const auto& file : {UserDataFilePath(), UserDataTempFilePath(), UserDataBackupFilePath()})
        std::filesystem::remove(file);
}

} // namespace Content::Scripts::DataModels::UserDataStatics
