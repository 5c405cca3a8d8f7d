#pragma once

#include "foundation/ui/SimWindowBase.h"
#include "ui/screens/notifications/NotificationData.h"
#include "world/systems/LocationNotificationSystem.h"

#include <deque>

namespace Vardello::UI::Notifications {

class NotificationView;

/// Shows queued banners, one at a time.
class NotificationWindow final : public SimWindow<NotificationWindow>, public Systems::ILocationNotices {
public:
    /// For data, and for location zones, that name no template. Each carries a NotificationView.
    Template defaultViewTemplate;
    Template locationViewTemplate;
    Ref<RectTransform> viewRoot;
    /// In scaled seconds.
    float delayBetweenNotifications = 0.3f;

    bool IsConstant() const override { return true; }
    void RegisterService() override;

    /// Missing data, and data that is already pending, is dropped.
    void Enqueue(std::shared_ptr<const NotificationData> data);
    void EnqueueArrival(const Map::LocationZone& zone) override;
    /// Whether a banner with that title is showing or waiting.
    bool IsAlreadyPending(const NotificationData& data) const;
    /// Empties the queue, and removes the banner on the screen.
    void Clear();
    /// For developers.
    void TestSimpleNotification();

private:
    /// The banner on the screen holds its room on the screen's board, since it is drawn over the labels there.
    void OnOpen() override;
    void OnClose() override { Clear(); }
    void OnUpdate() override;

    void ShowNext();
    void OnCurrentComplete();
    void DestroyCurrentView();

    std::deque<std::shared_ptr<const NotificationData>> queue;
    Ref<NotificationView> currentView;
    /// Set while a banner is showing.
    std::shared_ptr<const NotificationData> currentData;
    float nextShowTime = 0;
};

/// Queues a plain banner with the text of that key, its placeholders filled, if the scene has a banner window.
void Notify(std::string titleLocKey, std::vector<std::string> arguments = {});

} // namespace Vardello::UI::Notifications
