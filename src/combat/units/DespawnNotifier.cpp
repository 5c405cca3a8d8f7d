/*
 * Clears the callback before calling it, so a repeated or nested call does nothing.
 */
#include "combat/units/DespawnNotifier.h"

#include <utility>

namespace Vardello {

void DespawnNotifier::NotifyAndDetach()
{
    if (const auto callback = std::exchange(onDestroyed, nullptr))
        callback();
}

} // namespace Vardello
