/*
 * Carries one strike from contact to its outcome. Resolve filters out strikes that are refused,
 * dodged or fall on something that is no living character; StrikeCharacter wraps the rest in the
 * stance events and the hit count; DefendOrHit lets the guard choose the effects and who answers.
 * The order matters, because handlers called along the way can change the target, so its state is
 * tested again between steps.
 */
#include "legacy/melee/HitResolver.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Trigger.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"

#include <stdexcept>

namespace Melee {

HitResolver::HitResolver(Engine::Character& attacker, MeleeStance& attackerStance, std::shared_ptr<Skill> skill)
    : attacker(attacker), attackerStance(attackerStance), skill(std::move(skill))
{
}

Engine::Vec3 HitResolver::StrikeDirection(const Skill& skill)
{
    switch (skill.Strike().Direction()) {
    case MeleeDirection::None:
        return Engine::Vec3(0);
    case MeleeDirection::Left:
        return {-1, 0, 0};
    case MeleeDirection::Right:
        return {1, 0, 0};
    case MeleeDirection::Forward:
        return {0, 0, 1};
    case MeleeDirection::Backwards:
        return {0, 0, -1};
    case MeleeDirection::Upwards:
        return {0, 1, 0};
    case MeleeDirection::Downwards:
        return {0, -1, 0};
    }
    // Reached only by a value outside the enumeration, since each named direction returns above.
    throw std::invalid_argument("invalid melee direction");
}

void HitResolver::Resolve(Engine::SceneObject& struck, Engine::Vec3 point, const std::string& limb,
                          const std::function<void()>& onLanding) const
{
    const Engine::Scripting::Args args(&attacker.Object(), &struck);
    // A refused strike leaves no trace: no landing callback, no trigger, no count.
    if (!skill->CanHit(args))
        return;
    if (onLanding)
        onLanding();
    Engine::Scripting::Trigger::SendCommand(struck, {"on-melee-hit", &attacker.Object()});
    // The direction goes from the attacker's space to world space, then into the struck object's.
    // If the two face each other upright, a Forward strike {0, 0, 1} arrives as {0, 0, -1} in the
    // struck object's space.
    const Engine::Vec3 direction = attacker.Object().TransformDirection(StrikeDirection(*skill));
    const Blow blow{struck,
                    struck.InstanceId(),
                    args,
                    point,
                    limb,
                    direction,
                    struck.InverseTransformDirection(direction),
                    skill->GetPower(args)};

    const Engine::Ref<Engine::Character> target = Engine::Character::Owning(struck);
    if (!target || target->IsDead()) {
        // Scenery and fallen characters show the skill's hit effects only if they carry a marker
        // that allows it; no stance is involved.
        if (const CanHit* marker = struck.Find<CanHit>(); marker && marker->AllowHits(&attacker))
            skill->OnHit(args, point, blow.local);
        return;
    }
    // A dodged strike belongs to the dash; the target's stance never hears of it.
    if (target->Combat().IsDodging()) {
        target->Combat().GetDash().Dodge(args);
        return;
    }
    // Tested after the dodge, so a dodging target that is also invincible still has its dodge
    // reported.
    if (target->Combat().IsInvincible())
        return;
    StrikeCharacter(*target, blow);
}

void HitResolver::StrikeCharacter(Engine::Character& target, const Blow& blow) const
{
    // Read afresh after each handler: one may have made the target invincible, or ended it.
    const Engine::Ref<Engine::Character> alive = &target;
    MeleeStance& struckStance = target.Combat().RequestStance<MeleeStance>();
    // Lives to the end of the method, so it spans both stance events and the defence between them.
    const MeleeStance::OpenBlow open(attackerStance, *skill);
    struckStance.OnBeforeHit(&attacker, blow.limb, blow.targetId);
    // Counted before the defence, so the count passed to Hit below includes this blow. A target
    // that the before-hit handler made invincible is counted too.
    attackerStance.IncrementHitCountForTarget(blow.targetId);
    if (alive && !alive->Combat().IsInvincible())
        DefendOrHit(alive, struckStance, blow, open.CanFallback());
    if (alive)
        struckStance.OnAfterHit(&attacker);
}

void HitResolver::DefendOrHit(const Engine::Ref<Engine::Character>& target, MeleeStance& struckStance, const Blow& blow,
                              bool canFallback) const
{
    const Engine::ShieldInput shieldInput{blow.local, blow.point, blow.power};
    const Engine::ReactionInput reactionInput{blow.local, blow.power};
    const Engine::BlockResult block = target->Combat().Block().ResolveBlock(
        blow.args, shieldInput, skill->CanBlock(blow.args), skill->CanParry(blow.args));
    switch (block.output.type) {
    case Engine::BlockType::None:
    // A broken guard gives the skill its full hit effects, yet a shield in the result still
    // answers below.
    case Engine::BlockType::Break:
        skill->OnHit(blow.args, blow.point, blow.local);
        break;
    case Engine::BlockType::Block:
        skill->OnBlocked(blow.args, reactionInput);
        break;
    case Engine::BlockType::Parry:
        skill->OnParried(blow.args, reactionInput);
        break;
    }
    // The arguments are swapped here: the struck object comes first and the attacker second. With
    // no shield, or one that is not a Melee::Shield, the cast gives null and the stance reacts,
    // provided the target outlived the effects above.
    if (const auto shield = std::dynamic_pointer_cast<Shield>(block.shield))
        shield->OnDefend(Engine::Scripting::Args(&blow.struck, &attacker.Object()), block.output, reactionInput);
    else if (target)
        struckStance.Hit(attacker, skill, canFallback, blow.limb, attackerStance.GetHitCountForTarget(blow.targetId),
                         reactionInput, blow.direction, blow.point);
}

} // namespace Melee
