/*
 * Lets Player find the home trigger by looking the house up.
 */
#include "legacy/units/PlayerHouse.h"

#include "foundation/services/LegacyService.h"

namespace Content::Scripts::Utils {

void PlayerHouse::OnCreate()
{
    Service<PlayerHouse>::Set(this);
}

} // namespace Content::Scripts::Utils
