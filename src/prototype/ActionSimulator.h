#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Prototype {

/// A text model of the game loop: a fighter with four main stats fights spawners for gold, trains at trainers for
/// energy, buys energy at the dojo, rests, and upgrades trainers and the rest room. Every action changes the state at
/// once and moves a simulated clock by the time that it takes, during which hit points and energy regenerate.
class ActionSimulator final : public Component {
public:
    /// One main stat. Experience only grows; the level follows from it.
    struct Stat {
        int level = 1;
        float exp = 0;

        /// Experience that takes level lvl to lvl + 1.
        static float expOnLvl(int lvl);
        /// The level that the total experience reaches.
        int levelFromExp() const;
        void AddExp(float amount);
        /// How far into its level the stat is, in [0, 1].
        float GetLevelProgress01() const;
    };

    struct MainStats {
        Stat Hands, Legs, Spin, Jump;
    };

    /// A group of enemies, copied whenever it is read or passed to an action.
    struct SpawnerData {
        /// None in every built-in spawner: a fight meets enemies of level 1.
        std::shared_ptr<MainStats> enemyStats;
        float hitEfficiency = 1;
        int enemyCount = 0;
        float HP = 0;
        float Dmg = 0;
        Vec3 position{};
    };

    struct TrainerData {
        int expHands = 0, expLegs = 0, expSpin = 0, expJump = 0;
        int energyConsume = 0;
        int level = 0;
        Vec3 position{};

        /// 50 x 1.2^level.
        float GetUpgradeCost() const;
    };

    struct DojoData {
        float baseCost = 5;
        float growth = 1.15f;
        int uses = 0;
        Vec3 position{};

        /// baseCost x growth^uses.
        float Cost() const;
    };

    struct RestRoomData {
        int level = 0;
        float baseHeal = 20;
        int energyCost = 10;
        Vec3 position{};

        /// 1 + 0.05 x level.
        float Efficiency() const;
        /// 50 x 1.2^level.
        float GetUpgradeCost() const;
    };

    struct Wallet {
        float gold = 0;
    };

    struct PlayerData {
        MainStats stats;
        float HP = 0;
        /// Hit points per minute of simulated time.
        float HPRegen = 0;
        float HPMax = 0;
        float energy = 0;
        /// Energy per minute of simulated time.
        float energyRegen = 0;
        float energyMax = 0;
        Wallet wallet;
        DojoData dojo;
        RestRoomData restRoom;
    };

    std::vector<SpawnerData> spawners;
    std::vector<TrainerData> trainers;
    PlayerData player;
    /// Simulated seconds since InitGame.
    float globalTime = 0;
    /// Set by a death; the prototype scene clears it once it has shown the message.
    bool wasDead = false;
    std::string lastDeathSummary;

    /// Resets the clock and the player and rebuilds both lists.
    void InitGame();
    /// Replace the lists with the built-in rows.
    void InitSpawners();
    void InitTrainers();

    /// One fight against the spawner's group: gold on a win, the death penalty otherwise.
    void ActionFight(SpawnerData spawner);
    /// The death penalty: a fifth of the energy, and the hit points set to a tenth of the maximum.
    void HandleDeath(float enemyTotalHP);
    /// One training; it may take the energy below 0.
    void ActionTraning(const TrainerData& trainer);
    /// Buys one trainer level when the gold suffices.
    void ActionUpgradeTrainer(TrainerData& trainer);
    /// Buys 10 energy when the gold suffices.
    void ActionDojo();
    /// Heals for energy when the energy suffices.
    void ActionRestRoom();
    /// Buys one rest-room level when the gold suffices.
    void ActionUpgradeRestRoom();
    /// Advances the clock and regenerates, capped at the maxima.
    void UpdateTime(float deltaTime);
    void Loop(int count, const std::function<void()>& loopAction);
    /// The scripted run, which logs the player's final state.
    void TransactionContents();
};

} // namespace Vardello::Prototype
