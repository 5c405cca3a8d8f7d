/*
 * Queues banners and shows them one after another. Enqueue filters by title, OnUpdate takes the
 * front entry once no banner is current and the pause is over, and the view's completion event
 * removes the banner and starts the next pause. While currentData is set, the queue waits.
 */
#include "ui/screens/notifications/NotificationWindow.h"

#include "foundation/ui/PooledViews.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/screens/notifications/NotificationView.h"
#include "world/map/LocationZone.h"

namespace Vardello::UI::Notifications {

void NotificationWindow::RegisterService()
{
    SimWindow::RegisterService();
    Service<ILocationNotices>::Set(this);
}

void NotificationWindow::Enqueue(std::shared_ptr<const NotificationData> data)
{
    if (data && !IsAlreadyPending(*data))
        queue.push_back(std::move(data));
}

void NotificationWindow::EnqueueArrival(const Map::LocationZone& zone)
{
    const Template& view = zone.notificationView ? zone.notificationView : locationViewTemplate;
    Enqueue(std::make_shared<LocationNotificationData>(zone.locationKey, view, zone.typicalDefense));
}

bool NotificationWindow::IsAlreadyPending(const NotificationData& data) const
{
    // The null check is for currentData, which is empty between banners; Enqueue lets no null into
    // the queue.
    const auto hasSameTitle = [&data](const auto& other) { return other && other->titleLocKey == data.titleLocKey; };
    return hasSameTitle(currentData) || std::ranges::any_of(queue, hasSameTitle);
}

void NotificationWindow::Clear()
{
    queue.clear();
    DestroyCurrentView();
}

void NotificationWindow::TestSimpleNotification()
{
    Enqueue(std::make_shared<SimpleNotificationData>("Just simple notifi"));
}

void NotificationWindow::OnOpen()
{
    OnScreenLabelBoardOpens().Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (currentView)
            if (const std::optional<Rect> shown = DrawnScreenRect(currentView->Object()))
                board.Claim(*shown);
    });
}

void NotificationWindow::OnUpdate()
{
    if (!currentData && !queue.empty() && Time::Now() >= nextShowTime)
        ShowNext();
}

void NotificationWindow::ShowNext()
{
    const std::shared_ptr<const NotificationData> data = std::move(queue.front());
    queue.pop_front();

    const Template& view = data->viewTemplate ? data->viewTemplate : defaultViewTemplate;
    currentView = SpawnView<NotificationView>(view, *viewRoot);
    currentView->OnAnimationComplete.Subscribe(*this, &NotificationWindow::OnCurrentComplete);
    // Set before Show: if the animation completed within that call, the teardown would clear this,
    // whereas setting it afterwards would block the queue for good.
    currentData = data;
    currentView->Show(*data);
}

void NotificationWindow::OnCurrentComplete()
{
    DestroyCurrentView();
    // With a delay of 0.3, a banner that ends at 10.0 lets the next start at the first update from
    // 10.3 on. Clear goes straight to DestroyCurrentView and adds no such pause.
    nextShowTime = Time::Now() + delayBetweenNotifications;
}

void NotificationWindow::DestroyCurrentView()
{
    currentData.reset();
    if (!currentView)
        return;
    // The view returns to a pool and may be spawned again, where ShowNext subscribes anew; a
    // subscription left here would then count twice.
    currentView->OnAnimationComplete.Unsubscribe(*this);
    currentView->Cleanup();
    ReleaseView(currentView);
}

void Notify(std::string titleLocKey, std::vector<std::string> arguments)
{
    NotificationWindow* window = Service<NotificationWindow>::Get();
    if (!window)
        return;
    auto data = std::make_shared<SimpleNotificationData>(std::move(titleLocKey));
    data->arguments = std::move(arguments);
    window->Enqueue(std::move(data));
}

} // namespace Vardello::UI::Notifications
