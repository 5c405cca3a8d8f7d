#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/character/Reaction.h"
#include "engine/character/Weapon.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/AssetLookup.h"
#include "legacy/melee/ComboTree.h"
#include "legacy/melee/MeleeSequence.h"

#include <memory>
#include <string>

namespace Melee {

class Shield;

/// The module's reaction asset: the framework's reaction as it stands, known by its asset's name.
class MeleeReaction final : public Engine::Reaction {
public:
    /// The asset's name, as the scripts that play it are titled.
    std::string name;
};

/// A shared combo tree.
class Combos {
public:
    /// An asset of an empty tree, or of the tree given.
    Combos() : m_Combos(std::make_shared<ComboTree>()) {}
    explicit Combos(std::shared_ptr<ComboTree> tree) : m_Combos(std::move(tree)) {}

    /// The tree; may be null.
    const std::shared_ptr<ComboTree>& Get() const { return m_Combos; }
    /// A new asset with an empty tree: no item of this one is copied.
    std::shared_ptr<Combos> CreateClone() const
    {
        return std::make_shared<Combos>(m_Combos ? m_Combos->CreateEmpty() : std::make_shared<ComboTree>());
    }

    /// The tree that the asset shares.
    std::shared_ptr<ComboTree> m_Combos;
};

/// Where a weapon's combo tree comes from: a shared asset, or a tree of its own.
class ComboSelector {
public:
    /// A shared asset's tree, or the weapon's own.
    enum class CombosFrom { Asset = 0, Embedded = 1 };

    /// The tree; none in Asset mode without an asset.
    std::shared_ptr<ComboTree> Get() const;
    /// A selector of a new asset with an empty tree: no tree of this one is copied.
    ComboSelector CreateClone() const;

    /// Which tree Get gives, and the two it chooses between.
    CombosFrom m_CombosFrom = CombosFrom::Asset;
    std::shared_ptr<Melee::Combos> m_CombosAsset;
    std::shared_ptr<ComboTree> m_CombosEmbed = std::make_shared<ComboTree>();
};

/// A weapon that fights in melee: its combo tree, the state it holds while equipped, and perhaps a shield.
class MeleeWeapon : public Engine::Weapon {
public:
    /// Seconds over which the equipped state blends in and out.
    static constexpr float TRANSITION = 0.25f;

    /// A weapon of no shield and an empty tree of its own.
    MeleeWeapon();

    /// Reads {"name", "description", "color", "hitReaction", "parriedReaction", "shield", "state", "layer", "combos"};
    /// "combos" is a combo tree of the weapon's own. What is left out keeps its default; reactions, the shield, the
    /// state clip and the combo items' skills are looked up by name.
    static std::shared_ptr<MeleeWeapon> Read(const Engine::AssetNode& node, const AssetLookup& lookup);

    /// The tree that input is matched against; none without one.
    std::shared_ptr<ComboTree> Combo() const { return m_Combos.Get(); }
    /// A copy with the same shield and state, whose combos are a new, empty tree.
    std::shared_ptr<Engine::Weapon> Clone() const override;
    /// The weapon's shield as the engine's guard takes it; null for none.
    std::shared_ptr<Engine::IShield> Shield() const override;
    /// Holds the weapon's state on its layer, then equips.
    Engine::Task<> RunOnEquip(Engine::Ref<Engine::Character> character, Engine::Scripting::Args args) override;
    /// Lets go of the state, then unequips.
    Engine::Task<> RunOnUnequip(Engine::Ref<Engine::Character> character, Engine::Scripting::Args args) override;
    /// A new, empty munition, and meant to be: a melee weapon fires nothing, so its munition has nothing to carry.
    MeleeMunition CreateMunition() const { return {}; }

    /// The settings read above: the shield, the state held while equipped and its layer, and the combos.
    std::shared_ptr<Melee::Shield> m_Shield;
    Engine::AnimationClipPtr m_State;
    Engine::Scripting::PropertyGetInteger m_Layer;
    ComboSelector m_Combos;
};

} // namespace Melee
