/*
 * Makes one ad reward and carries it to the player. Roll draws a type and a doubling, and
 * ComputeRewardAmount turns them into an amount, from the player's income for gold and experience
 * and from a maximum for energy and potion charges. The finished offer then gives its icon, stat
 * name and label, and ToLoot makes the matching loot. The enum's names serve as stat keys and its
 * order as the icon index, so a change to the enum reaches several methods here.
 */
#include "online/ads/AdOffer.h"

#include "combat/stats/GlobalStats.h"
#include "combat/units/PlayerController.h"
#include "economy/loot/LootKinds.h"
#include "economy/potions/HealthPotion.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/services/EnumNames.h"
#include "online/ads/IncomeRates.h"

namespace Vardello::Ads {

using enum AdRewardType;

namespace {

constexpr float DoubleChance = 0.2f;
/// An offer is worth a share of so many minutes of income.
constexpr double IncomeMinutes = 6;
constexpr float GoldShare = 0.4f;
constexpr float HpShare = 0.5f;
/// Experience is at least this share of what the stat has already.
constexpr float StatValueShare = 0.2f;
constexpr double MaxGold = 1e9;

const std::string& NameOf(AdRewardType type)
{
    return EnumNames<AdRewardType>::GetName(type);
}

const Potions::HealthPotion* PlayerPotion()
{
    const auto* player = Service<PlayerController>::Get();
    return player ? player->healthPotion.get() : nullptr;
}

bool PotionAvailable()
{
    // A full potion is not offered, and neither is one without a player to hold it.
    const Potions::HealthPotion* potion = PlayerPotion();
    return potion && potion->Charges() < potion->MaxCharges();
}

AdRewardType RollStatReward()
{
    // Only stats with an unlocked combo can be drawn; with none, or without a player, the offer
    // falls back to gold.
    std::vector<AdRewardType> usable;
    if (const auto* player = Service<PlayerController>::Get())
        for (const AdRewardType type : {Hands, Legs, Spin, Jump})
            if (player->HasUnlockedComboForStat(NameOf(type)))
                usable.push_back(type);
    return usable.empty() ? Gold : usable[Random().Range(0, static_cast<int>(usable.size()))];
}

double Experience(AdRewardType type, double income, double multiplier)
{
    // The stat's present value keeps a poor income from making the reward trifling. With an income
    // of 30 and a value of 400, the floor is 80, so the reward is 80, or 160 doubled; it is never
    // below 1.
    const double floor = double{IncomeRates::GetStatValue(NameOf(type))} * StatValueShare;
    return RoundHalfEven(std::max(1.0, multiplier * std::max(income, floor)));
}

} // namespace

AdOffer AdOffer::Roll(const IncomeRates& rates)
{
    const AdRewardType type = RollRewardType();
    // Drawn for every type, but only gold and experience grow by it; energy and potion amounts
    // ignore the doubling.
    const bool doubled = Random().NextDouble() < DoubleChance;
    return {type, ComputeRewardAmount(type, doubled, rates)};
}

AdRewardType AdOffer::RollRewardType()
{
    // Gold has one case of its own and also stands in for the stat and potion cases when those
    // have nothing to give.
    switch (Random().Range(0, 5)) {
    case 0:
        return Gold;
    case 1:
        return Energy;
    case 2:
        return HP;
    case 3:
        return RollStatReward();
    default:
        return PotionAvailable() ? Potion : Gold;
    }
}

double AdOffer::ComputeRewardAmount(AdRewardType type, bool isDouble, const IncomeRates& rates)
{
    const double multiplier = isDouble ? 2 : 1;
    switch (type) {
    case Gold:
        // At 100 gold a minute, six minutes make 600 and the share of 0.4 gives 240, or 480
        // doubled. The clamp comes last, so no income still pays 1 and doubling cannot pass the
        // cap.
        return std::clamp(RoundHalfEven(multiplier * (rates.GetGoldPerMinute() * IncomeMinutes) * GoldShare), 1.0,
                          MaxGold);
    case Energy:
        return RoundHalfEven(Stats::GlobalStats::EnergyMax().Value());
    case HP:
        // Health experience takes half of the six minutes' income: 10 a minute makes 60, of which
        // 30 count. The stats below take the whole.
        return Experience(type, rates.GetHpExpPerMinute() * IncomeMinutes * HpShare, multiplier);
    case Hands:
    case Legs:
    case Spin:
    case Jump:
        return Experience(type, rates.GetStatPerMinute(NameOf(type)) * IncomeMinutes, multiplier);
    case Potion:
        // The amount is the potion's full number of charges, not the number missing. Without a
        // player it is 0.
        return PlayerPotion() ? PlayerPotion()->MaxCharges() : 0;
    }
    return 0;
}

std::string_view AdOffer::IconKey() const
{
    // Indexed by the enumerator's value, so the keys must stay in the enum's order; a value past
    // the end makes at throw.
    constexpr std::array keys{"GOLD",      "energy",    "HP",        "stat_hands",
                              "stat_legs", "stat_spin", "stat_jump", "health_potion"};
    return keys.at(static_cast<std::size_t>(type));
}

std::string_view AdOffer::StatKey() const
{
    // The comparison relies on HP to Jump standing together in the enum. Gold, energy and potion
    // give an empty key.
    return type >= HP && type <= Jump ? NameOf(type) : std::string_view();
}

std::string AdOffer::Label() const
{
    // Cutting off the fraction first keeps the format from rounding up: 2.7 is written as 2.
    return fmt::format("{}_{:.0f}", ToLower(NameOf(type)), std::trunc(amount));
}

Loot::LootPtr AdOffer::ToLoot() const
{
    switch (type) {
    case Gold:
        return std::make_shared<Loot::CurrencyLoot>(CurrencyNames::GOLD, amount);
    case Energy:
        return std::make_shared<Loot::EnergyLoot>(static_cast<float>(amount));
    case Potion:
        return std::make_shared<Loot::PotionChargeLoot>(Potions::PotionNames::HEALTH, amount);
    // Left for HP and the four stats, the types with a stat key. A new type without one needs a
    // case of its own above.
    default:
        return std::make_shared<Loot::StatLoot>(EnumNames<Stats::MainStatType>::GetValue(StatKey()), amount);
    }
}

} // namespace Vardello::Ads
