#pragma once

#include "foundation/analytics/Analytics.h"

#include <string_view>

/// Every event that the game reports: Analytics::Send(EnemyKilledEvent(key, isBoss)).
namespace Vardello::Mediation::Analytics::Events {

struct GameStartEvent : UserContextEventBase {
    GameStartEvent(bool isFirstLaunch, std::string_view version);
};

struct EnemyKilledEvent : UserContextEventBase {
    EnemyKilledEvent(std::string_view unit, bool isBoss);
};

struct PlayerDeathEvent : UserContextEventBase {
    PlayerDeathEvent(std::string_view cause, std::string_view location);
};

/// The cost is the energy spent.
struct SlotSpinEvent : UserContextEventBase {
    SlotSpinEvent(std::string_view station, int cost);
};

struct StatGainEvent : UserContextEventBase {
    StatGainEvent(std::string_view stat, int amount);
};

struct ComboUpgradeEvent : UserContextEventBase {
    ComboUpgradeEvent(std::string_view combo, int newLevel);
};

struct LocationUnlockedEvent : UserContextEventBase {
    explicit LocationUnlockedEvent(std::string_view mapZoneKey);
};

struct PotionUsedEvent : UserContextEventBase {
    explicit PotionUsedEvent(std::string_view potion);
};

struct RateUsEvent : UserContextEventBase {
    explicit RateUsEvent(int stars);
};

struct ComboUnlockedEvent : UserContextEventBase {
    explicit ComboUnlockedEvent(std::string_view combo);
};

struct ShopPurchaseEvent : UserContextEventBase {
    ShopPurchaseEvent(std::string_view section, std::string_view item, std::string_view currency, int price);
};

/// The two playtime events carry the total over all runs.
struct PlaytimeSecondsEvent : BaseAnalyticsEvent {
    explicit PlaytimeSecondsEvent(int seconds);
};

struct PlaytimeMinutesEvent : BaseAnalyticsEvent {
    explicit PlaytimeMinutesEvent(int minutes);
};

struct AdRevenueEvent : BaseAnalyticsEvent {
    AdRevenueEvent(double revenue, std::string_view currency, std::string_view adType, std::string_view networkName,
                   std::string_view placement, std::string_view creativeId);
};

/// The state of an ad, in each of the three formats: an object whose one member is named after the state.
struct RewardedEvent : BaseAnalyticsEvent {
    explicit RewardedEvent(std::string stateName, std::string_view key = "");
};

struct InterstitialEvent : BaseAnalyticsEvent {
    explicit InterstitialEvent(std::string stateName, std::string_view key = "");
};

struct BannerEvent : BaseAnalyticsEvent {
    explicit BannerEvent(std::string stateName, std::string_view key = "");
};

} // namespace Vardello::Mediation::Analytics::Events

namespace Vardello {
using namespace Mediation::Analytics::Events;
}
