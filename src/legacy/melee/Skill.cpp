#include "legacy/melee/Skill.h"

#include "engine/audio/OneShotSound.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectPool.h"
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

namespace {

void ReadCharge(const Engine::AssetNode& node, SkillCharge& charge, const AssetLookup& lookup)
{
    node.AllowOnly({"state", "layer"});
    if (const auto state = node.Find("state"))
        charge.m_State = lookup.clip(*state);
    node.Read("layer", charge.m_Layer);
}

void ReadStrike(const Engine::AssetNode& node, SkillStrike& strike)
{
    node.AllowOnly({"direction", "predictions", "useStrikers", "ids"});
    strike.m_Direction = ReadEnum(node, "direction", strike.m_Direction);
    node.Read("predictions", strike.m_Predictions);
    strike.m_UseStrikers = ReadEnum(node, "useStrikers", strike.m_UseStrikers);
    std::vector<std::string> ids;
    for (const Engine::AssetNode& id : node.Items("ids"))
        ids.push_back(id.As<std::string>());
    strike.SetupStrikers(ids);
}

void ReadTrail(const Engine::AssetNode& node, SkillTrail& trail)
{
    node.AllowOnly({"active", "length", "quads"});
    node.Read("active", trail.m_IsActive);
    if (const auto length = node.Find("length"))
        trail.m_Length = length->As<float>();
    if (const auto quads = node.Find("quads"))
        trail.m_Quads = quads->As<int>();
}

void ReadEffects(const Engine::AssetNode& node, SkillEffects& effects)
{
    node.AllowOnly({"soundUse", "soundStrike", "soundHit", "soundBlocked", "soundParried", "hitPause",
                    "hitPauseTimeScale", "hitPauseDelay", "hitPauseDuration", "timeScale"});
    effects.m_SoundUse = ReadProperty(node, "soundUse", std::move(effects.m_SoundUse));
    effects.m_SoundStrike = ReadProperty(node, "soundStrike", std::move(effects.m_SoundStrike));
    effects.m_SoundHit = ReadProperty(node, "soundHit", std::move(effects.m_SoundHit));
    effects.m_SoundBlocked = ReadProperty(node, "soundBlocked", std::move(effects.m_SoundBlocked));
    effects.m_SoundParried = ReadProperty(node, "soundParried", std::move(effects.m_SoundParried));
    node.Read("hitPause", effects.m_HitPause);
    node.Read("hitPauseTimeScale", effects.m_HitPauseTimeScale);
    node.Read("hitPauseDelay", effects.m_HitPauseDelay);
    node.Read("hitPauseDuration", effects.m_HitPauseDuration);
    static constexpr std::array<std::string_view, 2> timeModes{"Unscaled", "CasterTime"};
    if (const auto timeScale = node.Find("timeScale"))
        effects.m_TimeScale = static_cast<SkillEffects::SkillTimeMode>(timeScale->IndexIn(timeModes));
}

} // namespace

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
        ReadCharge(*charge, skill->m_Charge, lookup);
    if (const auto strike = node.Find("strike"))
        ReadStrike(*strike, skill->m_Strike);
    if (const auto trail = node.Find("trail"))
        ReadTrail(*trail, skill->m_Trail);
    if (const auto effects = node.Find("effects"))
        ReadEffects(*effects, skill->m_Effects);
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
