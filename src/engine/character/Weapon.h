#pragma once

#include "engine/character/UniqueId.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scripting/Args.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace Engine {

class Character;
class IShield;
class Reaction;
class SceneObject;

/// A weapon as configuration, shared by every character that equips it; subclasses add their own kind of fighting.
/// While it is equipped its prop is an object of the character's own (see CharacterCombat::Equip).
class Weapon {
public:
    Weapon() = default;
    Weapon(const Weapon&) = default;
    Weapon& operator=(const Weapon&) = default;
    virtual ~Weapon() = default;

    /// What content calls it, and what it shows of itself.
    UniqueId id;
    std::string name;
    std::string description;
    Sprite icon;
    Color color = Colors::White;
    /// What a character struck while holding it plays, and what it plays itself when its strike is parried.
    std::shared_ptr<Reaction> hitReaction;
    std::shared_ptr<Reaction> parriedReaction;
    /// Built for the character on equipping unless a model is given, under the descendant named by propBone (or
    /// the character's own object).
    Template prop;
    std::string propBone;

    /// A copy that the caller may change without touching this one.
    virtual std::shared_ptr<Weapon> Clone() const { return std::make_shared<Weapon>(*this); }
    /// The shield that guards while it is equipped, if any.
    virtual std::shared_ptr<IShield> Shield() const { return nullptr; }
    /// The weapon's part of equipping and unequipping, after its prop is placed and before it is removed, with the
    /// argument pair of whoever asked. It ends in a later frame.
    virtual Task<> RunOnEquip(Ref<Character> character, Scripting::Args args);
    virtual Task<> RunOnUnequip(Ref<Character> character, Scripting::Args args);
};

} // namespace Engine
