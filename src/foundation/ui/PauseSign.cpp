/*
 * Switches the sign on and off with the pause, if set.
 */
#include "foundation/ui/PauseSign.h"

namespace Vardello {

void PauseSign::OnPause(bool paused)
{
    if (sign)
        sign->SetActive(paused);
}

} // namespace Vardello
