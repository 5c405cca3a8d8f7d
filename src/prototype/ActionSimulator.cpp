/*
 * Simulates the fighter's progress as plain arithmetic on the player, spawner and trainer data,
 * without any scene objects. InitGame has to run first, because it fills the lists that the
 * actions draw on. The actions that take time end their changes by passing it to UpdateTime, which
 * regenerates and caps hit points and energy; upgrades take no time. Purchases that the player
 * cannot afford return without a change, so a script of actions simply carries on.
 */
#include "prototype/ActionSimulator.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Prototype {

namespace {

/// The cost of the next level of a trainer or of the rest room.
float UpgradeCost(int level)
{
    // Level 0 costs 50, level 1 costs 60 and level 2 costs 72.
    return 50.f * std::pow(1.2f, static_cast<float>(level));
}

/// What a training gives and costs, per row.
struct TrainerRow {
    int hands, legs, spin, jump, energy;
    Vec3 position;
};

/// What a spawner holds, per row.
struct SpawnerRow {
    int enemies;
    float hp, damage;
    Vec3 position;
};

constexpr std::array<SpawnerRow, 18> BuiltInSpawners{{
    {2, 40, 2, {10, 0, 0}},
    {3, 40, 1, {0, 0, 10}},
    {1, 40, 3, {-10, 0, 0}},
    {2, 60, 2.5f, {12, 0, 3}},
    {1, 80, 4, {0, 0, 14}},
    {3, 55, 1.5f, {-12, 0, -3}},
    {2, 100, 3, {16, 0, 0}},
    {1, 140, 5, {0, 0, 18}},
    {3, 90, 2, {-16, 0, 2}},
    {2, 180, 3.5f, {20, 0, -2}},
    {1, 220, 6, {0, 0, 22}},
    {3, 150, 2.5f, {-20, 0, 4}},
    {2, 260, 4, {24, 0, 0}},
    {1, 320, 7, {0, 0, 26}},
    {3, 200, 3, {-24, 0, -4}},
    {2, 380, 4.5f, {28, 0, 2}},
    {1, 450, 8, {0, 0, 30}},
    {2, 520, 5, {-28, 0, 0}},
}};

constexpr std::array<TrainerRow, 4> BuiltInTrainers{{
    {10, 0, 0, 0, 1, {8, 0, 0}},
    {0, 2, 0, 8, 1, {12, 0, 4}},
    {4, 4, 4, 4, 2, {4, 0, -5}},
    {0, 0, 7, 2, 1, {10, 0, -8}},
}};

/// The share of hits that an attacker lands against a defender's jump, and the factor that it gives.
float HitFactor(int attackerLegs, int defenderJump)
{
    // With legs 1 against jump 1 the share is 3 / (1 + 3) = 0.75. Missed hits still count for 0.3,
    // so the factor is 0.25 x 0.3 + 0.75 = 0.825 and does not fall below 0.3 however high the jump
    // is.
    const float legs = 3.f * static_cast<float>(attackerLegs);
    const float share = legs / (static_cast<float>(defenderJump) + legs);
    return (1 - share) * 0.3f + share;
}

} // namespace

float ActionSimulator::Stat::expOnLvl(int lvl)
{
    // Nearly linear at low levels: level 1 needs 1.07 + 55 = 56.07 and level 2 needs about 61.14.
    return std::pow(1.07f, static_cast<float>(lvl)) + static_cast<float>(5 * lvl + 50);
}

int ActionSimulator::Stat::levelFromExp() const
{
    // Pays for one level after another out of the total. An experience of 100 covers the 56.07 of
    // level 1 and leaves 43.93, too little for level 2, so the result is 2.
    int reached = 1;
    float rest = exp;
    while (rest >= expOnLvl(reached)) {
        rest -= expOnLvl(reached);
        ++reached;
    }
    return reached;
}

void ActionSimulator::Stat::AddExp(float amount)
{
    exp += amount;
    level = levelFromExp();
}

float ActionSimulator::Stat::GetLevelProgress01() const
{
    // The same walk as levelFromExp, but it keeps the remainder: 100 experience leaves 43.93 of
    // the 61.14 that level 2 needs, about 0.72.
    int reached = 1;
    float rest = exp;
    while (rest >= expOnLvl(reached)) {
        rest -= expOnLvl(reached);
        ++reached;
    }
    return std::clamp(rest / expOnLvl(reached), 0.f, 1.f);
}

float ActionSimulator::TrainerData::GetUpgradeCost() const
{
    return UpgradeCost(level);
}

float ActionSimulator::DojoData::Cost() const
{
    // The price grows with each visit: 5, then 5.75, then about 6.61.
    return baseCost * std::pow(growth, static_cast<float>(uses));
}

float ActionSimulator::RestRoomData::Efficiency() const
{
    return 1 + 0.05f * static_cast<float>(level);
}

float ActionSimulator::RestRoomData::GetUpgradeCost() const
{
    return UpgradeCost(level);
}

void ActionSimulator::InitGame()
{
    globalTime = 0;
    // Puts every stat back to level 1 and the gold to 0, so the starting values below have to come
    // after it.
    player = PlayerData{};
    player.HP = 100;
    player.HPRegen = 5;
    player.HPMax = 100;
    player.energy = 100;
    player.energyRegen = 1;
    player.energyMax = 100;
    player.dojo.position = {1, 0, 7};
    player.restRoom.position = {0, 0, -10};
    InitSpawners();
    InitTrainers();
}

void ActionSimulator::InitSpawners()
{
    spawners.clear();
    for (const SpawnerRow& row : BuiltInSpawners)
        spawners.push_back({.enemyCount = row.enemies, .HP = row.hp, .Dmg = row.damage, .position = row.position});
}

void ActionSimulator::InitTrainers()
{
    trainers.clear();
    for (const TrainerRow& row : BuiltInTrainers)
        trainers.push_back({.expHands = row.hands,
                            .expLegs = row.legs,
                            .expSpin = row.spin,
                            .expJump = row.jump,
                            .energyConsume = row.energy,
                            .position = row.position});
}

void ActionSimulator::ActionFight(SpawnerData spawner)
{
    // The spawner is a copy, so stats made here last for this fight only and the list entry keeps
    // its null pointer.
    if (!spawner.enemyStats)
        spawner.enemyStats = std::make_shared<MainStats>();
    const MainStats& mine = player.stats;
    const MainStats& theirs = *spawner.enemyStats;
    const float playerFactor = HitFactor(mine.Legs.level, theirs.Jump.level);
    const float enemyFactor = HitFactor(theirs.Legs.level, mine.Jump.level);
    const auto count = static_cast<float>(spawner.enemyCount);

    // Total enemy hit points over the player's damage per second. The first spawner against a
    // fresh player has 2 x 40 = 80, at 0.825 x 11 = 9.075 per second, which takes about 8.8
    // seconds.
    const float duration = spawner.HP * count / (playerFactor * (static_cast<float>(mine.Hands.level) + 10));
    // The enemies fall one by one, so on average (count + 1) / 2 of them strike: 1.5 of 2. In the
    // same example that is 2 x 1.5 x 0.825 = 2.475 per second, about 21.8 hit points in all.
    player.HP -= duration * (spawner.Dmg * (count + 1) * 0.5f * enemyFactor);
    // Regeneration for the fight is added before the death check, so a player brought slightly
    // below 0 can still survive it.
    UpdateTime(duration);
    if (player.HP <= 0)
        HandleDeath(spawner.HP * count);
    else
        player.wallet.gold += std::pow(spawner.HP * count, 0.8f);
}

void ActionSimulator::HandleDeath(float /*enemyTotalHP*/)
{
    wasDead = true;
    // Works on the energy after the fight's regeneration: from 100 it takes 20.
    const float lost = player.energy - player.energy * 0.8f;
    player.energy -= lost;
    // The floor of 1 keeps the player alive even with a very small maximum.
    player.HP = std::max(player.HPMax * 0.1f, 1.f);
    lastDeathSummary = fmt::format("Награда не получена. Потеряно энергии: {:.1f}. HP установлено: {:.0f}/{:.0f}.",
                                   lost, player.HP, player.HPMax);
}

void ActionSimulator::ActionTraning(const TrainerData& trainer)
{
    player.energy -= static_cast<float>(trainer.energyConsume);
    // A trainer at level 0 works at 0.95 and reaches 1 at level 1, so the first built-in row gives
    // 9.5 Hands experience before any upgrade.
    const float efficiency = 0.95f + 0.05f * static_cast<float>(trainer.level);
    player.stats.Hands.AddExp(efficiency * static_cast<float>(trainer.expHands));
    player.stats.Legs.AddExp(efficiency * static_cast<float>(trainer.expLegs));
    player.stats.Spin.AddExp(efficiency * static_cast<float>(trainer.expSpin));
    player.stats.Jump.AddExp(efficiency * static_cast<float>(trainer.expJump));
    UpdateTime(2);
}

void ActionSimulator::ActionUpgradeTrainer(TrainerData& trainer)
{
    // Read before the level rises, because the price depends on the level. Gold equal to the price
    // is enough.
    const float cost = trainer.GetUpgradeCost();
    if (player.wallet.gold < cost)
        return;
    ++trainer.level;
    player.wallet.gold -= cost;
}

void ActionSimulator::ActionDojo()
{
    const float cost = player.dojo.Cost();
    if (player.wallet.gold < cost)
        return;
    player.wallet.gold -= cost;
    ++player.dojo.uses;
    // UpdateTime applies the cap afterwards, so a visit at 95 energy ends at 100 and the surplus
    // is lost, while the full price is paid.
    player.energy += 10;
    UpdateTime(2);
}

void ActionSimulator::ActionRestRoom()
{
    if (player.energy < static_cast<float>(player.restRoom.energyCost))
        return;
    player.energy -= static_cast<float>(player.restRoom.energyCost);
    // Heals 20 at level 0 and 21 at level 1; the sum may pass the maximum until UpdateTime caps
    // it.
    player.HP += player.restRoom.baseHeal * player.restRoom.Efficiency();
    UpdateTime(2);
}

void ActionSimulator::ActionUpgradeRestRoom()
{
    const float cost = player.restRoom.GetUpgradeCost();
    if (player.wallet.gold < cost)
        return;
    ++player.restRoom.level;
    player.wallet.gold -= cost;
}

void ActionSimulator::UpdateTime(float deltaTime)
{
    globalTime += deltaTime;
    // The rates are per minute and the time is in seconds, so a 2-second action restores about
    // 0.17 hit points at a rate of 5.
    player.HP += deltaTime / 60 * player.HPRegen;
    player.energy += deltaTime / 60 * player.energyRegen;
    // Only the upper end is limited here; energy that training took below 0 stays negative until
    // it regenerates or is bought.
    player.HP = std::min(player.HP, player.HPMax);
    player.energy = std::min(player.energy, player.energyMax);
}

void ActionSimulator::Loop(int count, const std::function<void()>& loopAction)
{
    for (int i = 0; i < count; ++i)
        loopAction();
}

void ActionSimulator::TransactionContents()
{
    // Each call passes a copy of the entry, so fighting the same spawner again meets the full
    // group. The index is not checked and must lie within the list.
    const auto fight = [this](int index) { ActionFight(spawners[static_cast<std::size_t>(index)]); };
    const auto train = [this](int index, int times) {
        Loop(times, [this, index] { ActionTraning(trainers[static_cast<std::size_t>(index)]); });
    };
    const auto upgrade = [this](int index) { ActionUpgradeTrainer(trainers[static_cast<std::size_t>(index)]); };

    // Fills the lists that the indices below refer to. The two opening fights then bring about
    // 33.3 gold each, which covers the first trainer upgrade at 50.
    InitGame();
    fight(0);
    fight(0);
    train(0, 10);
    upgrade(0);

    fight(1);
    train(0, 8);
    fight(0);
    fight(1);
    upgrade(0);
    train(3, 5);

    fight(1);
    fight(1);
    upgrade(3);
    ActionDojo();
    ActionDojo();
    ActionRestRoom();
    ActionUpgradeRestRoom();
    ActionRestRoom();

    train(0, 10);
    train(3, 5);
    fight(2);

    const MainStats& stats = player.stats;
    Log::Info("--- Симуляция завершена за {:.1f}с. Финальное состояние игрока: ---", globalTime);
    Log::Info("HP: {:.1f}, Gold: {:.1f}, Energy: {:.1f}", player.HP, player.wallet.gold, player.energy);
    Log::Info("Stats: Hands={}, Legs={}, Spin={}, Jump={}", stats.Hands.level, stats.Legs.level, stats.Spin.level,
              stats.Jump.level);
}

} // namespace Vardello::Prototype
