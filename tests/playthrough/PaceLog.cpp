#include "playthrough/PaceLog.h"

#include "economy/shop/AdRewardCurve.h"
#include "economy/wallet/CurrenciesModel.h"
#include "economy/wallet/CurrencyNames.h"
#include "playthrough/Surroundings.h"
#include "world/map/MapNames.h"
#include "world/map/MapZone.h"
#include "world/root/GameManager.h"

namespace Testing {

using namespace Surroundings;

void PaceLog::Observe()
{
    playClock.Tick();
    const double now = playClock.Now();

    const PlayerController& player = Player();
    const double gold = player.wallet->Get(CurrencyNames::GOLD);
    goldEarned += std::max(0.0, gold - std::exchange(lastGold, gold));
    deaths += std::exchange(wasAlive, player.IsAlive()) && !player.IsAlive();
    lowestHealth = std::min(lowestHealth, Health());

    if (player.IsPlayingCombo())
        firstFight = std::min(firstFight, now);
    if (std::exchange(lastEnergy, player.Energy()) > player.Energy())
        firstSpin = std::min(firstSpin, now);
    if (Map::MapZonesCache::Instance().Get(Map::MapZoneNames::ZONE_2)->IsOpen())
        firstBoss = std::min(firstBoss, now);

    const auto& quests = GameManager::FindQuests()->Quests();
    if (milestones.size() < quests.size() && quests[milestones.size()]->IsCompleted())
        AddMilestone(quests[milestones.size()]->Key());
}

void PaceLog::AddMilestone(const std::string& quest)
{
    const MainStatsXP& stats = Player().stats;
    const Combat::RuntimeCombo& strike = *Player().combos.ComboInSlot(0);
    const float power = Ads::AdRewardCurve::ComputePower(stats.hands.Value(), stats.legs.Value(), stats.spin.Value(),
                                                         stats.jump.Value());
    milestones.push_back({quest, Now(), goldEarned, deaths, std::exchange(lowestHealth, 1.f), power, stats.hp.Value(),
                          stats.hands.Value(), stats.legs.Value(), stats.jump.Value(), strike.GetDamage(stats),
                          fmt::format("{} level {}", strike.Key(), strike.Level())});
}

std::string PaceLog::Report() const
{
    std::string text = fmt::format("First fight {:.0f} s, first spin {:.0f} s, first boss {:.0f} s\n\n", firstFight,
                                   firstSpin, firstBoss);
    text += "quest                   minute  took deaths lowest   +hp  strike\n";
    std::string acts = "\nper minute    power   gold     hp  hands   legs   jump\n";
    Milestone before, actStart;
    for (auto at = milestones.begin(); at != milestones.end(); before = *at++) {
        text += fmt::format("{:24}{:6.1f}{:5.0f}s{:7}{:6.0f}%{:6.0f}{:8.0f} {}\n", at->quest, at->time / 60,
                            at->time - before.time, at->deaths - before.deaths, at->lowestHealth * 100, at->hp,
                            at->strikeDamage, at->strike);
        const std::string act = at->quest.substr(0, at->quest.find('_'));
        if (at + 1 != milestones.end() && at[1].quest.starts_with(act))
            continue;
        const double minutes = (at->time - actStart.time) / 60;
        acts += fmt::format("{:10}{:9.0f}{:7.0f}{:7.1f}{:7.1f}{:7.1f}{:7.1f}\n", act, (at->power + actStart.power) / 2,
                            (at->goldEarned - actStart.goldEarned) / minutes, (at->hp - actStart.hp) / minutes,
                            (at->hands - actStart.hands) / minutes, (at->legs - actStart.legs) / minutes,
                            (at->jump - actStart.jump) / minutes);
        actStart = *at;
    }
    return text + acts;
}

} // namespace Testing
