#pragma once

/// Fills the user's profile with the ids by which the outside services know the device.
namespace Vardello::Mediation::IAP::BackendUserAttributesProvider {

inline constexpr int PollAttempts = 30;
/// Unscaled.
inline constexpr float PollIntervalSec = 1;

/// The start-up hook, after the first scene: looks up the advertising id, and polls until HasAllAttributes.
void StartPolling();
/// One poll. The attribution service answers later, and is not asked once its id is stored.
void TryUpdate();
/// Whether the analytics and attribution ids are both stored.
bool HasAllAttributes();

} // namespace Vardello::Mediation::IAP::BackendUserAttributesProvider
