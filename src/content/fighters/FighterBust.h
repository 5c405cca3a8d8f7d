#pragma once

namespace Vardello::Content {

/// Lets the icon tables show a fighter's head and shoulders: "model:<look>", or "model:<look>/<mood>" with a mood of
/// assets/fighters/moods.json, which gives the turn of the head.
void RegisterFighterBusts();

} // namespace Vardello::Content
