#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Testing {

/// Where each key's lines begin in a save as the game writes it, the first at 0 so that the opening brace is the first
/// key's, and last where the text ends.
std::vector<std::size_t> KeyLineStarts(std::string_view text);
/// Whether damage to the byte at that place may cost the key: it lies on the key's lines, or breaks the start of the
/// next key's, which joins the two.
bool MayCost(const std::vector<std::size_t>& keyLineStarts, std::size_t key, std::size_t at);

} // namespace Testing
