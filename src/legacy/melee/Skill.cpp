#include "legacy/melee/Skill.h"

#include "engine/audio/OneShotSound.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Humanize.h"
#include "engine/tasks/Task.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"

namespace Melee {

using Engine::Scripting::Constant;

Skill::Skill()
    : m_Title(Constant(std::string("Skill"))), m_Color(Constant(Engine::Colors::White)),
      m_SpeedAnticipation(Constant(1.0)), m_SpeedStrike(Constant(1.0)), m_SpeedRecovery(Constant(1.0)),
      m_PoiseArmor(Constant(1.0)), m_PoiseDamage(Constant(1.0)), m_Power(Constant(1.0))
{
}

void Skill::SetupFromModel(bool allowMultiTargetHit, bool allowMultiHit, bool disableCollisionBetweenCharacters)
{
    m_AllowMultiTargetHit = allowMultiTargetHit;
    m_AllowMultiHit = allowMultiHit;
    m_DisableCollisionBetweenChars = disableCollisionBetweenCharacters;
}

AttackSpeed Skill::GetSpeed(const Args& args) const
{
    return {static_cast<float>(m_SpeedAnticipation.Get(args)), static_cast<float>(m_SpeedStrike.Get(args)),
            static_cast<float>(m_SpeedRecovery.Get(args))};
}

AttackDuration Skill::GetDuration(const Args&, AttackSpeed speeds) const
{
    const float length = m_Animation ? m_Animation->length : 0;
    const auto* phases = m_MeleeSequence.Value().FirstClip<ClipMeleePhases>(MeleeSequence::TRACK_PHASES);
    if (!phases)
        return {length, 0, 0};
    // A phase that does not play takes no time.
    const auto seconds = [length](float ratio, float speed) { return speed > 0 ? length * ratio / speed : 0.f; };
    return {seconds(phases->Time(), speeds.Anticipation), seconds(phases->Duration(), speeds.Strike),
            seconds(phases->DurationToEnd(), speeds.Recovery)};
}

AttackRatio Skill::GetPhasesDilatedRatios(AttackSpeed speeds) const
{
    return m_MeleeSequence.GetPhasesDilatedRatios(speeds);
}

bool Skill::CanCancel(float t, AttackSpeed speeds) const
{
    const auto* clip = m_MeleeSequence.Value().FirstClip<ClipMeleeCancel>(MeleeSequence::TRACK_CANCEL);
    if (!clip)
        return true;
    return t > m_MeleeSequence.GetDilated(clip->TimeEnd(), speeds) ||
           t < m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

bool Skill::CanUseRootMotionPosition(float t, AttackSpeed speeds) const
{
    const auto* clip =
        m_MeleeSequence.Value().FirstClip<ClipMeleeRootMotionPosition>(MeleeSequence::TRACK_ROOT_MOTION_POSITION);
    return !clip || t > m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

bool Skill::CanUseRootMotionRotation(float t, AttackSpeed speeds) const
{
    const auto* clip =
        m_MeleeSequence.Value().FirstClip<ClipMeleeRootMotionRotation>(MeleeSequence::TRACK_ROOT_MOTION_ROTATION);
    return !clip || t > m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

ClipMeleeMotionWarping* Skill::GetMotionWarp() const
{
    return m_MeleeSequence.Value().FirstClip<ClipMeleeMotionWarping>(MeleeSequence::TRACK_MOTION_WARPING);
}

float Skill::MotionWarpingRatio(float t, AttackSpeed speeds, const Args& args) const
{
    const ClipMeleeMotionWarping* clip = GetMotionWarp();
    if (!clip || !clip->CheckConditions(args))
        return -1;
    const float a = m_MeleeSequence.GetDilated(clip->Time(), speeds);
    const float b = m_MeleeSequence.GetDilated(clip->TimeEnd(), speeds);
    if (t < a || t > b)
        return -1;
    // A warp of no length is done as soon as it starts.
    return b > a ? (t - a) / (b - a) : 1;
}

void Skill::Run(Engine::Character& character, float clipLength, AttackSpeed speeds,
                std::shared_ptr<CancelMeleeSequence> cancel, const Args& args)
{
    m_OnStart.Start(character.Object(), args);
    Engine::OverlaySettings gesture;
    gesture.duration = clipLength;
    gesture.speed = speeds.Anticipation;
    gesture.rootMotion = m_Motion != MeleeMotion::None;
    gesture.transitionIn = m_TransitionIn;
    gesture.transitionOut = m_TransitionOut;
    gesture.mask = m_Mask;
    if (m_Animation)
        character.Gestures().CrossFade(m_Animation, gesture);
    // The run belongs to the character: it ends when the token is cancelled, or with the character.
    const AttackDuration durations = GetDuration(args, speeds);
    Engine::StartTask(character, m_MeleeSequence.Run(Engine::Scripting::Humanize(name), std::move(cancel),
                                                     character.timeMode, speeds, durations, m_Animation, args));
    PlaySound(m_Effects.GetSoundUse(args), args);
}

void Skill::Stop(Engine::Character& character, const std::shared_ptr<CancelMeleeSequence>& cancel, const Args& args)
{
    m_OnFinish.Start(character.Object(), args);
    if (m_Animation)
        character.Gestures().Stop(m_Animation, 0, m_TransitionOut);
    if (cancel)
        cancel->Cancel();
}

void Skill::PlaySound(const Engine::AudioClipPtr& clip, const Args& args) const
{
    if (!clip)
        return;
    Engine::SoundEffect effect;
    effect.pitch = Engine::CosmeticRandom().Range(SkillEffects::PITCH.x, SkillEffects::PITCH.y);
    effect.spatial = true;
    effect.follow = args.Self();
    if (args.Self())
        effect.position = args.Self()->Position();
    const Engine::Character* self = args.Self() ? Engine::Character::Owning(*args.Self()) : nullptr;
    effect.clock =
        m_Effects.UseUnscaledTime() ? Engine::Clock::Unscaled : (self ? self->timeMode : Engine::Clock::Scaled);
    Engine::OneShotSound::Play(clip, effect);
}

void Skill::ClearTargetHits(const Args& args)
{
    Engine::Character* target = args.Target() ? Engine::Character::Owning(*args.Target()) : nullptr;
    if (target)
        target->Combat().RequestStance<MeleeStance>().ResetHitCounts();
}

void Skill::OnHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const
{
    if (m_Effects.HitPause())
        Engine::Time::SetTimeScale(LAYER_TIME_SCALE, m_Effects.HitPauseTimeScale(), m_Effects.HitPauseDelay(),
                                   m_Effects.HitPauseDuration());
    PlaySound(m_Effects.GetSoundHit(args), args);
    if (const Engine::Template& effect = m_Effects.GetHitEffect(args))
        Engine::ObjectPool::Pick(effect, point, SkillEffects::GetRotation(direction), SkillEffects::POOL_COUNT,
                                 SkillEffects::POOL_DURATION);
    ClearTargetHits(args);
    if (args.Self())
        m_OnHit.Start(*args.Self(), args);
}

void Skill::OnStrike(const Args& args) const
{
    PlaySound(m_Effects.GetSoundStrike(args), args);
}

void Skill::OnBlocked(const Args& args, const Engine::ReactionInput&) const
{
    PlaySound(m_Effects.GetSoundBlocked(args), args);
    ClearTargetHits(args);
}

void Skill::OnParried(const Args& args, const Engine::ReactionInput& input) const
{
    PlaySound(m_Effects.GetSoundParried(args), args);
    ClearTargetHits(args);
    Engine::Character* attacker = args.Self() ? Engine::Character::Owning(*args.Self()) : nullptr;
    if (!attacker)
        return;
    const std::vector<Engine::EquippedWeapon> equipped = attacker->Combat().Equipped();
    for (const Engine::EquippedWeapon& held : equipped)
        if (held.weapon->parriedReaction) {
            attacker->Combat().RequestStance<MeleeStance>().PlayReaction(args.Target(), input,
                                                                         held.weapon->parriedReaction, false);
            return;
        }
}

} // namespace Melee
