/*
 * Samples the game on each Observe call and finds events by comparing the present values with
 * those kept from the call before. Knockouts and completed quests are stored as snapshots whose
 * gold, deaths and time are running totals. Report then subtracts neighbouring snapshots to get
 * what each quest took and what each act paid per minute. Within one call, attackers are noted
 * before a knockout is recorded, and the lowest health is updated before a milestone takes it
 * over.
 */
#include "playthrough/PaceLog.h"

#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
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
    // Adds rises and ignores falls, so spending does not reduce what was earned: from 100 to 130
    // adds 30, then down to 50 adds nothing. Since lastGold starts at 0, gold held at the first
    // call counts as earned.
    goldEarned += std::max(0.0, gold - std::exchange(lastGold, gold));
    if (player.IsAlive())
        NoteAttackers();
    // The exchange stores the new state on every call, so a knockout is counted once, on the
    // change from standing to down, and not again while he lies there.
    if (std::exchange(wasAlive, player.IsAlive()) && !player.IsAlive())
        AddKnockout();
    lowestHealth = std::min(lowestHealth, Health());

    // The firsts start at Never, so the first sighting replaces it and the minimum keeps that
    // against later times.
    if (player.IsPlayingCombo())
        firstFight = std::min(firstFight, now);
    // Any drop in energy counts as a spin. Because lastEnergy starts at 0, the first call does not
    // look like a drop.
    if (std::exchange(lastEnergy, player.Energy()) > player.Energy())
        firstSpin = std::min(firstSpin, now);
    if (Map::MapZonesCache::Instance().Get(Map::MapZoneNames::ZONE_2)->IsOpen())
        firstBoss = std::min(firstBoss, now);

    const auto& quests = GameManager::FindQuests()->Quests();
    // The number of milestones doubles as the index of the next quest to finish, so quests are
    // logged in list order, one per call at most. If two are completed at once, the second is
    // logged on the next call.
    if (milestones.size() < quests.size() && quests[milestones.size()]->IsCompleted())
        AddMilestone(quests[milestones.size()]->Key());
}

void PaceLog::AddMilestone(const std::string& quest)
{
    const MainStatsXP& stats = Player().stats;
    const Combat::RuntimeCombo& strike = *Player().combos.ComboInSlot(0);
    const float power = Ads::AdRewardCurve::ComputePower(stats.hands.Value(), stats.legs.Value(), stats.spin.Value(),
                                                         stats.jump.Value());
    // The values follow the order of Milestone's fields. Taking lowestHealth also resets it to 1,
    // so each quest gets a low point of its own. Slot 0 must hold a combo by now.
    milestones.push_back({quest, Now(), goldEarned, deaths, std::exchange(lowestHealth, 1.f), power, stats.hp.Value(),
                          stats.hands.Value(), stats.legs.Value(), stats.jump.Value(), strike.GetDamage(stats),
                          fmt::format("{} level {}", strike.Key(), strike.Level())});
}

void PaceLog::NoteAttackers()
{
    // By the frame that finds him down, those who beat him may have let go of him already.
    constexpr float Reach = 8;
    const auto isAttacker = [](const EnemyController& enemy) {
        return enemy.AggroTarget() == &Player() && DistanceTo(enemy.Object()) < Reach;
    };
    attackers = 0;
    for (const Unit* unit : UnitCache::Instance().Values()) {
        const auto* enemy = dynamic_cast<const EnemyController*>(unit);
        attackers += enemy && enemy->IsAlive() && isAttacker(*enemy);
    }
    // Names the nearest attacker's spawner, or his own definition if he has none. With no
    // attackers left the name is cleared, so that a later knockout is not blamed on an old fight.
    if (const EnemyController* nearest = Enemy(isAttacker))
        attackerCamp = nearest->GetSpawner() ? nearest->GetSpawner()->spawnerKey : nearest->Definition()->key;
    else if (attackers == 0)
        attackerCamp.clear();
}

void PaceLog::AddKnockout()
{
    ++deaths;
    const Quests::RuntimeQuestStep* step = CurrentStep();
    // The camp and the number of attackers date from the last call that found the player standing.
    knockouts.push_back({Now(), Player().Position().x, Player().Position().z, Player().currentMapZone->Value(),
                         attackerCamp, step ? step->Key() : "between quests", attackers});
}

int PaceLog::Deaths(std::string_view zone) const
{
    return static_cast<int>(std::ranges::count(knockouts, zone, &Knockout::zone));
}

std::string PaceLog::Report() const
{
    std::string text = fmt::format("First fight {:.0f} s, first spin {:.0f} s, first boss {:.0f} s\n\n", firstFight,
                                   firstSpin, firstBoss);
    text += "quest                   minute  took deaths lowest   +hp  strike\n";
    std::string acts = "\nper minute    power   gold     hp  hands   legs   jump\n";
    Milestone before, actStart;
    // Before starts out as zeros, so the first quest is measured from the beginning: totals of 90
    // s and 240 s give 90 s and 150 s. The loop's step also runs after the continue below.
    for (auto at = milestones.begin(); at != milestones.end(); before = *at++) {
        text += fmt::format("{:24}{:6.1f}{:5.0f}s{:7}{:6.0f}%{:6.0f}{:8.0f} {}\n", at->quest, at->time / 60,
                            at->time - before.time, at->deaths - before.deaths, at->lowestHealth * 100, at->hp,
                            at->strikeDamage, at->strike);
        // The act is the part before the first underscore, or the whole key if there is none. Its
        // row is written at its last logged milestone, so an act's quests must stand together in
        // the list.
        const std::string act = at->quest.substr(0, at->quest.find('_'));
        if (at + 1 != milestones.end() && at[1].quest.starts_with(act))
            continue;
        // Gold and stats are gains divided by the act's minutes: 200 to 500 gold over 300 s gives
        // 60. Power is the mean of the act's start and end instead. The first act starts from
        // zeros, so stats the player began with count as gains.
        const double minutes = (at->time - actStart.time) / 60;
        acts += fmt::format("{:10}{:9.0f}{:7.0f}{:7.1f}{:7.1f}{:7.1f}{:7.1f}\n", act, (at->power + actStart.power) / 2,
                            (at->goldEarned - actStart.goldEarned) / minutes, (at->hp - actStart.hp) / minutes,
                            (at->hands - actStart.hands) / minutes, (at->legs - actStart.legs) / minutes,
                            (at->jump - actStart.jump) / minutes);
        actStart = *at;
    }
    std::string falls = "\nknocked out  minute  zone      place  by                          at once  during\n";
    for (const Knockout& knockout : knockouts)
        falls += fmt::format("{:19.1f}  {:6} ({:3.0f},{:3.0f})  {:28}{:7}  {}\n", knockout.time / 60, knockout.zone,
                             knockout.x, knockout.z, knockout.camp, knockout.attackers, knockout.quest);
    return text + acts + falls;
}

} // namespace Testing
