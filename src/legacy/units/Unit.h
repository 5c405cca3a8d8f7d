#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "legacy/melee/MeleeTypes.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/UnitBody.h"
#include "legacy/units/UnitBuffTarget.h"
#include "legacy/units/UnitBuffs.h"
#include "legacy/units/UnitCombos.h"
#include "legacy/units/UnitMapElement.h"
#include "legacy/units/UnitVitals.h"
#include "legacy/units/states/IStateMachine.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Melee {
class MeleeStance;
class MeleeWeapon;
} // namespace Melee

namespace Content::Scripts::Spawners {
class Spawner;
}

namespace Content::Scripts::Units {
class UnitHitHandler;
}

namespace Content::Scripts::Units {

/// The older generation's fighter, beside a framework character: it binds the character to its unit model, holds
/// health and mana over the model's stats and its buffs, and runs its state. What other systems see of it are parts
/// that it holds: the owner of its combos (ComboOwner), the taker of the strikes that reach it (Hits), its buffs
/// (ActiveBuffs) and its minimap element (MapElement). Player, Enemy and TrainingUnit are its kinds; the type of its
/// model decides what a death does. Its health, mana and fighting values are its UnitVitals, of which it shows the
/// readers and the refill; damage reaches it only through ApplyDamage.
class Unit : public Engine::Component, private UnitVitals, public States::IStateMachine<Unit> {
public:
    using UnitTypes = DataModels::UnitModel::UnitTypes;
    using AttackTypes = Parameters::AttackTypes;
    using UnitVitals::UnitParameters;

    // Its vitals, as UnitVitals keeps them.
    using UnitVitals::buffParametersAdditive;
    using UnitVitals::Health;
    using UnitVitals::IsImmortal;
    using UnitVitals::IsSheltered;
    using UnitVitals::Mana;
    using UnitVitals::MaxHealth;
    using UnitVitals::MaxMana;
    using UnitVitals::parameters;
    using UnitVitals::ResetUnit;
    using UnitVitals::SetHealth;
    using UnitVitals::SetMana;
    using UnitVitals::Shelter;
    using UnitVitals::Unshelter;

    ~Unit() override;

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
    /// Seconds still to wait before the first input of an attack.
    float AlertDelayBeforeAttack = 0;
    /// Game time at which the crowd last chose the unit as an attacker.
    float LastAttackerTime = 0;
    /// Written by the crowd system.
    float CrowdPriority = 0;
    /// Whether the unit sees its target, written by the visibility system.
    bool IsTargetVisible = false;

    /// The owner of the unit's combos, as the combos see it.
    UnitCombos& ComboOwner() { return *comboOwner; }
    const UnitCombos& ComboOwner() const { return *comboOwner; }
    /// How the unit takes the strikes that reach it.
    UnitHitHandler& Hits() { return *hits; }
    /// The unit on the minimap.
    UnitMapElement& MapElement() { return mapElement; }

    /// The unit's kind, given by Setup; null before.
    DataModels::UnitModel* Model() const { return model.get(); }
    /// Whether the current state has the name of the state.
    bool StateIs(const States::IFsmStateBase<Unit>& state) const;

    /// Takes the parts that its template built, in place of any that it had; before Setup.
    void Wire(UnitBody parts) { body = std::move(parts); }
    /// Whether its template gave it a character; every unit that was set up has one.
    bool HasCharacter() const { return body.character != nullptr; }
    // The parts of its body, as UnitBody describes them; Character() only on a unit that has one.
    Engine::Character& Character() const { return *body.character; }
    Engine::SceneObject* OriginalRoot() const { return body.originalRoot; }
    Engine::Ragdoll* Ragdoll() const { return body.ragdoll; }
    Engine::SceneObject* ModelRootObject() const { return body.modelRootObject; }
    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return body.renderers; }
    /// The melee stance of the character, made on the first request; null without a character.
    Melee::MeleeStance* MeleeStance() const;
    /// The unit's active buffs and what they change.
    Scripts::Buffs::UnitBuffs& ActiveBuffs() { return *unitBuffs; }
    /// The buffs on the unit now.
    const Scripts::Buffs::Buffs& Buffs() const { return unitBuffs->Buffs; }
    /// Whether any buff is on the unit; a buffed unit runs its state even unseen.
    bool HasActiveBuff() const { return unitBuffs->HasActiveBuff; }
    /// The type of its model; a unit not set up yet counts as an enemy.
    UnitTypes UnitType() const;
    /// Whether the character's combat targets have a primary target.
    bool HasActiveTarget() const;
    /// Whether the crowd counts the unit among its current attackers.
    bool IsCrowdAttacker() const;

    /// Binds the unit to its model and makes it whole: subscriptions, weapon clone, parameters, health and mana, the
    /// registry and the minimap. A player is forced into "Idle"; the spawner puts an enemy into "Spawn" itself. A unit
    /// whose template wired no character is refused with a logic_error that names it.
    virtual void Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner);
    /// Refills the parameters from the model's stats and the buffs' additions.
    void ComputeParameters();
    /// The one way that damage reaches a unit: less its resist unless pure, never below 0, told, and at 0 the death
    /// that its type has. Nothing at all while the unit is immortal or sheltered.
    void ApplyDamage(double damage, float ragdollForceMultiplier, AttackTypes attackType, Unit* attacker,
                     Engine::Vec3 impactVelocity, bool forcePureHit);
    /// Cancels the stance's attack at once.
    void ForceAttackStop();
    /// Lists the unit among the older units by its character, as it is while set up, enabled and alive; nothing when
    /// it is listed already, or is not set up, or is dead.
    void Enlist();
    /// Takes it off that list: when it is switched off, and when the player dies.
    void Delist();

    /// Where the unit stands.
    Engine::Vec3 Position() const;
    /// Whether its model is the player's.
    bool IsPlayer() const;
    /// Whether its character is dead.
    bool IsDead() const;
    /// A blow of a buff, from nobody.
    void ApplyTickDamage(double damage, AttackTypes attackType);
    /// Through the model's floating texts; nothing before Setup.
    void SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const;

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

    UnitBody body;
    std::shared_ptr<DataModels::UnitModel> model;
    std::unique_ptr<UnitCombos> comboOwner;
    std::unique_ptr<UnitHitHandler> hits;
    UnitMapElement mapElement{*this};
    UnitBuffTarget buffTarget{*this};
    bool subscribed = false;
    std::unique_ptr<Scripts::Buffs::UnitBuffs> unitBuffs;
    /// What the model's stats give, read again only once one of them has changed: the unit recomputes every frame.
    std::optional<Engine::Computed<UnitParameters>> statParameters;
};

} // namespace Content::Scripts::Units
