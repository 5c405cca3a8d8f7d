#include "legacy/melee/Skill.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/core/AssetFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Humanize.h"
#include "engine/scripting/Read.h"
#include "engine/tasks/Task.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"

namespace Melee {

using Engine::AssetField;
using Engine::AssetNode;
using Engine::FieldIfPresent;
using Engine::PlainField;
using Engine::Scripting::Constant;
using Engine::Scripting::ReadConditions;
using Engine::Scripting::ReadInstructions;
using Engine::Scripting::ReadProperty;

namespace {

/// A scripted property, kept at its default when absent.
template <class T>
AssetField<Skill> PropertyField(std::string_view name, Engine::Scripting::PropertyGet<T> Skill::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, Skill& skill) {
                skill.*member = ReadProperty(node, field, std::move(skill.*member));
            }};
}

/// A list of conditions; an absent one always holds.
AssetField<Skill> ConditionsField(std::string_view name, Engine::Scripting::ConditionList Skill::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, Skill& skill) {
                skill.*member = ReadConditions(node, field);
            }};
}

/// A list of instructions; an absent one does nothing.
AssetField<Skill> InstructionsField(std::string_view name, Engine::Scripting::InstructionList Skill::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, Skill& skill) {
                skill.*member = ReadInstructions(node, field);
            }};
}

} // namespace

std::shared_ptr<Skill> Skill::Read(const AssetNode& node, const AssetLookup& lookup)
{
    auto skill = std::make_shared<Skill>();
    Engine::ReadFields<Skill>(
        node,
        {
            PlainField("name", &Skill::name),
            PropertyField("title", &Skill::m_Title),
            PropertyField("description", &Skill::m_Description),
            PropertyField("icon", &Skill::m_Icon),
            PropertyField("color", &Skill::m_Color),
            FieldIfPresent<Skill>("animation",
                                  [&](const AssetNode& value, Skill& into) { into.m_Animation = lookup.clip(value); }),
            FieldIfPresent<Skill>("charge", [&](const AssetNode& value,
                                                Skill& into) { into.m_Charge = SkillCharge::Read(value, lookup); }),
            FieldIfPresent<Skill>(
                "strike", [](const AssetNode& value, Skill& into) { into.m_Strike = SkillStrike::Read(value); }),
            FieldIfPresent<Skill>("trail",
                                  [](const AssetNode& value, Skill& into) { into.m_Trail = SkillTrail::Read(value); }),
            FieldIfPresent<Skill>(
                "effects", [](const AssetNode& value, Skill& into) { into.m_Effects = SkillEffects::Read(value); }),
            {"motion", [](const AssetNode& parent, std::string_view field,
                          Skill& into) { into.m_Motion = ReadEnum(parent, field, into.m_Motion); }},
            FieldIfPresent<Skill>("syncReaction", [&](const AssetNode& value,
                                                      Skill& into) { into.m_SyncReaction = lookup.reaction(value); }),
            PlainField("canFallback", &Skill::m_CanFallback),
            PlainField("allowMultiHit", &Skill::m_AllowMultiHit),
            PlainField("allowMultiTargetHit", &Skill::m_AllowMultiTargetHit),
            PlainField("disableCollisionBetweenChars", &Skill::m_DisableCollisionBetweenChars),
            PlainField("gravity", &Skill::m_Gravity),
            PlainField("transitionIn", &Skill::m_TransitionIn),
            PlainField("transitionOut", &Skill::m_TransitionOut),
            FieldIfPresent<Skill>("sequence",
                                  [](const AssetNode& value, Skill& into) {
                                      into.m_MeleeSequence = RunMeleeSequence(MeleeSequence::Read(value));
                                  }),
            PropertyField("speedAnticipation", &Skill::m_SpeedAnticipation),
            PropertyField("speedStrike", &Skill::m_SpeedStrike),
            PropertyField("speedRecovery", &Skill::m_SpeedRecovery),
            ConditionsField("canBlock", &Skill::m_CanBlock),
            ConditionsField("canParry", &Skill::m_CanParry),
            PropertyField("poiseArmor", &Skill::m_PoiseArmor),
            PropertyField("poiseDamage", &Skill::m_PoiseDamage),
            PropertyField("power", &Skill::m_Power),
            InstructionsField("onStart", &Skill::m_OnStart),
            InstructionsField("onFinish", &Skill::m_OnFinish),
            ConditionsField("canHit", &Skill::m_CanHit),
            InstructionsField("onHit", &Skill::m_OnHit),
        },
        *skill);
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
