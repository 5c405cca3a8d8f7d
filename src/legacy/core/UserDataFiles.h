#pragma once

#include "legacy/core/BaseUserData.h"

#include <functional>
#include <optional>
#include <span>

namespace Content::Scripts::DataModels {

/// The three files of the user data and the order in which they are written and tried. A save is written whole to the
/// temporary file, which then replaces the main file by a rename; the backup is a copy of a main file that was just
/// saved from data that loaded with a good hash.
class UserDataFiles {
public:
    /// Builds a root from a file's bytes, throwing for bytes that are no envelope; tells whether the hash matched.
    using Build = std::function<bool(std::span<const std::uint8_t>)>;

    enum class Candidate { Main, Temp, Backup };
    struct Loaded {
        Candidate candidate;
        bool hashMatched;
    };

    /// Makes the folder; a failure is logged.
    static void CreateFolder();
    /// Tries the main, temporary and backup files in turn, logging each that fails; nothing when none loads.
    static std::optional<Loaded> LoadFirst(const Build& build);
    /// The temporary file holds the latest state and the main file is missing: the rename that a save left undone.
    static void PromoteTemp();
    /// Writes the envelope of the root. A failure is logged and leaves the last good file; false then.
    static bool Save(const BaseUserData& root);
    /// Replaces the backup with a copy of the main file; a failure is logged.
    static void RefreshBackup();
    /// Renames a main file that did not load aside, so that the first save does not write over it.
    static void SetAsideDamagedMain();
    /// Waits until the main file is on the disk.
    static void Sync();
};

} // namespace Content::Scripts::DataModels
