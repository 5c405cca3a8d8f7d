#pragma once

#include "devtools/console/DevConsole.h"
#include "devtools/gui/DevOverlay.h"

#include <deque>

namespace Vardello {

/// Lists the entries of the DevConsole on its object, to be run and edited, above the end of the log.
class ConsoleWindow final : public SwitchedOverlay<ConsoleWindow, Key::Backquote> {
private:
    struct LogLine {
        Log::Level level;
        std::string text;
    };

    void OnCreate() override;
    void Draw() override;

    void DrawEntries() const;

    std::string filter;
    /// Newest first.
    std::deque<LogLine> log;
};

} // namespace Vardello
