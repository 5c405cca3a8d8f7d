#pragma once

#include <string>

namespace Vardello {

/// The local date and time as the file names of reports carry it: "20250314_093005".
std::string ReportStamp();

} // namespace Vardello
