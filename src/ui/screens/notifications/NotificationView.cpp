/*
 * Turns a banner's data into a localized title and a running animation, and raises an event when
 * that animation ends. The location variant adds a strip of enemy defenses, and shows the frame
 * around it only while the strip holds something.
 */
#include "ui/screens/notifications/NotificationView.h"

#include "engine/tween/SequencePlayer.h"
#include "engine/ui/Text.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello::UI::Notifications {

void NotificationView::Show(const NotificationData& data)
{
    std::vector<LocalizationUtils::Argument> arguments;
    for (const std::string& argument : data.arguments)
        arguments.push_back({argument});
    titleLabel->SetText(LocalizationUtils::LocalizeWith(data.titleLocKey, arguments));
    anim->Play([this] { NotifyAnimationComplete(); });
}

void NotificationView::Cleanup()
{
    anim->Kill();
}

void LocationNotificationView::Show(const NotificationData& data)
{
    // Data of another type skips the fill below, so without this an earlier location's defenses
    // would stay on the strip.
    Cleanup();
    NotificationView::Show(data);
    if (const auto* location = dynamic_cast<const LocationNotificationData*>(&data))
        defenseContainer->Show(location->defense);
    RefreshWeaknessFrame();
}

void LocationNotificationView::Cleanup()
{
    NotificationView::Cleanup();
    defenseContainer->Clear();
    RefreshWeaknessFrame();
}

void LocationNotificationView::RefreshWeaknessFrame()
{
    for (SceneObject* part : {weaknessBg.Get(), weaknessLabel.Get()})
        if (part)
            part->SetActive(!defenseContainer->IsEmpty());
}

} // namespace Vardello::UI::Notifications
