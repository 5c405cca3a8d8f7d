/*
 * Builds a melee move from its asset and plays it on a character. Read fills a settings object
 * over its defaults and wraps it in a shared Skill; Run starts the scripts, gesture, sequence task
 * and sound, and Stop winds them down through the same cancel token. In between, the timing
 * queries compare a moment of the attack with the timeline's clips, and the OnStrike, OnHit,
 * OnBlocked and OnParried handlers answer its blows. Since the settings are shared, what belongs
 * to one play comes in as arguments: the speeds, the token and the attacker and target pair.
 */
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
AssetField<SkillSettings> PropertyField(std::string_view name, Engine::Scripting::PropertyGet<T> SkillSettings::*member)
{
    // The member pointer is captured by value because the returned field outlives this call. The
    // current value is moved in as the fallback and the result is written back, which is how the
    // default survives a missing key.
    return {name, [member](const AssetNode& node, std::string_view field, SkillSettings& skill) {
                skill.*member = ReadProperty(node, field, std::move(skill.*member));
            }};
}

/// A list of conditions; an absent one always holds.
AssetField<SkillSettings> ConditionsField(std::string_view name,
                                          Engine::Scripting::ConditionList SkillSettings::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, SkillSettings& skill) {
                // No fallback is passed here, unlike for a property, so whatever list the settings
                // held is replaced.
                skill.*member = ReadConditions(node, field);
            }};
}

/// A list of instructions; an absent one does nothing.
AssetField<SkillSettings> InstructionsField(std::string_view name,
                                            Engine::Scripting::InstructionList SkillSettings::*member)
{
    return {name, [member](const AssetNode& node, std::string_view field, SkillSettings& skill) {
                skill.*member = ReadInstructions(node, field);
            }};
}

} // namespace

std::shared_ptr<Skill> Skill::Read(const AssetNode& node, const AssetLookup& lookup)
{
    // Starts from the defaults of SkillSettings, so a key that is left out keeps the value
    // declared there. The lambdas that capture by reference rely on lookup and are used within
    // this call.
    SkillSettings settings;
    Engine::ReadFields<SkillSettings>(
        node,
        {
            PlainField("name", &SkillSettings::name),
            PropertyField("title", &SkillSettings::m_Title),
            PropertyField("description", &SkillSettings::m_Description),
            PropertyField("icon", &SkillSettings::m_Icon),
            PropertyField("color", &SkillSettings::m_Color),
            FieldIfPresent<SkillSettings>(
                "animation",
                [&](const AssetNode& value, SkillSettings& into) { into.m_Animation = lookup.clip(value); }),
            FieldIfPresent<SkillSettings>(
                "charge",
                [&](const AssetNode& value, SkillSettings& into) { into.m_Charge = SkillCharge::Read(value, lookup); }),
            FieldIfPresent<SkillSettings>(
                "strike",
                [](const AssetNode& value, SkillSettings& into) { into.m_Strike = SkillStrike::Read(value); }),
            FieldIfPresent<SkillSettings>(
                "trail", [](const AssetNode& value, SkillSettings& into) { into.m_Trail = SkillTrail::Read(value); }),
            FieldIfPresent<SkillSettings>(
                "effects",
                [](const AssetNode& value, SkillSettings& into) { into.m_Effects = SkillEffects::Read(value); }),
            {"motion", [](const AssetNode& parent, std::string_view field,
                          SkillSettings& into) { into.m_Motion = ReadEnum(parent, field, into.m_Motion); }},
            FieldIfPresent<SkillSettings>(
                "syncReaction",
                [&](const AssetNode& value, SkillSettings& into) { into.m_SyncReaction = lookup.reaction(value); }),
            PlainField("canFallback", &SkillSettings::m_CanFallback),
            PlainField("allowMultiHit", &SkillSettings::m_AllowMultiHit),
            PlainField("allowMultiTargetHit", &SkillSettings::m_AllowMultiTargetHit),
            PlainField("disableCollisionBetweenChars", &SkillSettings::m_DisableCollisionBetweenChars),
            PlainField("gravity", &SkillSettings::m_Gravity),
            PlainField("transitionIn", &SkillSettings::m_TransitionIn),
            PlainField("transitionOut", &SkillSettings::m_TransitionOut),
            FieldIfPresent<SkillSettings>("sequence",
                                          [](const AssetNode& value, SkillSettings& into) {
                                              // The timeline read from the asset is wrapped in its
                                              // runner, which later answers the dilated time
                                              // queries and runs the sequence.
                                              into.m_MeleeSequence = RunMeleeSequence(MeleeSequence::Read(value));
                                          }),
            PropertyField("speedAnticipation", &SkillSettings::m_SpeedAnticipation),
            PropertyField("speedStrike", &SkillSettings::m_SpeedStrike),
            PropertyField("speedRecovery", &SkillSettings::m_SpeedRecovery),
            ConditionsField("canBlock", &SkillSettings::m_CanBlock),
            ConditionsField("canParry", &SkillSettings::m_CanParry),
            PropertyField("poiseArmor", &SkillSettings::m_PoiseArmor),
            PropertyField("poiseDamage", &SkillSettings::m_PoiseDamage),
            PropertyField("power", &SkillSettings::m_Power),
            InstructionsField("onStart", &SkillSettings::m_OnStart),
            InstructionsField("onFinish", &SkillSettings::m_OnFinish),
            ConditionsField("canHit", &SkillSettings::m_CanHit),
            InstructionsField("onHit", &SkillSettings::m_OnHit),
        },
        settings);
    return std::make_shared<Skill>(std::move(settings));
}

// Inside the parentheses the name means the parameter, outside them the member, so the argument is
// moved into the skill.
Skill::Skill(SkillSettings settings) : settings(std::move(settings)) {}

void Skill::SetupFromModel(bool allowMultiTargetHit, bool allowMultiHit, bool disableCollisionBetweenCharacters)
{
    // The three arguments are all bools, so a caller that swaps them still compiles: the order is
    // multi-target, multi-hit, collision.
    settings.m_AllowMultiTargetHit = allowMultiTargetHit;
    settings.m_AllowMultiHit = allowMultiHit;
    settings.m_DisableCollisionBetweenChars = disableCollisionBetweenCharacters;
}

AttackSpeed Skill::GetSpeed(const Args& args) const
{
    // The properties are evaluated afresh on each call and may depend on the pair. Passing one
    // result on to the methods that take speeds keeps a play's timings consistent with each other.
    return {static_cast<float>(settings.m_SpeedAnticipation.Get(args)),
            static_cast<float>(settings.m_SpeedStrike.Get(args)),
            static_cast<float>(settings.m_SpeedRecovery.Get(args))};
}

AttackDuration Skill::GetDuration(const Args&, AttackSpeed speeds) const
{
    const float length = settings.m_Animation ? settings.m_Animation->length : 0;
    // Without a phases clip the whole animation counts as anticipation at its natural pace, and
    // the speeds are ignored. A skill with no animation has a length of 0, so its phases all last
    // 0 seconds.
    const auto* phases = settings.m_MeleeSequence.Value().FirstClip<ClipMeleePhases>(MeleeSequence::TRACK_PHASES);
    if (!phases)
        return {length, 0, 0};
    // A phase that does not play takes no time.
    const auto seconds = [length](float ratio, float speed) { return speed > 0 ? length * ratio / speed : 0.f; };
    // The clip's start, length and remainder are fractions of the animation, so each is scaled by
    // the length and divided by its phase's speed. In a 2 second animation whose strike starts at
    // 0.25, anticipation at speed 0.5 lasts 2 * 0.25 / 0.5 = 1 second.
    return {seconds(phases->Time(), speeds.Anticipation), seconds(phases->Duration(), speeds.Strike),
            seconds(phases->DurationToEnd(), speeds.Recovery)};
}

AttackRatio Skill::GetPhasesDilatedRatios(AttackSpeed speeds) const
{
    return settings.m_MeleeSequence.GetPhasesDilatedRatios(speeds);
}

bool Skill::CanCancel(float t, AttackSpeed speeds) const
{
    const auto* clip = settings.m_MeleeSequence.Value().FirstClip<ClipMeleeCancel>(MeleeSequence::TRACK_CANCEL);
    if (!clip)
        return true;
    // The clip marks the span that refuses a cancel. Its ends are stretched by the speeds so that
    // they compare with t, and both ends belong to the span: with a dilated span of 0.3 to 0.6,
    // 0.2 and 0.7 may cancel while 0.3 and 0.6 may not.
    return t > settings.m_MeleeSequence.GetDilated(clip->TimeEnd(), speeds) ||
           t < settings.m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

bool Skill::CanUseRootMotionPosition(float t, AttackSpeed speeds) const
{
    const auto* clip = settings.m_MeleeSequence.Value().FirstClip<ClipMeleeRootMotionPosition>(
        MeleeSequence::TRACK_ROOT_MOTION_POSITION);
    // Only the clip's start matters: root motion is refused up to and including that moment and
    // allowed from then on, whatever the clip's length. Without a clip it is allowed throughout.
    return !clip || t > settings.m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

bool Skill::CanUseRootMotionRotation(float t, AttackSpeed speeds) const
{
    const auto* clip = settings.m_MeleeSequence.Value().FirstClip<ClipMeleeRootMotionRotation>(
        MeleeSequence::TRACK_ROOT_MOTION_ROTATION);
    // The same rule as for position, but read from its own track, so turning and moving can be
    // released at different moments.
    return !clip || t > settings.m_MeleeSequence.GetDilated(clip->Time(), speeds);
}

ClipMeleeMotionWarping* Skill::GetMotionWarp() const
{
    // The result is null when the track holds no such clip, so it must be checked before use.
    return settings.m_MeleeSequence.Value().FirstClip<ClipMeleeMotionWarping>(MeleeSequence::TRACK_MOTION_WARPING);
}

float Skill::MotionWarpingRatio(float t, AttackSpeed speeds, const Args& args) const
{
    const ClipMeleeMotionWarping* clip = GetMotionWarp();
    // The conditions are checked on each call, so a warp can drop out partway if they stop
    // holding. The result is -1 rather than 0 because 0 is a valid answer, the warp's very start.
    if (!clip || !clip->CheckConditions(args))
        return -1;
    const float a = settings.m_MeleeSequence.GetDilated(clip->Time(), speeds);
    const float b = settings.m_MeleeSequence.GetDilated(clip->TimeEnd(), speeds);
    // Both ends count as inside. For a span of 0.2 to 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, and t =
    // 0.6 gives 1.
    if (t < a || t > b)
        return -1;
    // A warp of no length is done as soon as it starts.
    return b > a ? (t - a) / (b - a) : 1;
}

void Skill::Run(Engine::Character& character, float clipLength, AttackSpeed speeds,
                std::shared_ptr<CancelMeleeSequence> cancel, const Args& args)
{
    // The start scripts are started before the gesture and the sequence.
    settings.m_OnStart.Start(character.Object(), args);
    Engine::OverlaySettings gesture;
    // The length is the caller's and is not checked against the durations worked out below.
    gesture.duration = clipLength;
    // The gesture gets the anticipation speed alone, the pace of the attack's first phase; the
    // sequence receives all three speeds.
    gesture.speed = speeds.Anticipation;
    gesture.rootMotion = settings.m_Motion != MeleeMotion::None;
    gesture.transitionIn = settings.m_TransitionIn;
    gesture.transitionOut = settings.m_TransitionOut;
    gesture.mask = settings.m_Mask;
    // A skill without an animation still runs its sequence and plays its sound.
    if (settings.m_Animation)
        character.Gestures().CrossFade(settings.m_Animation, gesture);
    // The run belongs to the character: it ends when the token is cancelled, or with the character.
    const AttackDuration durations = GetDuration(args, speeds);
    // The token is moved into the task, so this method must not use it afterwards. The caller
    // needs its own reference to hand to Stop.
    Engine::StartTask(character,
                      settings.m_MeleeSequence.Run(Engine::Scripting::Humanize(settings.name), std::move(cancel),
                                                   character.timeMode, speeds, durations, settings.m_Animation, args));
    settings.m_Effects.PlaySound(settings.m_Effects.GetSoundUse(args), args);
}

void Skill::Stop(Engine::Character& character, const std::shared_ptr<CancelMeleeSequence>& cancel, const Args& args)
{
    // Each call starts the finish scripts again, as nothing here records that the skill has
    // already stopped. They are started before the gesture is stopped and the token cancelled.
    settings.m_OnFinish.Start(character.Object(), args);
    if (settings.m_Animation)
        character.Gestures().Stop(settings.m_Animation, 0, settings.m_TransitionOut);
    // A null token is accepted; the gesture still stops, but the sequence is not cancelled from
    // here.
    if (cancel)
        cancel->Cancel();
}

void Skill::ClearTargetHits(const Args& args)
{
    // Acts on the target of the pair, not on the attacker. A missing target, or an object that
    // belongs to no character, is passed over.
    Engine::Character* target = args.Target() ? Engine::Character::Owning(*args.Target()) : nullptr;
    if (target)
        target->Combat().RequestStance<MeleeStance>().ResetHitCounts();
}

void Skill::OnHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const
{
    settings.m_Effects.PlayHit(args, point, direction);
    // The counts are reset before the hit scripts start, so those scripts find the target's stance
    // already cleared.
    ClearTargetHits(args);
    // The scripts run on the attacker's object, so without one they are skipped, while the effects
    // and the reset above still happen.
    if (args.Self())
        settings.m_OnHit.Start(*args.Self(), args);
}

void Skill::OnStrike(const Args& args) const
{
    // A strike only makes its sound; unlike a hit, block or parry, it leaves the target's hit
    // counts alone.
    settings.m_Effects.PlaySound(settings.m_Effects.GetSoundStrike(args), args);
}

void Skill::OnBlocked(const Args& args, const Engine::ReactionInput&) const
{
    // A blocked blow plays neither the hit effect nor the hit scripts, yet it still resets the
    // target's hit counts.
    settings.m_Effects.PlaySound(settings.m_Effects.GetSoundBlocked(args), args);
    ClearTargetHits(args);
}

void Skill::OnParried(const Args& args, const Engine::ReactionInput& input) const
{
    settings.m_Effects.PlaySound(settings.m_Effects.GetSoundParried(args), args);
    ClearTargetHits(args);
    // The roles stay those of the blow: Self is the attacker who was parried and Target is the one
    // who parried. The reaction therefore plays on Self, with Target passed along to it.
    Engine::Character* attacker = args.Self() ? Engine::Character::Owning(*args.Self()) : nullptr;
    if (!attacker)
        return;
    const std::vector<Engine::EquippedWeapon> equipped = attacker->Combat().Equipped();
    // Weapons are tried in the order in which Equipped lists them, and those without a parried
    // reaction are skipped. If none has one, the parry gives just its sound and the reset.
    for (const Engine::EquippedWeapon& held : equipped)
        if (held.weapon->parriedReaction) {
            attacker->Combat().RequestStance<MeleeStance>().PlayReaction(args.Target(), input,
                                                                         held.weapon->parriedReaction, false);
            // Stops at the first match, so that an attacker with two such weapons plays one
            // reaction for a parry and not two.
            return;
        }
}

} // namespace Melee
