#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scripting/Args.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Character;
class SceneObject;
} // namespace Engine

namespace Melee {

class MeleeStance;
class Skill;

/// Settles the blows of one skill from one attacker: the skill's can-hit test, the struck object's triggers, a dodge,
/// an invincible or fallen target, the stance events, a shield's block or parry, and the struck character's reaction.
/// Its handlers may end the attacker's state, so it holds the skill and the stance for as long as a blow lasts.
class HitResolver {
public:
    /// The attacker's stance outlives the resolver.
    HitResolver(Engine::Character& attacker, MeleeStance& attackerStance, std::shared_ptr<Skill> skill);

    /// Resolves the blow on the object at the point; onLanding runs once the skill's can-hit conditions hold, before
    /// the struck object hears of it.
    void Resolve(Engine::SceneObject& struck, Engine::Vec3 point, const std::string& limb,
                 const std::function<void()>& onLanding = {}) const;

    /// The skill's strike direction in the attacker's own space; zero for none.
    static Engine::Vec3 StrikeDirection(const Skill& skill);

private:
    /// What one blow carries to the struck character.
    struct Blow {
        Engine::SceneObject& struck;
        int targetId;
        Engine::Scripting::Args args;
        Engine::Vec3 point;
        const std::string& limb;
        /// In world space, and in the struck object's own space.
        Engine::Vec3 direction;
        Engine::Vec3 local;
        float power;
    };

    /// The blow reaches a character that can take it: the before-hit event, the hit count, defence or hit, and the
    /// after-hit event.
    void StrikeCharacter(Engine::Character& target, const Blow& blow) const;
    /// The target's guard answers: the skill's hit, blocked or parried effects, then the shield's answer or the
    /// target's reaction, with the fallback that the blow settled on.
    void DefendOrHit(const Engine::Ref<Engine::Character>& target, MeleeStance& struckStance, const Blow& blow,
                     bool canFallback) const;

    Engine::Character& attacker;
    MeleeStance& attackerStance;
    std::shared_ptr<Skill> skill;
};

} // namespace Melee
