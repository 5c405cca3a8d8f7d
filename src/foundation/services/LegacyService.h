#pragma once

#include "foundation/services/Service.h"

namespace Content::Scripts::Utils {

/// The older generation's service slots, which are apart from the live game's.
template <class T>
using Service = Vardello::Utils::ServiceSlot<T, struct LegacyServices>;

} // namespace Content::Scripts::Utils
