/*
 * Divides a save's text into a span for each key, and tells which spans a damaged byte may cost.
 */
#include "support/SaveLines.h"

namespace Testing {

namespace {

constexpr std::string_view KeyLineStart = "\n  \"";

} // namespace

std::vector<std::size_t> KeyLineStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; (at = text.find(KeyLineStart, at)) != text.npos; ++at)
        starts.push_back(at);
    starts.front() = 0;
    starts.push_back(text.size());
    return starts;
}

bool MayCost(const std::vector<std::size_t>& keyLineStarts, std::size_t key, std::size_t at)
{
    // The start of a key's line is four bytes long: if the next key starts at 40, bytes 40 to 43
    // count for this key too.
    return at >= keyLineStarts[key] && at < keyLineStarts[key + 1] + KeyLineStart.size();
}

} // namespace Testing
