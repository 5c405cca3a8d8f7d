#pragma once

#include "engine/core/FailureLog.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// The copy "<file>.bak" of the last text of a file of the player's that was found whole, which stands behind the file
/// when a fault damages it. The copy is the program's own: a link at its name is never followed, for a read or a
/// write.
class LastGoodCopy {
public:
    /// tag begins each line, such as "[Savable]"; a copy longer than mostBytes is passed over unread.
    LastGoodCopy(std::filesystem::path file, std::string tag, std::uintmax_t mostBytes);

    /// The copy's text; nothing when there is none, or when it cannot be read (a link, a folder, too long), which one
    /// line tells.
    std::optional<std::string> Read() const;
    /// Puts the text, just found whole, in the copy's place, on the disk before the old copy goes. A failure is told
    /// once for each kind in a run of failures, and the refresh that works again with one line.
    void Refresh(std::string_view text);
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::string tag;
    std::uintmax_t mostBytes;
    Log::FailureLog failures;
};

} // namespace Engine::Files
