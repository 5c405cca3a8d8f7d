/*
 * Moves an attacker and an optional target along an eased path while the skill's warp ratio is
 * zero or more, and hands root motion back outside that window. The first frame inside it stores
 * both starting places and the clip's goals, and later frames only interpolate between them. Two
 * flags carry the stage from frame to frame, so Reset must come before each new play.
 */
#include "legacy/melee/AttackMotionWarp.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/Skill.h"

namespace Melee {

void AttackMotionWarp::Reset()
{
    m_StartWarping = true;
    m_FinishWarping = true;
}

void AttackMotionWarp::Update(const Skill& skill, float t, AttackSpeed speed, const Engine::Scripting::Args& args,
                              Engine::Character& self, Engine::Character* target)
{
    float ratio = skill.MotionWarpingRatio(t, speed, args);
    if (ratio < 0) {
        // For ratios of -1, 0, 0.6, -1 and -1, the five frames release root motion, begin the
        // warp, carry on, take the closing step at 1 and release root motion again.
        if (m_StartWarping || !m_FinishWarping) {
            for (Engine::Character* each : {&self, target})
                if (each) {
                    each->Motion().mayUseRootMotionPosition = true;
                    each->Motion().mayUseRootMotionRotation = true;
                }
            return;
        }
        // The warp has just ended: one last step puts both on their goals.
        m_FinishWarping = false;
        ratio = 1;
    }
    if (m_StartWarping)
        Begin(skill, args, self, target);
    // Clamped, so that an easing that overshoots cannot carry anyone past the goal.
    const float eased = Engine::Clamp01(Engine::Evaluate(m_WarpEasing, ratio));
    Carry(self, m_StartLocationSelf, m_WarpLocationSelf, eased);
    if (target)
        Carry(*target, m_StartLocationTarget, m_WarpLocationTarget, eased);
}

void AttackMotionWarp::Begin(const Skill& skill, const Engine::Scripting::Args& args, Engine::Character& self,
                             Engine::Character* target)
{
    m_StartLocationSelf = {self.Motion().Position(), self.Motion().Rotation()};
    if (target)
        m_StartLocationTarget = {target->Motion().Position(), target->Motion().Rotation()};
    else
        m_StartLocationTarget = {args.Target() ? args.Target()->Position() : Engine::Vec3(0), Engine::Quat(1, 0, 0, 0)};
    const ClipMeleeMotionWarping* clip = skill.GetMotionWarp();
    m_WarpEasing = clip ? clip->Easing() : Engine::Ease::Linear;
    m_WarpLocationSelf = clip ? clip->GetLocationSelf(args) : Engine::Scripting::Location{};
    m_WarpLocationTarget = clip ? clip->GetLocationTarget(args) : Engine::Scripting::Location{};
    m_StartWarping = false;
}

void AttackMotionWarp::Carry(Engine::Character& who, const Engine::Scripting::Location& start,
                             const Engine::Scripting::Location& to, float eased)
{
    if (to.position) {
        who.Motion().mayUseRootMotionPosition = false;
        const Engine::Vec3 goal = Engine::Lerp(*start.position, *to.position, eased);
        // Move takes a step, not a place: a character at 1.5 that is due at 2 moves by 0.5, which
        // also makes up for earlier drift.
        who.Motion().Move(goal - who.Motion().Position());
    }
    if (to.rotation) {
        who.Motion().mayUseRootMotionRotation = false;
        // A linear blend of two unit quaternions is generally shorter than one, so it is
        // normalized before use as a rotation.
        who.Motion().SetRotation(glm::normalize(glm::lerp(*start.rotation, *to.rotation, eased)));
    }
}

} // namespace Melee
