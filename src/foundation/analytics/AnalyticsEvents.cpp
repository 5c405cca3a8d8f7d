/*
 * Builds the game's analytics events, each constructor fixing the event's name and laying out its
 * arguments as JSON members. Gameplay events go through UserContextEventBase, which appends the
 * two playtime figures after the members given here. The playtime, ad revenue and ad state events
 * go straight to BaseAnalyticsEvent and carry only their own members. Nothing is sent from here:
 * the caller hands the finished event to Send.
 */
#include "foundation/analytics/AnalyticsEvents.h"

namespace Vardello::Mediation::Analytics::Events {

GameStartEvent::GameStartEvent(bool isFirstLaunch, std::string_view version)
    : UserContextEventBase("game_start", {{"is_first_launch", isFirstLaunch}, {"version", version}})
{
}

// The members come out as unit, is_boss, playtime_minutes, days_since_install, since the context
// is appended last.
EnemyKilledEvent::EnemyKilledEvent(std::string_view unit, bool isBoss)
    : UserContextEventBase("enemy_killed", {{"unit", unit}, {"is_boss", isBoss}})
{
}

PlayerDeathEvent::PlayerDeathEvent(std::string_view cause, std::string_view location)
    : UserContextEventBase("player_death", {{"cause", cause}, {"location", location}})
{
}

SlotSpinEvent::SlotSpinEvent(std::string_view station, int cost)
    : UserContextEventBase("slot_spin", {{"station", station}, {"cost", cost}})
{
}

StatGainEvent::StatGainEvent(std::string_view stat, int amount)
    : UserContextEventBase("stat_gain", {{"stat", stat}, {"amount", amount}})
{
}

// The level is reported under "lvl", which differs from the parameter's name.
ComboUpgradeEvent::ComboUpgradeEvent(std::string_view combo, int newLevel)
    : UserContextEventBase("combo_upgrade", {{"combo", combo}, {"lvl", newLevel}})
{
}

// The key here is "location_id", while PlayerDeathEvent reports its place under "location".
LocationUnlockedEvent::LocationUnlockedEvent(std::string_view mapZoneKey)
    : UserContextEventBase("location_unlocked", {{"location_id", mapZoneKey}})
{
}

PotionUsedEvent::PotionUsedEvent(std::string_view potion) : UserContextEventBase("potion_used", {{"potion", potion}}) {}

RateUsEvent::RateUsEvent(int stars) : UserContextEventBase("rate_us", {{"rating", stars}}) {}

ComboUnlockedEvent::ComboUnlockedEvent(std::string_view combo)
    : UserContextEventBase("combo_unlocked", {{"combo", combo}})
{
}

ShopPurchaseEvent::ShopPurchaseEvent(std::string_view section, std::string_view item, std::string_view currency,
                                     int price)
    : UserContextEventBase("shop_purchase",
                           {{"section", section}, {"item", item}, {"currency", currency}, {"price", price}})
{
}

// UserPlaytimeUpdater sends this once per counted second, with the running total and not the step.
PlaytimeSecondsEvent::PlaytimeSecondsEvent(int seconds) : BaseAnalyticsEvent("playtime_seconds", {{"seconds", seconds}})
{
}

PlaytimeMinutesEvent::PlaytimeMinutesEvent(int minutes) : BaseAnalyticsEvent("playtime_minutes", {{"minutes", minutes}})
{
}

AdRevenueEvent::AdRevenueEvent(double revenue, std::string_view currency, std::string_view adType,
                               std::string_view networkName, std::string_view placement, std::string_view creativeId)
    : BaseAnalyticsEvent("ad_revenue", {{"revenue", revenue},
                                        {"currency", currency},
                                        {"ad_type", adType},
                                        {"network_name", networkName},
                                        {"placement", placement},
                                        {"creative_id", creativeId}})
{
}

// The state serves as the key and the argument as its value: state "shown" with key "level" gives
// {"shown":"level"}. Without a key the member stays, with an empty string.
RewardedEvent::RewardedEvent(std::string stateName, std::string_view key)
    : BaseAnalyticsEvent("rewarded", {{std::move(stateName), key}})
{
}

InterstitialEvent::InterstitialEvent(std::string stateName, std::string_view key)
    : BaseAnalyticsEvent("interstitial", {{std::move(stateName), key}})
{
}

BannerEvent::BannerEvent(std::string stateName, std::string_view key)
    : BaseAnalyticsEvent("banner", {{std::move(stateName), key}})
{
}

} // namespace Vardello::Mediation::Analytics::Events
