#pragma once

#include "foundation/services/GameTime.h"
#include "foundation/services/Savable.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/header/HeaderCurrencyView.h"
#include "ui/screens/shop/ShopShelf.h"

namespace Vardello::UI::Shop {

/// The shop, which is stocked anew at every opening. It also keeps the daily reward, open or not.
class ShopWindow final : public SimWindow<ShopWindow> {
public:
    Ref<ShopShelf> shelf;
    Ref<Text> refreshTimerText;
    Ref<RectTransform> currencyHeaderHolder;
    Template headerCurrencyViewPrefab;
    Ref<Button> closeButton;

    bool CanCollectFree() const;
    /// Zero once the reward is ready.
    TimeSpan FreeRemaining() const;
    /// Queues the daily reward; false when it is not ready, or there is no queue.
    bool TryCollectFree();
    /// The countdown that the shop shows; nothing depends on it.
    TimeSpan RefreshRemaining() const;

    /// For developers: each makes its wait be over.
    void ResetFreeCooldown() { freeLastCollect->SetValue({}); }
    void ResetRefreshCooldown() { lastRefresh->SetValue({}); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOpen() override;
    void OnClose() override;

    void TickRefresh();
    void ShowCountdown();

    std::optional<Savable<GameTime>> freeLastCollect;
    std::optional<Savable<GameTime>> lastRefresh;
    std::vector<Ref<Header::HeaderCurrencyView>> counters;
};

} // namespace Vardello::UI::Shop
