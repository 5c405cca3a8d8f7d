#pragma once

#include <string_view>

namespace Vardello {

/// The benchmarks' program plays a scene of the older game in a process of its own when given this and the play's
/// name, so that the most that it holds resident is that play's alone.
inline constexpr std::string_view FootprintOption = "--older-footprint";

/// Plays "standing" (the older scene standing) or "late-fight" (a late game fighting a camp of six while the player
/// opens his windows in turn) for twenty seconds of drawn frames, and prints the peak resident set in MiB; the exit
/// status is 0 on success.
int PlayForFootprint(std::string_view play);

} // namespace Vardello
