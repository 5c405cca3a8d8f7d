#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vardello::Autoplay {

class AutoplayController;

/// What the bot has done so far.
std::string BuildReportMarkdown(const AutoplayController& bot);
/// Writes a dated file in the data folder's "AutoplayReports"; nothing, with a logged error, when it cannot.
std::optional<std::filesystem::path> WriteReportToDisk(std::string_view content);

} // namespace Vardello::Autoplay
