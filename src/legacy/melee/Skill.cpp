#include "legacy/melee/Skill.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Humanize.h"
#include "engine/scripting/Read.h"
#include "engine/tasks/Task.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"

namespace Melee {

using Engine::Scripting::Constant;
using Engine::Scripting::ReadConditions;
using Engine::Scripting::ReadInstructions;
using Engine::Scripting::ReadProperty;

std::shared_ptr<Skill> Skill::Read(const Engine::AssetNode& node, const AssetLookup& lookup)
{
    node.AllowOnly({"name",
                    "title",
                    "description",
                    "icon",
                    "color",
                    "animation",
                    "charge",
                    "strike",
                    "trail",
                    "effects",
                    "motion",
                    "syncReaction",
                    "canFallback",
                    "allowMultiHit",
                    "allowMultiTargetHit",
                    "disableCollisionBetweenChars",
                    "gravity",
                    "transitionIn",
                    "transitionOut",
                    "sequence",
                    "speedAnticipation",
                    "speedStrike",
                    "speedRecovery",
                    "canBlock",
                    "canParry",
                    "poiseArmor",
                    "poiseDamage",
                    "power",
                    "onStart",
                    "onFinish",
                    "canHit",
                    "onHit"});
    auto skill = std::make_shared<Skill>();
    node.Read("name", skill->name);
    skill->m_Title = ReadProperty(node, "title", std::move(skill->m_Title));
    skill->m_Description = ReadProperty(node, "description", std::move(skill->m_Description));
    skill->m_Icon = ReadProperty(node, "icon", std::move(skill->m_Icon));
    skill->m_Color = ReadProperty(node, "color", std::move(skill->m_Color));
    if (const auto animation = node.Find("animation"))
        skill->m_Animation = lookup.clip(*animation);
    if (const auto charge = node.Find("charge"))
        skill->m_Charge = SkillCharge::Read(*charge, lookup);
    if (const auto strike = node.Find("strike"))
        skill->m_Strike = SkillStrike::Read(*strike);
    if (const auto trail = node.Find("trail"))
        skill->m_Trail = SkillTrail::Read(*trail);
    if (const auto effects = node.Find("effects"))
        skill->m_Effects = SkillEffects::Read(*effects);
    skill->m_Motion = ReadEnum(node, "motion", skill->m_Motion);
    if (const auto reaction = node.Find("syncReaction"))
        skill->m_SyncReaction = lookup.reaction(*reaction);
    node.Read("canFallback", skill->m_CanFallback);
    node.Read("allowMultiHit", skill->m_AllowMultiHit);
    node.Read("allowMultiTargetHit", skill->m_AllowMultiTargetHit);
    node.Read("disableCollisionBetweenChars", skill->m_DisableCollisionBetweenChars);
    node.Read("gravity", skill->m_Gravity);
    node.Read("transitionIn", skill->m_TransitionIn);
    node.Read("transitionOut", skill->m_TransitionOut);
    if (const auto sequence = node.Find("sequence"))
        skill->m_MeleeSequence = RunMeleeSequence(MeleeSequence::Read(*sequence));
    skill->m_SpeedAnticipation = ReadProperty(node, "speedAnticipation", std::move(skill->m_SpeedAnticipation));
    skill->m_SpeedStrike = ReadProperty(node, "speedStrike", std::move(skill->m_SpeedStrike));
    skill->m_SpeedRecovery = ReadProperty(node, "speedRecovery", std::move(skill->m_SpeedRecovery));
    skill->m_CanBlock = ReadConditions(node, "canBlock");
    skill->m_CanParry = ReadConditions(node, "canParry");
    skill->m_PoiseArmor = ReadProperty(node, "poiseArmor", std::move(skill->m_PoiseArmor));
    skill->m_PoiseDamage = ReadProperty(node, "poiseDamage", std::move(skill->m_PoiseDamage));
    skill->m_Power = ReadProperty(node, "power", std::move(skill->m_Power));
    skill->m_OnStart = ReadInstructions(node, "onStart");
    skill->m_OnFinish = ReadInstructions(node, "onFinish");
    skill->m_CanHit = ReadConditions(node, "canHit");
    skill->m_OnHit = ReadInstructions(node, "onHit");
    return skill;
}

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
    m_Effects.PlaySound(m_Effects.GetSoundUse(args), args);
}

void Skill::Stop(Engine::Character& character, const std::shared_ptr<CancelMeleeSequence>& cancel, const Args& args)
{
    m_OnFinish.Start(character.Object(), args);
    if (m_Animation)
        character.Gestures().Stop(m_Animation, 0, m_TransitionOut);
    if (cancel)
        cancel->Cancel();
}

void Skill::ClearTargetHits(const Args& args)
{
    Engine::Character* target = args.Target() ? Engine::Character::Owning(*args.Target()) : nullptr;
    if (target)
        target->Combat().RequestStance<MeleeStance>().ResetHitCounts();
}

void Skill::OnHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const
{
    m_Effects.PlayHit(args, point, direction);
    ClearTargetHits(args);
    if (args.Self())
        m_OnHit.Start(*args.Self(), args);
}

void Skill::OnStrike(const Args& args) const
{
    m_Effects.PlaySound(m_Effects.GetSoundStrike(args), args);
}

void Skill::OnBlocked(const Args& args, const Engine::ReactionInput&) const
{
    m_Effects.PlaySound(m_Effects.GetSoundBlocked(args), args);
    ClearTargetHits(args);
}

void Skill::OnParried(const Args& args, const Engine::ReactionInput& input) const
{
    m_Effects.PlaySound(m_Effects.GetSoundParried(args), args);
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
