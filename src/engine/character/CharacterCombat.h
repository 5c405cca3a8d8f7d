#pragma once

#include "engine/character/CombatTargets.h"
#include "engine/character/Dash.h"
#include "engine/character/Guard.h"
#include "engine/character/Invincibility.h"
#include "engine/character/Poise.h"
#include "engine/character/Reaction.h"
#include "engine/character/Stance.h"
#include "engine/character/Weapon.h"
#include "engine/core/Event.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

class Character;
class SceneObject;

/// A weapon that a character holds, with the object that shows it.
struct EquippedWeapon {
    std::shared_ptr<Weapon> weapon;
    /// Null when the weapon has no prop.
    Ref<SceneObject> prop;
    /// Whether the prop was built for the character, and goes with the weapon; a given model is only let go.
    bool builtProp = false;
};

/// A character's fighting: its stances, equipped weapons, targets, poise, invincibility, dash and guard.
class CharacterCombat {
public:
    /// The owner outlives this.
    explicit CharacterCombat(Character& owner);
    ~CharacterCombat();

    /// Raised once a weapon has finished equipping, and once it has finished unequipping.
    Event<std::shared_ptr<Weapon>> EventEquip;
    Event<std::shared_ptr<Weapon>> EventUnequip;

    /// The character's stance of kind T, made and enabled now when it has none; enabled again if it was disabled.
    template <class T>
    T& RequestStance()
    {
        static_assert(std::is_base_of_v<Stance, T>, "a stance kind derives from Stance");
        Stance* stance = FindStance(T::ID);
        if (!stance)
            stance = &AddStance(std::make_unique<T>());
        T* kind = dynamic_cast<T*>(stance);
        if (!kind)
            throw std::logic_error("two stance kinds share the id of " + std::string(typeid(T).name()));
        EnableStance(*kind);
        return *kind;
    }
    /// The stance of that kind, or null.
    Stance* FindStance(std::int32_t id) const;

    /// Places the weapon's prop (the model, if given, else one built from the weapon's template), runs the weapon's
    /// own part and then raises EventEquip. Equipping an equipped weapon changes nothing, but waits for it to be ready.
    /// A pair without a self stands for (the character, its primary target).
    Task<> Equip(std::shared_ptr<Weapon> weapon, SceneObject* model = nullptr, Scripting::Args args = {});
    /// Takes the weapon out of the list at once, runs its own part, removes the prop and raises EventUnequip. An
    /// equip of it still under way is abandoned and raises nothing. Unequipping a weapon that is not equipped changes
    /// nothing.
    Task<> Unequip(std::shared_ptr<Weapon> weapon, Scripting::Args args = {});
    bool IsEquipped(const Weapon& weapon) const;
    /// In the order equipped.
    const std::vector<EquippedWeapon>& Equipped() const { return equipped; }
    /// The object that shows an equipped weapon, or null.
    SceneObject* Prop(const Weapon& weapon) const;

    /// What the character plays when struck, when neither the caller nor an equipped weapon has a reaction.
    std::shared_ptr<Reaction> defaultReaction;
    /// Plays the character's reaction to a strike, with the pair (the character, the source of the strike): the
    /// given reaction, else the hit reaction of the first equipped weapon that has one, else the default; the first
    /// of them that can run. Empty when none can.
    ReactionOutput PlayHitReaction(const ReactionInput& input, const Scripting::Args& args,
                                   const std::shared_ptr<Reaction>& reaction = nullptr);

    /// Its parts, which live as long as it does.
    CombatTargets& Targets() { return targets; }
    Poise& GetPoise() { return poise; }
    Invincibility& GetInvincibility() { return invincibility; }
    bool IsInvincible() const { return invincibility.IsInvincible(); }
    Dash& GetDash() { return dash; }
    bool IsDodging() const { return dash.IsDodging(); }
    Guard& Block() { return guard; }

    /// Called by the character once a frame.
    void Update(float dt);

private:
    struct Equipping;

    Stance& AddStance(std::unique_ptr<Stance> stance);
    void EnableStance(Stance& stance);
    EquippedWeapon Hold(std::shared_ptr<Weapon> weapon, SceneObject* model) const;
    static void LetGo(const EquippedWeapon& removed);
    /// The pair, or the character's own when it has no self.
    Scripting::Args OwnPair(Scripting::Args args);
    static Task<> RunEquip(Ref<Character> owner, std::shared_ptr<Weapon> weapon, Scripting::Args args,
                           std::shared_ptr<Equipping> equipping);
    static Task<> RunUnequip(Ref<Character> owner, EquippedWeapon removed, Scripting::Args args);

    Character& owner;
    std::vector<std::unique_ptr<Stance>> stances;
    std::vector<EquippedWeapon> equipped;
    /// Equips under way, so that a second request waits for the first.
    std::vector<std::shared_ptr<Equipping>> pending;
    CombatTargets targets;
    Poise poise;
    Invincibility invincibility;
    Dash dash;
    Guard guard;
};

} // namespace Engine
