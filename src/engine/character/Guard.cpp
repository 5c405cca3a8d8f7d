/*
 * Looks up the shield among the equipped weapons whenever a raise, a strike or the defence needs
 * it, and keeps the defence as a number tied to one shield by a weak pointer. Reads and writes of
 * that number go through Follow first, which refills it when the shield has changed. Update does
 * the same, then restores defence once the cooldown since the last loss is over.
 */
#include "engine/character/Guard.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/IShield.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <utility>

namespace Engine {

std::shared_ptr<IShield> Guard::CurrentShield() const
{
    std::shared_ptr<IShield> best;
    // The strict comparison keeps the first of equals: of priorities 1, 3, 3 the second shield
    // wins.
    for (const EquippedWeapon& equipped : owner.Combat().Equipped())
        if (std::shared_ptr<IShield> shield = equipped.weapon->Shield())
            if (!best || shield->Priority() > best->Priority())
                best = std::move(shield);
    return best;
}

void Guard::Raise()
{
    if (IsBlocking())
        return;
    std::shared_ptr<IShield> shield = CurrentShield();
    if (!shield)
        return;
    raisedShield = shield;
    raiseTime = owner.Time();
    shield->OnRaise(owner);
}

void Guard::Lower()
{
    if (!IsBlocking())
        return;
    // Emptied before OnLower runs, so the shield's hook already finds the guard down and a nested
    // Lower returns at once.
    const std::shared_ptr<IShield> shield = std::exchange(raisedShield, nullptr);
    raiseTime = -1;
    shield->OnLower(owner);
}

float Guard::Defense()
{
    const std::shared_ptr<IShield> shield = CurrentShield();
    Follow(shield);
    return shield ? defense : 0;
}

void Guard::SetDefense(float value)
{
    Follow(CurrentShield());
    value = Clamp(value, 0.f, MaxDefense);
    // Compared after clamping, so a strike on a defence already at 0 does not restart the
    // cooldown.
    if (value < defense)
        lastLoss = owner.Time();
    defense = value;
}

void Guard::Follow(const std::shared_ptr<IShield>& shield)
{
    if (defenseOf.lock() == shield)
        return;
    defenseOf = shield;
    defense = shield ? Clamp(shield->GetDefense(owner), 0.f, MaxDefense) : 0;
    lastLoss = NoTime;
}

BlockResult Guard::ResolveBlock(const Scripting::Args& args, const ShieldInput& input, bool canBlock, bool canParry)
{
    std::shared_ptr<IShield> shield = CurrentShield();
    if (!shield)
        return {};
    ShieldOutput output = shield->CanDefend(owner, args, input);
    // Changed before Record, so a forbidden block stamps the break time and leaves the block time
    // alone.
    if ((output.type == BlockType::Block && !canBlock) || (output.type == BlockType::Parry && !canParry)) {
        output.type = BlockType::Break;
        output.blocked = false;
    }
    Record(output.type);
    if (output.type == BlockType::None)
        shield.reset();
    return {output, std::move(shield)};
}

void Guard::Record(BlockType type)
{
    const float now = owner.Time();
    switch (type) {
    case BlockType::Block:
        lastBlock = now;
        break;
    case BlockType::Parry:
        lastParry = now;
        break;
    case BlockType::Break:
        lastBreak = now;
        break;
    case BlockType::None:
        break;
    }
}

void Guard::Update(float dt)
{
    // A raised shield also goes down when a newly equipped one outranks it; the new one is not
    // raised in its place.
    const std::shared_ptr<IShield> shield = CurrentShield();
    if (raisedShield && raisedShield != shield)
        Lower();
    Follow(shield);
    if (!shield)
        return;
    const float full = Clamp(shield->GetDefense(owner), 0.f, MaxDefense);
    if (defense >= full || owner.Time() - lastLoss < shield->GetCooldown(owner))
        return;
    const float recovery = shield->GetRecovery(owner);
    // With full 50, recovery 2 and dt 0.1 this adds 2.5; a recovery of 0 fills at once instead of
    // dividing by it.
    defense = recovery > 0 ? std::min(full, defense + full * dt / recovery) : full;
}

} // namespace Engine
