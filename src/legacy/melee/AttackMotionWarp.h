#pragma once

#include "engine/scripting/Args.h"
#include "engine/scripting/Location.h"
#include "engine/tween/Ease.h"
#include "legacy/melee/MeleeTypes.h"

namespace Engine {
class Character;
}

namespace Melee {

class Skill;

/// Carries a warping skill's attacker, and its target, from where they stood when the warp began to the spots that the
/// skill's warp clip names, along the clip's easing. One play of one skill at a time.
class AttackMotionWarp {
public:
    /// A new play: the next warp takes its start locations afresh.
    void Reset();
    /// One frame at t, the share of the attack that has passed; the target character may be missing.
    void Update(const Skill& skill, float t, AttackSpeed speed, const Engine::Scripting::Args& args,
                Engine::Character& self, Engine::Character* target);

private:
    /// Where both stand now and where the clip sends them.
    void Begin(const Skill& skill, const Engine::Scripting::Args& args, Engine::Character& self,
               Engine::Character* target);
    /// Moves and turns the character between the two locations, for the parts that the goal gives.
    static void Carry(Engine::Character& who, const Engine::Scripting::Location& start,
                      const Engine::Scripting::Location& to, float eased);

    bool m_StartWarping = true;
    bool m_FinishWarping = true;
    Engine::Scripting::Location m_StartLocationSelf;
    Engine::Scripting::Location m_StartLocationTarget;
    Engine::Ease m_WarpEasing = Engine::Ease::Linear;
    Engine::Scripting::Location m_WarpLocationSelf;
    Engine::Scripting::Location m_WarpLocationTarget;
};

} // namespace Melee
