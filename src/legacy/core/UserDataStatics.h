#pragma once

#include <filesystem>

namespace Content::Scripts::DataModels {

/// Where the older user data lives: one folder in the data folder, with the main, temporary and backup files.
namespace UserDataStatics {

std::filesystem::path UserDataFolder();
std::filesystem::path UserDataFilePath();
std::filesystem::path UserDataTempFilePath();
std::filesystem::path UserDataBackupFilePath();

/// Makes the folder when it is missing; throws std::filesystem::filesystem_error when it cannot.
void CreateUserDataDirectory();
/// Deletes the main, temporary and backup files.
void DeleteAllData();

} // namespace UserDataStatics

} // namespace Content::Scripts::DataModels
