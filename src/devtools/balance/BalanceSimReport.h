#pragma once

#include <string>
#include <vector>

// A run in words.
namespace Vardello::BalanceSimulator {

class BalanceSimWorld;
struct BalanceSimSnapshot;

/// The whole report; every line ends in a line break.
std::string ReportText(const BalanceSimWorld& world);
/// The overlay's summary, the most important line first.
std::vector<std::string> SummaryLines(const BalanceSimSnapshot& run);

} // namespace Vardello::BalanceSimulator
