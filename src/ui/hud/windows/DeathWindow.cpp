/*
 * Ends the death screen: the window closes first, then the notice goes out.
 */
#include "ui/hud/windows/DeathWindow.h"

#include "ui/screens/notifications/NotificationWindow.h"

namespace Vardello::UI {

void DeathWindow::HideDeathScreen()
{
    Close();
    Notifications::Notify("DEATH_BACK_HOME");
}

} // namespace Vardello::UI
