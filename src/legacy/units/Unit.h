#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "legacy/melee/MeleeTypes.h"
#include "legacy/models/IMapElement.h"
#include "legacy/models/combos/IComboOwner.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/AnimationDrivenHits.h"
#include "legacy/units/UnitBuffs.h"
#include "legacy/units/UnitVitals.h"
#include "legacy/units/states/IStateMachine.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Character;
class Ragdoll;
class Renderer;
class SceneObject;
} // namespace Engine

namespace Melee {
class MeleeStance;
class MeleeWeapon;
} // namespace Melee

namespace Content::Scripts::DataModels {
class BuffsModel;
}

namespace Content::Scripts::Spawners {
class Spawner;
}

namespace Content::Scripts::Units {
class UnitHitHandler;
}

namespace Content::Scripts::Units {

/// The older generation's fighter, beside a framework character: it binds the character to its unit model, holds
/// health and mana over the model's stats and its buffs, runs its state, hears the hits that its melee stance reports
/// and shows itself on the minimap. Player, Enemy and TrainingUnit are its kinds; the type of its model decides what a
/// death does.
class Unit : public Engine::Component,
             public UnitVitals,
             public States::IStateMachine<Unit>,
             public Utils::IAnimationDrivenHitsReceiver,
             public DataModels::IMapElement,
             public Scripts::Buffs::IBuffTarget,
             public DataModels::IComboOwner {
public:
    using UnitTypes = DataModels::UnitModel::UnitTypes;
    using AttackTypes = Parameters::AttackTypes;

    ~Unit() override;

    // Set on the unit's template.
    Engine::Ref<Engine::Character> character;
    /// The root that the pool re-parents and releases.
    Engine::Ref<Engine::SceneObject> originalRoot;
    /// May be missing.
    Engine::Ref<Engine::Ragdoll> ragdoll;
    /// The visual model, shown by Setup.
    Engine::Ref<Engine::SceneObject> modelRootObject;
    /// What the feedback systems tint.
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    /// Input keys that no equipped combo has taken yet, in ascending order.
    std::vector<Melee::MeleeKey> freeMeleeKeys{Melee::MeleeKey::A, Melee::MeleeKey::B, Melee::MeleeKey::C,
                                               Melee::MeleeKey::D};
    /// Set by Setup.
    std::shared_ptr<DataModels::UnitModel> model;
    /// The buffs model, taken by Setup.
    DataModels::BuffsModel* buffsModel = nullptr;

    /// Raised after every damage that was applied.
    Engine::Event<Unit&> EventOnUnitTakeDamage;
    /// Raised when health reaches 0.
    Engine::Event<Unit&> EventOnUnitDie;

    /// An enemy's camp; for the player, the camp whose fight area he stands in, kept by the camps.
    Engine::Ref<Spawners::Spawner> Spawner;
    /// Shown over the unit by the marker system, which owns it.
    Engine::Ref<Engine::SceneObject> QuestMarker;
    /// Kept by the visibility system; an invisible unit without buffs stands still.
    bool IsVisible = false;
    /// Game time of the last attack input.
    float LastAttackTime = -std::numeric_limits<float>::infinity();
    /// Game time at which the unit last fired a combo.
    float LastComboAvailableTime = 1;
    /// Seconds still to wait before the first input of an attack.
    float AlertDelayBeforeAttack = 0;
    /// Game time at which the crowd last chose the unit as an attacker.
    float LastAttackerTime = 0;
    /// Written by the crowd system.
    float CrowdPriority = 0;
    /// Whether the unit sees its target, written by the visibility system.
    bool IsTargetVisible = false;
    /// The combo that the unit attacks or last attacked with; none once it has gone on cooldown.
    std::shared_ptr<DataModels::ComboModel> LastUsedCombo;
    /// The equipped combos, in ascending order of their keys, kept so by the combos themselves.
    std::vector<std::shared_ptr<DataModels::ComboModel>> combos;

    /// The weapon template's clone, the unit's own; a pooled unit keeps it across spawns. Null without a template.
    std::shared_ptr<Melee::MeleeWeapon> MeleeWeapon() const override { return meleeWeapon; }
    /// Combos cost no mana while set; a developer cheat flips it.
    bool IsFreeManaCost() const override { return isFreeManaCost; }
    void SetIsFreeManaCost(bool value) { isFreeManaCost = value; }
    std::vector<Melee::MeleeKey>& FreeMeleeKeys() override { return freeMeleeKeys; }
    std::vector<std::shared_ptr<DataModels::ComboModel>>& Combos() override { return combos; }
    /// The unit's kind; null before Setup.
    const DataModels::UnitModel* Model() const override { return model.get(); }
    double GetParameterValueByKey(Scripts::Stats::StatParameters parameter) const override
    {
        return parameters.GetParameterValueByKey(parameter);
    }
    /// Whether the current state has the name.
    bool StateIs(std::string_view stateName) const override;
    /// Whether the current state has the name of the state.
    bool StateIs(const States::IFsmStateBase<Unit>& state) const { return StateIs(std::string_view(state.Name())); }
    void ClearLastUsedCombo() override { LastUsedCombo = nullptr; }

    Engine::Character& Character() const { return *character; }
    Engine::SceneObject* OriginalRoot() const { return originalRoot; }
    Engine::Ragdoll* Ragdoll() const { return ragdoll; }
    Engine::SceneObject* ModelRootObject() const { return modelRootObject; }
    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return renderers; }
    /// The melee stance of the character, made on the first request; null without a character.
    Melee::MeleeStance* MeleeStance() override;
    Melee::MeleeStance* MeleeStance() const;
    /// The unit's active buffs and what they change.
    Scripts::Buffs::UnitBuffs& ActiveBuffs() { return *unitBuffs; }
    const Scripts::Buffs::Buffs& Buffs() const { return unitBuffs->Buffs; }
    bool HasActiveBuff() const { return unitBuffs->HasActiveBuff; }
    /// The type of its model; a unit not set up yet counts as an enemy.
    UnitTypes UnitType() const;
    /// Whether the character's combat targets have a primary target.
    bool HasActiveTarget() const;
    /// Whether the crowd counts the unit among its current attackers.
    bool IsCrowdAttacker() const;

    /// Binds the unit to its model and makes it whole: subscriptions, weapon clone, parameters, health and mana, the
    /// registry and the minimap. A player is forced into "Idle"; the spawner puts an enemy into "Spawn" itself.
    virtual void Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner);
    /// Refills the parameters from the model's stats and the buffs' additions.
    void ComputeParameters();
    /// Refills health and mana; a camp that resets does this to its living units.
    void ResetUnit();
    /// The one way that damage reaches a unit: less its resist unless pure, never below 0, told, and at 0 the death
    /// that its type has. Nothing at all while the unit is immortal.
    void ApplyDamage(double damage, float ragdollForceMultiplier, AttackTypes attackType, Unit* attacker,
                     Engine::Vec3 impactVelocity, bool forcePureHit);
    /// Cancels the stance's attack at once.
    void ForceAttackStop();
    /// Attacks with the combo, as a combo button does: against the stance's target unit unless the combo's next hit
    /// needs none, and only when the combo may attack it. A state that only ends itself ignores the request.
    void TryManualAttack(std::shared_ptr<DataModels::ComboModel> combo);
    /// 0 as soon as one combo is ready; else the shortest cooldown; the largest float without combos.
    float GetClosestNotAvailableComboCooldown() const;
    /// Marks each combo as usable or not against the stance's current target unit; every combo is usable without one.
    void CheckCombosState(Engine::SceneObject* target);
    /// Whether a hit may break into the unit's attack: unless the next hit of its combo forbids it.
    bool CanInterruptAttackByHit() const;
    /// How the unit takes the strikes that reach it.
    UnitHitHandler& Hits() { return *hits; }

    // The minimap element.
    Engine::Vec3 Position() const override;
    Engine::Quat Rotation() const override;
    std::string MapItemKey() const override;
    bool IsPlayer() const override;
    /// Both do nothing while there is no minimap.
    void RegisterMapElement() override;
    void UnRegisterMapElement() override;

    void OnReceiveAnimationDrivenHit(Utils::AnimationDrivenHitData data) override;

    // What buffs and combos see of the unit.
    /// Whether its character is dead.
    bool IsDead() const override;
    double Health() const override { return UnitVitals::Health(); }
    double Mana() const override { return UnitVitals::Mana(); }
    void SetMana(double value) override { UnitVitals::SetMana(value); }
    double MaxHealth() const override { return UnitVitals::MaxHealth(); }
    Engine::SceneObject& Body() const override { return Object(); }
    /// A blow of a buff, from nobody.
    void ApplyTickDamage(double damage, AttackTypes attackType) override;
    /// Through the model's floating texts; nothing before Setup.
    void SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const override;

protected:
    Unit();

    void OnCreate() override;
    /// A unit that was set up hears its hits again whenever it is switched on, as after a training hid the player.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    /// Once per enabled span: a pooled unit is enabled and then set up again.
    void SubscribeToCharacter();
    void ShowAlive();
    /// Health is gone: the death state of the unit's type; a training dummy has none.
    void EnterDeath(Unit* attacker, Engine::Vec3 impactVelocity, float ragdollForceMultiplier);

    std::unique_ptr<UnitHitHandler> hits;
    std::shared_ptr<Melee::MeleeWeapon> meleeWeapon;
    bool isFreeManaCost = false;
    bool subscribed = false;
    std::unique_ptr<Scripts::Buffs::UnitBuffs> unitBuffs;
    /// What the model's stats give, read again only once one of them has changed: the unit recomputes every frame.
    std::optional<Engine::Computed<UnitParameters>> statParameters;
};

} // namespace Content::Scripts::Units
