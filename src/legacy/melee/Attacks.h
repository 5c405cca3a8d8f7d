#pragma once

#include "engine/character/CombatRecords.h"
#include "engine/core/StateMachine.h"
#include "legacy/melee/ComboTree.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Character;
class Reaction;
class SceneObject;
} // namespace Engine

namespace Melee {

class Attacks;
class AttackSkill;
class Input;
class MeleeStance;
class MeleeWeapon;
class Skill;

/// A state of the attack machine. Times are on the character's own clock.
class TAttackState : public Engine::State {
public:
    /// The key of the gravity influence that attack states set on the character's motion.
    static constexpr int GRAVITY_INFLUENCE_KEY = 1;

    explicit TAttackState(Melee::Attacks& attacks) : attacks(attacks) {}

    virtual MeleePhase Phase() const = 0;
    virtual bool TryToCancel() = 0;
    virtual void ForceCancel() = 0;

protected:
    friend class Attacks;

    /// The attack states' own hooks, run by the machine's enter, exit and update.
    virtual void WhenEnter();
    virtual void WhenExit() {}
    virtual void WhenUpdate() {}
    Melee::Attacks& Attacks() const { return attacks; }
    MeleeStance& Stance() const;
    Engine::Character& Character() const;
    float CurrentTime() const;

    /// Takes a buffered charge and looks for the charge item it selects; false when nothing was buffered or nothing
    /// matched.
    bool UpdateCharge(int previousComboId);
    /// Takes a buffered execute: a charge release, else a tap, else the attack ends. False only when nothing was
    /// buffered.
    bool UpdateExecute(int previousChargeId, int previousComboId);
    /// Charges, then executes, as far as they are buffered within the window.
    void UpdateInput(int comboId);

    using TreeVisit = std::function<bool(std::shared_ptr<MeleeWeapon>, std::shared_ptr<ComboTree>)>;
    /// Offers each equipped melee weapon that has a tree, in equip order, until the visit takes one.
    bool VisitMeleeTrees(const TreeVisit& visit);
    /// The item exists and gives a skill.
    static bool HasSkill(const ComboTree& tree, int id);

    std::shared_ptr<Skill> ChargeSkill;
    std::shared_ptr<Skill> ComboSkill;

private:
    void OnEnter() final { WhenEnter(); }
    void OnExit() final { WhenExit(); }
    void OnUpdate() final { WhenUpdate(); }

    Melee::Attacks& attacks;
};

/// No attack: waits for input.
class AttackNone final : public TAttackState {
public:
    using TAttackState::TAttackState;
    MeleePhase Phase() const override { return MeleePhase::None; }
    bool TryToCancel() override { return true; }
    void ForceCancel() override {}

private:
    void WhenEnter() override;
    void WhenUpdate() override;
};

/// A key held: the charge item waits for its release.
class AttackCharge final : public TAttackState {
public:
    /// Seconds before the charge animation begins.
    static constexpr float DELAY = 0.15f;

    using TAttackState::TAttackState;
    MeleePhase Phase() const override { return MeleePhase::Charge; }
    bool TryToCancel() override;
    void ForceCancel() override;
    /// The share of the item's timeout that the charge has been held, from 0 to 1: at 1 a release plays the item.
    float Progress() const;

private:
    void WhenEnter() override;
    void WhenUpdate() override;
    void WhenExit() override;
    /// False when a consumed input matched nothing.
    bool UpdateChargeInput();

    bool m_HasState = false;
    float m_StartTime = 0;
    bool m_AutoRelease = false;
    float m_Timeout = 0;
};

/// Playing a reaction to a blow.
class AttackReaction final : public TAttackState {
public:
    using TAttackState::TAttackState;
    MeleePhase Phase() const override { return MeleePhase::Reaction; }
    bool TryToCancel() override;
    void ForceCancel() override;

private:
    void WhenEnter() override;
    void WhenUpdate() override;
    void WhenExit() override;

    float m_StartTime = 0;
    Engine::Scripting::Args m_Args;
    std::shared_ptr<Engine::Reaction> m_CurrentReaction;
    float m_CurrentDuration = 0;
    float m_CancelTime = 0;
};

/// The attack state machine of a stance: idle, charging, playing a skill or reacting; it turns buffered input into
/// skills through the combo trees of the equipped melee weapons.
class Attacks : public Engine::StateMachine {
public:
    /// The shortest time a charge state lingers when no skill follows it.
    static constexpr float MIN_CHARGE_DURATION = 0.2f;

    Attacks(MeleeStance& stance, Melee::Input& input);
    ~Attacks() override;

    /// The current state's phase; None without one.
    MeleePhase Phase() const;
    void Update() { StateMachine::Update(); }

    void ToNone();
    /// The attack entries below do nothing for a dead owner, whose buffer they empty: the dead do not strike.
    void ToCharge(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> combos, ChargeMatch match);
    void ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> combos, int comboId);
    /// A skill outside any combo; a null target is the primary target.
    void ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill, Engine::SceneObject* target);
    void ToReact(Engine::SceneObject* source, std::shared_ptr<Engine::Reaction> reaction, Engine::ReactionInput input,
                 bool fallback);
    void ToReact(Engine::SceneObject* source, std::shared_ptr<Engine::Reaction> reaction, Engine::ReactionInput input,
                 bool fallback, float duration);

    /// True without a current state.
    bool TryToCancel();
    void ForceCancel();
    void ResetHitsBuffer();
    void RegisterNonStrikerHit(Engine::Character& target, const std::string& limb);

    MeleeStance& Stance() const { return stance; }
    Melee::Input& Input() const { return input; }
    /// The current attack state, or null.
    TAttackState* CurrentAttack() const { return dynamic_cast<TAttackState*>(Current()); }
    AttackSkill* CurrentSkill() const;
    /// While a key is held for a charge item, the share of its timeout that the charge has filled; none otherwise.
    std::optional<float> ChargeProgress() const;

    std::shared_ptr<MeleeWeapon> Weapon;
    std::shared_ptr<ComboTree> Combos;
    int ChargeId = ComboTree::NODE_INVALID;
    int ComboId = ComboTree::NODE_INVALID;
    std::shared_ptr<Skill> ChargeSkill;
    std::shared_ptr<Skill> ComboSkill;
    std::shared_ptr<Engine::Reaction> ReactionAsset;
    Engine::ReactionInput ReactionInput;
    bool ReactionFallback = false;
    /// The duration that the state being entered is given; below 0 for its own.
    float EnterDuration = -1;

    /// The owner is dead; his buffered input is dropped then, so that nothing he asked for plays once he revives.
    bool RefusesAttack();

private:
    /// A skill of the item, drawn now; null without a tree or an item.
    std::shared_ptr<Skill> SkillOf(int id) const;
    void TargetPrimary();
    /// Changes to the state, handing its enter the duration (below 0 for none).
    void Enter(TAttackState& state, float duration = -1);

    MeleeStance& stance;
    Melee::Input& input;
    std::unique_ptr<AttackNone> m_None;
    std::unique_ptr<AttackSkill> m_Skill;
    std::unique_ptr<AttackCharge> m_Charge;
    std::unique_ptr<AttackReaction> m_Reaction;
};

} // namespace Melee
