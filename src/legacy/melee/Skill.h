#pragma once

#include "engine/animation/ClipOverlay.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Instruction.h"
#include "legacy/melee/AssetLookup.h"
#include "legacy/melee/RunMeleeSequence.h"
#include "legacy/melee/SkillParts.h"

#include <memory>
#include <string>

namespace Engine {
class AssetNode;
class Character;
class Reaction;
} // namespace Engine

namespace Melee {

/// What one melee move is made of, as its asset or the content that wires it fills it in: plain data, apart from the
/// skill made from it, which takes it whole. Each field's asset key stands in its comment; what is left out keeps the
/// default here.
struct SkillSettings {
    /// "name": the asset's own name, which titles the sequence's runner; never shown to the player.
    std::string name;
    /// "title", "description", "icon", "color": what the player is shown of the move, evaluated on the pair.
    Engine::Scripting::PropertyGetString m_Title = Engine::Scripting::Constant(std::string("Skill"));
    Engine::Scripting::PropertyGetString m_Description;
    Engine::Scripting::PropertyGetSprite m_Icon;
    Engine::Scripting::PropertyGetColor m_Color = Engine::Scripting::Constant(Engine::Colors::White);
    /// "charge": {"state", "layer"}: the clip held while the move charges, and its animation layer.
    SkillCharge m_Charge;
    /// "strike": {"direction", "predictions", "useStrikers", "ids"}: where the blows go, the sweep's sub-steps per
    /// frame, and which of the weapon's strikers strike.
    SkillStrike m_Strike;
    /// "trail": {"active", "length", "quads"}: the weapon trail, and the sizes in which it overrides the trail's own.
    SkillTrail m_Trail;
    /// "effects": {"soundUse", "soundStrike", "soundHit", "soundBlocked", "soundParried", "hitPause",
    /// "hitPauseTimeScale", "hitPauseDelay", "hitPauseDuration", "timeScale"}: sounds and the hit pause.
    SkillEffects m_Effects;
    /// "animation": the move's clip, looked up by name; none plays no gesture.
    Engine::AnimationClipPtr m_Animation;
    /// The body mask of the clip; wired only, no asset key.
    std::shared_ptr<const Engine::BoneMask> m_Mask;
    /// "motion": how the attacker is moved while the move plays.
    MeleeMotion m_Motion = MeleeMotion::None;
    /// "syncReaction": the reaction, looked up by name, that the target plays in step with a motion warp.
    std::shared_ptr<Engine::Reaction> m_SyncReaction;
    /// "canFallback": whether a struck character may play its own hit reaction; each blow may still refuse it.
    bool m_CanFallback = true;
    /// "allowMultiHit": a striker may hit an object again once it has left the striker.
    bool m_AllowMultiHit = false;
    /// "allowMultiTargetHit": the move may hit more than one object.
    bool m_AllowMultiTargetHit = false;
    /// "disableCollisionBetweenChars": attacker and target pass through each other while the move plays.
    bool m_DisableCollisionBetweenChars = false;
    /// "gravity": how much gravity pulls the attacker while the move plays; 1 is full.
    float m_Gravity = 1;
    /// "transitionIn", "transitionOut": seconds of the gesture's blend in and out.
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.25f;
    /// "sequence": the timeline of phases, cancel span, root motion and motion warp.
    RunMeleeSequence m_MeleeSequence;
    /// "speedAnticipation", "speedStrike", "speedRecovery": how fast each phase plays; 1 is the clip's pace.
    Engine::Scripting::PropertyGetDecimal m_SpeedAnticipation = Engine::Scripting::Constant(1.0);
    Engine::Scripting::PropertyGetDecimal m_SpeedStrike = Engine::Scripting::Constant(1.0);
    Engine::Scripting::PropertyGetDecimal m_SpeedRecovery = Engine::Scripting::Constant(1.0);
    /// "canBlock", "canParry": whether a shield may block or parry the move; empty lists hold.
    Engine::Scripting::ConditionList m_CanBlock;
    Engine::Scripting::ConditionList m_CanParry;
    /// "poiseArmor": poise given to the attacker at the start.
    Engine::Scripting::PropertyGetDecimal m_PoiseArmor = Engine::Scripting::Constant(1.0);
    /// "poiseDamage": poise taken from a target that is attacking.
    Engine::Scripting::PropertyGetDecimal m_PoiseDamage = Engine::Scripting::Constant(1.0);
    /// "power": how hard the target's reaction throws it.
    Engine::Scripting::PropertyGetDecimal m_Power = Engine::Scripting::Constant(1.0);
    /// "onStart", "onFinish": scripts run when the move starts and stops.
    Engine::Scripting::InstructionList m_OnStart;
    Engine::Scripting::InstructionList m_OnFinish;
    /// "canHit": whether a contact becomes a hit; an empty list holds.
    Engine::Scripting::ConditionList m_CanHit;
    /// "onHit": scripts run on every hit.
    Engine::Scripting::InstructionList m_OnHit;
};

/// One melee move, shared by every character that plays it: its animation and timeline, phase speeds, motion, the
/// strikers it uses, its trail, sounds and hit effect, poise, power, and the scripts of its start, finish and hits.
/// What one play needs to remember lives in the skill attack state and the sequence's runner.
class Skill {
public:
    /// The pair (attacker, target) that the skill's properties and conditions are evaluated on.
    using Args = Engine::Scripting::Args;

    /// The layer of time scale that a hit pause sets.
    static constexpr int LAYER_TIME_SCALE = 999;

    /// The skill of these settings; a default one is a bare move of no clip.
    explicit Skill(SkillSettings settings = {});

    /// The skill of an asset whose keys are those of SkillSettings' fields; clips and reactions are looked up by name.
    static std::shared_ptr<Skill> Read(const Engine::AssetNode& node, const AssetLookup& lookup);

    /// The asset's own name, as the sequence's runner is titled; the player sees GetName's title instead.
    const std::string& AssetName() const { return settings.name; }
    /// What the skill was made of, as it stands now.
    const SkillSettings& Settings() const { return settings; }

    /// The settings as the skill reads them (see SkillSettings); a fight never writes them.
    const Engine::AnimationClipPtr& Animation() const { return settings.m_Animation; }
    const std::shared_ptr<const Engine::BoneMask>& Mask() const { return settings.m_Mask; }
    const SkillStrike& Strike() const { return settings.m_Strike; }
    const SkillTrail& Trail() const { return settings.m_Trail; }
    const SkillEffects& Effects() const { return settings.m_Effects; }
    MeleeMotion Motion() const { return settings.m_Motion; }
    const std::shared_ptr<Engine::Reaction>& SyncReaction() const { return settings.m_SyncReaction; }
    bool CanFallback() const { return settings.m_CanFallback; }
    bool AllowMultiHit() const { return settings.m_AllowMultiHit; }
    bool AllowMultiTargetHit() const { return settings.m_AllowMultiTargetHit; }
    bool DisableCollisionBetweenChars() const { return settings.m_DisableCollisionBetweenChars; }
    Engine::AnimationClipPtr ChargeState() const { return settings.m_Charge.ChargeState(); }
    int ChargeLayer() const { return settings.m_Charge.ChargeLayer(); }
    float Gravity() const { return settings.m_Gravity; }
    float TransitionIn() const { return settings.m_TransitionIn; }
    float TransitionOut() const { return settings.m_TransitionOut; }
    RunMeleeSequence& Sequence() { return settings.m_MeleeSequence; }
    const RunMeleeSequence& Sequence() const { return settings.m_MeleeSequence; }

    /// What the player is shown of the move on the pair: its title, description, icon and colour.
    std::string GetName(const Args& args) const { return settings.m_Title.Get(args); }
    std::string GetDescription(const Args& args) const { return settings.m_Description.Get(args); }
    Engine::Sprite GetSprite(const Args& args) const { return settings.m_Icon.Get(args); }
    Engine::Color GetColor(const Args& args) const { return settings.m_Color.Get(args); }
    float GetPoiseArmor(const Args& args) const { return static_cast<float>(settings.m_PoiseArmor.Get(args)); }
    float GetPoiseDamage(const Args& args) const { return static_cast<float>(settings.m_PoiseDamage.Get(args)); }
    float GetPower(const Args& args) const { return static_cast<float>(settings.m_Power.Get(args)); }

    /// Overwrites the three flags from the game's data, for every user of the skill.
    void SetupFromModel(bool allowMultiTargetHit, bool allowMultiHit, bool disableCollisionBetweenCharacters);

    /// The three phase speeds on the pair.
    AttackSpeed GetSpeed(const Args& args) const;
    /// Seconds of each phase at these speeds: (clip length, 0, 0) without a phases clip.
    AttackDuration GetDuration(const Args& args, AttackSpeed speeds) const;
    AttackRatio GetPhasesDilatedRatios(AttackSpeed speeds) const;
    /// Whether t, a fraction of the speed-adjusted attack, lies outside the span that cannot be cancelled.
    bool CanCancel(float t, AttackSpeed speeds) const;
    bool CanUseRootMotionPosition(float t, AttackSpeed speeds) const;
    bool CanUseRootMotionRotation(float t, AttackSpeed speeds) const;
    /// How far along the warp is at t, from 0 to 1; -1 outside its span, without one, or when its conditions fail.
    float MotionWarpingRatio(float t, AttackSpeed speeds, const Args& args) const;
    ClipMeleeMotionWarping* GetMotionWarp() const;

    /// Starts the skill on the character: its start scripts, its gesture, its sequence and its use sound.
    void Run(Engine::Character& character, float clipLength, AttackSpeed speeds,
             std::shared_ptr<CancelMeleeSequence> cancel, const Args& args);
    /// Ends it: its finish scripts, its gesture, and its sequence through the token.
    void Stop(Engine::Character& character, const std::shared_ptr<CancelMeleeSequence>& cancel, const Args& args);

    /// Whether a contact becomes a hit, and whether a shield may block or parry it, on the pair.
    bool CanHit(const Args& args) const { return settings.m_CanHit.Check(args); }
    bool CanBlock(const Args& args) const { return settings.m_CanBlock.Check(args); }
    bool CanParry(const Args& args) const { return settings.m_CanParry.Check(args); }

    /// A blow landed: the hit pause, the hit sound and effect, and the hit scripts.
    void OnHit(const Args& args, Engine::Vec3 point, Engine::Vec3 direction) const;
    void OnStrike(const Args& args) const;
    void OnBlocked(const Args& args, const Engine::ReactionInput& input) const;
    /// A blow was parried: the attacker plays the parried reaction of its first weapon that has one.
    void OnParried(const Args& args, const Engine::ReactionInput& input) const;

private:
    SkillSettings settings;

    /// The struck character's stance forgets whom it has hit.
    static void ClearTargetHits(const Args& args);
};

} // namespace Melee
