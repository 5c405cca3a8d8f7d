#pragma once

#include "engine/tasks/Task.h"

#include <string>

/// The profile that the backend keeps of the user. The preferences hold the only copy on the device.
namespace Quillmore::Backend::BackendUserAttributes {

/// One value of the profile, a text or an int, stored under "bs_att_" and its letter.
template <class T>
class UserAttribute {
public:
    constexpr explicit UserAttribute(char letter) : letter(letter) {}

    /// Empty, or 0, when none is stored.
    T Value() const;
    /// Stores a value that differs from the stored one, and then uploads the whole profile if asked to.
    void Set(const T& value, bool autoSendToBackend = true) const;

private:
    std::string Key() const { return std::string("bs_att_") + letter; }

    char letter;
};

using UserAttributeString = UserAttribute<std::string>;
using UserAttributeInt = UserAttribute<int>;

inline constexpr UserAttributeString AppMetricaDeviceId{'a'};
inline constexpr UserAttributeString AdjustAdid{'b'};
inline constexpr UserAttributeInt Level{'c'};
inline constexpr UserAttributeInt PlayTimeMinutes{'d'};
inline constexpr UserAttributeInt RewardedWatchCount{'e'};
/// Stored, but not sent.
inline constexpr UserAttributeString IDFA{'f'};
inline constexpr UserAttributeString GpsADID{'g'};

/// Starts an upload, whose failure is logged; does nothing while the backend client is not initialised.
void Send();
/// Uploads the profile as it stands now.
Engine::Task<> SendAsync();
/// Starts looking up the advertising id.
void CollectDeviceIdentifiers();

} // namespace Quillmore::Backend::BackendUserAttributes
