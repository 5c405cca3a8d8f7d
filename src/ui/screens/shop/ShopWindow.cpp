/*
 * Runs the shop window and keeps two saved start times, one for the daily reward and one for the
 * displayed countdown. Both waits are computed from a start time plus fixed hours, so they go on
 * while the window is closed. Opening spawns the currency counters and stocks the shelf, and
 * closing gives both back.
 */
#include "ui/screens/shop/ShopWindow.h"

#include "economy/loot/LootKinds.h"
#include "economy/loot/PendingRewards.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrencyNames.h"
#include "foundation/services/TimeService.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "world/sound/SoundManager.h"
#include "world/sound/SoundNames.h"

namespace Vardello::UI::Shop {

using Balance::ShopBalance::FREE_COOLDOWN_HOURS;
using Balance::ShopBalance::REFRESH_HOURS;

namespace {

GameTime HoursAfter(const Savable<GameTime>& start, int hours)
{
    return start.Value().Add(TimeSpan::FromHours(hours));
}

TimeSpan Until(GameTime time)
{
    // A time that has passed gives zero, not a negative span.
    return std::max(time - TimeService::Now(), TimeSpan());
}

} // namespace

bool ShopWindow::CanCollectFree() const
{
    return TimeService::InPast(HoursAfter(*freeLastCollect, FREE_COOLDOWN_HOURS));
}

TimeSpan ShopWindow::FreeRemaining() const
{
    return Until(HoursAfter(*freeLastCollect, FREE_COOLDOWN_HOURS));
}

bool ShopWindow::TryCollectFree()
{
    Loot::PendingRewards* queue = Service<Loot::PendingRewards>::Get();
    // Tested before anything changes, so a missing queue doesn't cost the player the reward.
    if (!CanCollectFree() || !queue)
        return false;

    const Cost reward = Balance::ShopBalance::GetFreeReward();
    Loot::LootList loot;
    for (const auto& [key, amount] : reward.Items())
        loot.push_back(std::make_shared<Loot::CurrencyLoot>(key, amount));
    queue->Enqueue(loot);
    // The next wait counts from the moment of collecting, so collecting late moves the following
    // reward back as well.
    freeLastCollect->SetValue(TimeService::Now());
    return true;
}

TimeSpan ShopWindow::RefreshRemaining() const
{
    return Until(HoursAfter(*lastRefresh, REFRESH_HOURS));
}

void ShopWindow::OnCreate()
{
    SimWindowBase::OnCreate();
    // Both optionals are empty until this runs, so nothing may ask for a cooldown earlier. With
    // nothing saved, the default time lies far enough back for the wait to be over.
    freeLastCollect.emplace("shop.freeLastCollectTime", GameTime());
    lastRefresh.emplace("shop.lastRefreshTime", GameTime());
    closeButton->OnClick.Subscribe(*this, [this] {
        Sound::PlayOneShot(Sound::SoundNames::UI_CLICK);
        Close();
    });
}

void ShopWindow::OnUpdate()
{
    TickRefresh();
    ShowCountdown();
}

void ShopWindow::OnOpen()
{
    // Comes before the countdown is drawn, so that a period which ended while the shop was closed
    // doesn't show as zero.
    TickRefresh();
    ShowCountdown();
    for (const char* currency : {CurrencyNames::GOLD, CurrencyNames::GEMS})
        counters.emplace_back(
            Header::HeaderCurrencyView::Spawn(headerCurrencyViewPrefab, *currencyHeaderHolder, currency));
    shelf->Stock();
}

void ShopWindow::OnClose()
{
    shelf->Clear();
    ReleaseViews(counters);
}

void ShopWindow::TickRefresh()
{
    // Restarts from now and not from the missed deadline: after three periods away, one full
    // period lies ahead.
    if (TimeService::InPast(HoursAfter(*lastRefresh, REFRESH_HOURS)))
        lastRefresh->SetValue(TimeService::Now());
}

void ShopWindow::ShowCountdown()
{
    const std::string clock = TimeUtils::FormatSeconds(TruncateToInt(RefreshRemaining().TotalSeconds()));
    std::string text = LocalizationUtils::Localize("SHOP_REFRESH_TIMER_FORMAT", clock);
    // Colours the first line only. The second piece begins with the line break itself, so the
    // break is kept; a text of one line stays as it is.
    if (const std::size_t lineEnd = text.find('\n'); lineEnd != std::string::npos)
        text = fmt::format("<color=#BBAFD9>{}</color>{}", text.substr(0, lineEnd), text.substr(lineEnd));
    refreshTimerText->SetText(text);
}

} // namespace Vardello::UI::Shop
