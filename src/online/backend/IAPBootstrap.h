#pragma once

namespace Vardello::Mediation::IAP::IAPBootstrap {

/// The game's id at the backend.
inline constexpr const char* GAME_ID = "gm_dravimo";

/// The start-up hook, before the first scene: sets up the backend client, and fills the inbox's Service slot. In a
/// build without a backend it says so and does neither, so that nothing is ever sent.
void Bootstrap();

} // namespace Vardello::Mediation::IAP::IAPBootstrap
