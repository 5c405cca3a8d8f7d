#pragma once

#include "legacy/core/BaseUserData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Content::Scripts::DataModels {

/// The three files of the user data and the order in which they are written and tried. A save is written whole to the
/// temporary file, which then replaces the main file by a rename; the backup is a copy of a main file that was just
/// saved from data that loaded with a good hash, and the verified file the backup that stood when a hash last failed.
/// A file that stands but does not load is renamed aside as damaged, and never written over.
class UserDataFiles {
public:
    /// Builds a root from a file's bytes, throwing for bytes that are no envelope; tells whether the hash matched.
    using Build = std::function<bool(std::span<const std::uint8_t>)>;

    /// The files that a load tries, in the order in which it tries them.
    enum class Candidate { Main, Temp, Backup };
    /// The file that loaded, and whether the hash of its envelope held.
    struct Loaded {
        Candidate candidate;
        bool hashMatched;
    };
    /// What a load found: the file that loaded, if one did, and whether one before it stood but did not load.
    struct Found {
        /// Nothing when no file loaded: there was none, or none that loaded.
        std::optional<Loaded> loaded;
        /// Whether a file stood but did not load, and was renamed aside.
        bool damaged = false;
    };

    /// Far beyond any save that play makes, which is a few kilobytes: a longer file is refused unread.
    static constexpr std::uintmax_t MostBytes = 64 << 20;

    /// Makes the folder; a failure is logged. The folder is reached through no link: one at its name is renamed aside
    /// itself, with a line, and what it leads to is left as it was.
    static void CreateFolder();
    /// Tries the main, temporary and backup files in turn. Each that stands but does not load is logged in one line and
    /// renamed aside; when none loads after that, a line says that a new game starts.
    static Found LoadFirst(const Build& build);
    /// The temporary file holds the latest state and the main file is missing: the rename that a save left undone.
    static void PromoteTemp();
    /// Writes the envelope of the root, after setting aside a link that stands at the folder's name as CreateFolder
    /// does. A failure leaves the last good file and gives false; of a run of failures only the first of each kind is
    /// logged, and then the save that works again.
    static bool Save(const BaseUserData& root);
    /// Replaces the backup with a copy of the main file; a failure is logged.
    static void RefreshBackup();
    /// What a loaded file may become: a file whose hash held, of a main file that carries no mark, may become the
    /// backup; one whose hash did not hold is marked, and a marked one that loaded whole loses its mark with its first
    /// save in play.
    struct Trust {
        /// Whether the main file, saved again from what loaded, may replace the backup.
        bool mayBecomeTheBackup;
        /// Whether the first save in play takes the mark of an unverified main file away.
        bool nextSaveClearsTheMark;
    };
    /// When the loaded file's hash did not hold, keeps the backup as the verified file, unless the backup is what
    /// loaded, and marks the main file; tells what the main file may become.
    static Trust Judge(const Loaded& loaded);
    /// Marks the main file as one from which no backup may be made, or takes the mark away; a failure is logged.
    static void MarkUnverified(bool unverified);
    /// Waits until the main file is on the disk. Failures are logged as those of a save are.
    static void Sync();
};

} // namespace Content::Scripts::DataModels
