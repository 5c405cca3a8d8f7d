/*
 * Estimates what a minute of play earns the player in gold, HP experience or stat experience.
 * Wallet changes add to a running total of gold gained, and Advance ages that total so that it
 * stands for recent play. The gold and HP rates try their sources in turn, starting with the
 * curve's row for the player's present power. Gains count from the call of WatchWallet, and the
 * total is meaningful only if Advance is called with the time that passes.
 */
#include "online/ads/IncomeRates.h"

#include "combat/units/PlayerController.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Ads {

namespace {

/// A shorter look at the wallet says too little.
constexpr float MinWindowSec = 30;
constexpr double FallbackGoldPerMinute = 3;
constexpr double FallbackHpExpPerMinute = 5;

} // namespace

void IncomeRates::WatchWallet()
{
    const auto* player = Service<PlayerController>::Get();
    if (!player)
        return;
    CurrenciesModel& wallet = *player->wallet;
    // Read before subscribing, so that gold already held does not count as earned.
    lastKnownGold = wallet.Get(CurrencyNames::GOLD);
    wallet.OnChanged.Subscribe(watching, [this, &wallet](const std::string& key) {
        if (key == CurrencyNames::GOLD)
            OnGoldBalance(wallet.Get(key));
    });
}

void IncomeRates::OnGoldBalance(double balance)
{
    // The old balance is replaced even when gold was spent, so the next gain counts from the lower
    // level: 100, 150, 120, 130 adds 50, 0 and 10.
    goldEarnedInWindow += std::max(0.0, balance - std::exchange(lastKnownGold, balance));
}

void IncomeRates::Advance(float deltaTime)
{
    windowSec += deltaTime;
    if (windowSec > GoldWindowSec) {
        // Gold and time shrink by the same factor, which keeps the rate and lets old income fade:
        // 600 gold at 303 s becomes about 594 at 300 s.
        goldEarnedInWindow *= GoldWindowSec / windowSec;
        windowSec = GoldWindowSec;
    }
}

float IncomeRates::GetPlayerPower()
{
    const auto* player = Service<PlayerController>::Get();
    if (!player)
        return 0;
    const MainStatsXP& stats = player->stats;
    return AdRewardCurve::ComputePower(stats.hands.Value(), stats.legs.Value(), stats.spin.Value(), stats.jump.Value());
}

float IncomeRates::GetStatValue(std::string_view statKey)
{
    using enum Stats::MainStatType;
    if (const auto* player = Service<PlayerController>::Get())
        for (const Stats::MainStatType type : {Hands, Legs, Spin, Jump, HP})
            if (EnumNames<Stats::MainStatType>::GetName(type) == statKey)
                return player->stats.GetByType(type)->Value();
    return 0;
}

AdRewardCurve::Point IncomeRates::CurrentRow() const
{
    const auto curve = rewardCurve ? rewardCurve : AdRewardCurveProvider::Get();
    return curve ? curve->SamplePoint(GetPlayerPower()) : AdRewardCurve::Point();
}

double IncomeRates::GetGoldPerMinute() const
{
    if (const float tuned = CurrentRow().goldPerMin; tuned > 0)
        return tuned;
    if (const auto* simulator = Service<IIncomeSimulator>::Get(); simulator && simulator->GetGoldPerMinute() > 0)
        return simulator->GetGoldPerMinute();
    // 120 gold in 90 s gives 120 / 1.5 = 80 a minute.
    if (windowSec >= MinWindowSec && goldEarnedInWindow > 0)
        return goldEarnedInWindow / (windowSec / 60);
    return FallbackGoldPerMinute;
}

double IncomeRates::GetHpExpPerMinute() const
{
    if (const float tuned = CurrentRow().hpExpPerMin; tuned > 0)
        return tuned;
    if (const auto* simulator = Service<IIncomeSimulator>::Get(); simulator && simulator->GetHpExpPerMinute() > 0)
        return simulator->GetHpExpPerMinute();
    return FallbackHpExpPerMinute;
}

double IncomeRates::GetStatPerMinute(std::string_view statKey) const
{
    return std::max(CurrentRow().StatPerMin(statKey), Balance::ShopBalance::GetStatRpmFallback(statKey));
}

} // namespace Vardello::Ads
