#pragma once

#include <filesystem>

namespace Content::Scripts::DataModels {

/// Where the older user data lives: one folder in the data folder, with the main, temporary and backup files. A path
/// given out stays valid until the data folder changes or the run ends.
namespace UserDataStatics {

/// The folder of the three files.
const std::filesystem::path& UserDataFolder();
/// The main file, the latest whole save.
const std::filesystem::path& UserDataFilePath();
/// Where a save is written before it replaces the main file.
const std::filesystem::path& UserDataTempFilePath();
/// The copy of a main file that loaded well.
const std::filesystem::path& UserDataBackupFilePath();
/// The last backup that a start found beside a main file whose hash did not hold: the last game known to be whole,
/// which no later start replaces unless another hash fails. A player brings it back by copying it over the main file.
const std::filesystem::path& UserDataVerifiedFilePath();
/// Stands while the main file holds a game that did not load whole with a matching hash, which is no backup's source.
const std::filesystem::path& UserDataUnverifiedMarkPath();

/// Makes the folder when it is missing; throws std::filesystem::filesystem_error when it cannot.
void CreateUserDataDirectory();
/// Deletes the main, temporary, backup and verified files, and the mark of an unverified main file.
void DeleteAllData();

} // namespace UserDataStatics

} // namespace Content::Scripts::DataModels
