#pragma once

#include "economy/shop/AdRewardCurve.h"
#include "foundation/Prelude.h"

namespace Vardello::Ads {

/// A simulation of play that knows what it earns. The balance simulator's runner fills this Service slot.
class IIncomeSimulator {
public:
    virtual ~IIncomeSimulator() = default;
    /// 0 or less while it does not know.
    virtual double GetGoldPerMinute() const = 0;
    virtual double GetHpExpPerMinute() const = 0;
};

/// Estimates what the player earns a minute. A stat key is "Hands", "Legs", "Spin", "Jump" or "HP".
class IncomeRates {
public:
    /// How far back the watched income reaches, in scaled seconds.
    static constexpr float GoldWindowSec = 300;

    /// The provider's curve when this is left empty.
    std::shared_ptr<const AdRewardCurve> rewardCurve;

    /// Counts the gold that the player gains from now on, if there is a player.
    void WatchWallet();
    void Advance(float deltaTime);

    /// Both are 0 without a player.
    static float GetPlayerPower();
    static float GetStatValue(std::string_view statKey);

    /// The first answer above 0 of the curve, the simulator and, for gold, the watched income; else a small constant.
    double GetGoldPerMinute() const;
    double GetHpExpPerMinute() const;
    /// The curve's rate, but at least the shop's fallback.
    double GetStatPerMinute(std::string_view statKey) const;

private:
    /// Zeros without a curve.
    AdRewardCurve::Point CurrentRow() const;
    void OnGoldBalance(double balance);

    double lastKnownGold = 0;
    double goldEarnedInWindow = 0;
    float windowSec = 0;
    Scope watching;
};

} // namespace Vardello::Ads
