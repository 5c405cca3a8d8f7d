#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/scripting/Args.h"

#include <memory>

namespace Engine {

class Character;
class IShield;

/// How a guard met a strike, and the shield that met it (null for BlockType::None).
struct BlockResult {
    ShieldOutput output;
    std::shared_ptr<IShield> shield;
};

/// A character's guard with the shield of its equipped weapons: raised or lowered, its defence, which strikes wear
/// down and which comes back after a pause, and when it last blocked, parried or broke.
class Guard {
public:
    /// The highest defence that may be set.
    static constexpr float MaxDefense = 100;
    /// What the last block, parry and break times read when there has been none.
    static constexpr float NoTime = -999;

    /// The owner outlives this.
    explicit Guard(Character& owner) : owner(owner) {}

    /// The equipped weapons' shield of top priority, or null.
    std::shared_ptr<IShield> CurrentShield() const;

    /// Whether the guard is up.
    bool IsBlocking() const { return raisedShield != nullptr; }
    /// Raises it, when there is a shield and it is down.
    void Raise();
    /// Lowers it, when it is up.
    void Lower();
    /// When it was raised, on the character's clock; -1 while it is down.
    float RaiseTime() const { return raiseTime; }

    /// The current shield's defence left; 0 without a shield.
    float Defense();
    /// Clamped to 0 .. MaxDefense.
    void SetDefense(float value);

    /// On the character's clock; NoTime until the first, and after a reset.
    float LastBlockTime() const { return lastBlock; }
    float LastParryTime() const { return lastParry; }
    float LastBreakTime() const { return lastBreak; }
    void ResetBlockTime() { lastBlock = NoTime; }
    void ResetParryTime() { lastParry = NoTime; }
    void ResetBreakTime() { lastBreak = NoTime; }

    /// Asks the current shield how it meets a strike; the pair is (attacker, defender). A block that canBlock forbids,
    /// or a parry that canParry forbids, breaks the guard instead. Records the time of the outcome.
    BlockResult ResolveBlock(const Scripting::Args& args, const ShieldInput& input, bool canBlock, bool canParry);

    /// Called by the character once a frame: lowers a guard whose shield was unequipped, and restores defence.
    void Update(float dt);

private:
    /// Starts the defence afresh when the shield has changed.
    void Follow(const std::shared_ptr<IShield>& shield);
    void Record(BlockType type);

    Character& owner;
    std::shared_ptr<IShield> raisedShield;
    std::weak_ptr<IShield> defenseOf;
    float raiseTime = -1;
    float defense = 0;
    float lastLoss = NoTime;
    float lastBlock = NoTime;
    float lastParry = NoTime;
    float lastBreak = NoTime;
};

} // namespace Engine
