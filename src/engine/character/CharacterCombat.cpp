/*
 * Keeps a character's stances and weapons, and picks its reaction when struck. Equip and Unequip
 * change the equipped and pending lists within the call, then leave the rest to static coroutines
 * that carry a Ref to the character, since it may be destroyed before the weapon's own part ends.
 * Taking a record out of pending abandons the equip it stands for.
 */
#include "engine/character/CharacterCombat.h"

#include "engine/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Engine {

// One equip under way, known by its address: after equip, unequip and equip of the same weapon,
// pending holds only the second record, so the first run can tell that it was dropped.
struct CharacterCombat::Equipping {
    std::shared_ptr<Weapon> weapon;
    CompletionSource<> done;
};

namespace {

Task<> Done()
{
    co_return;
}

} // namespace

CharacterCombat::CharacterCombat(Character& owner)
    : owner(owner), targets(owner), invincibility(owner), dash(owner), guard(owner)
{
}

CharacterCombat::~CharacterCombat() = default;

Stance* CharacterCombat::FindStance(std::int32_t id) const
{
    const auto found = std::ranges::find_if(stances, [id](const auto& stance) { return stance->Id() == id; });
    return found != stances.end() ? found->get() : nullptr;
}

Stance& CharacterCombat::AddStance(std::unique_ptr<Stance> stance)
{
    // The stance lives on the heap, so this reference stays good when the vector grows.
    return *stances.emplace_back(std::move(stance));
}

void CharacterCombat::EnableStance(Stance& stance)
{
    if (!stance.IsEnabled())
        stance.Enable(owner);
}

Task<> CharacterCombat::Equip(std::shared_ptr<Weapon> weapon, SceneObject* model, Scripting::Args args)
{
    if (!weapon)
        return Done();
    // Looked up before IsEquipped: a weapon is listed as equipped from the start of its equip, so
    // the other order would tell a second caller too soon that it is ready.
    const auto underWay = std::ranges::find(pending, weapon, &Equipping::weapon);
    if (underWay != pending.end())
        return (*underWay)->done.Result();
    if (IsEquipped(*weapon))
        return Done();

    equipped.push_back(Hold(weapon, model));
    auto equipping = std::make_shared<Equipping>(Equipping{weapon, {}});
    pending.push_back(equipping);
    return RunEquip(&owner, std::move(weapon), OwnPair(std::move(args)), std::move(equipping));
}

Scripting::Args CharacterCombat::OwnPair(Scripting::Args args)
{
    return args.Self() ? std::move(args) : Scripting::Args(&owner.Object(), targets.Primary());
}

Task<> CharacterCombat::RunEquip(Ref<Character> owner, std::shared_ptr<Weapon> weapon, Scripting::Args args,
                                 std::shared_ptr<Equipping> equipping)
{
    // However it ends, those waiting for this equip are let go.
    const ScopeExit settle([owner, equipping] {
        // Removed before the waiters are let go, so that one that equips the weapon again does not
        // join this finished run.
        if (owner)
            std::erase(owner->Combat().pending, equipping);
        equipping->done.Complete();
    });
    co_await weapon->RunOnEquip(owner, std::move(args));
    // An unequip meanwhile abandons this equip, even when a newer equip has put the weapon back.
    if (owner && std::ranges::find(owner->Combat().pending, equipping) != owner->Combat().pending.end())
        owner->Combat().EventEquip.Raise(weapon);
}

Task<> CharacterCombat::Unequip(std::shared_ptr<Weapon> weapon, Scripting::Args args)
{
    const auto held = std::ranges::find_if(equipped, [&](const EquippedWeapon& each) { return each.weapon == weapon; });
    if (held == equipped.end())
        return Done();
    EquippedWeapon removed = *held;
    equipped.erase(held);
    // An equip still under way is abandoned, so that a new one starts afresh.
    std::erase_if(pending, [&](const auto& equipping) { return equipping->weapon == weapon; });
    return RunUnequip(&owner, std::move(removed), OwnPair(std::move(args)));
}

Task<> CharacterCombat::RunUnequip(Ref<Character> owner, EquippedWeapon removed, Scripting::Args args)
{
    // The prop stays in place during the weapon's own part. If a newer equip has built another
    // prop meanwhile, the two objects differ and the old one still goes.
    co_await removed.weapon->RunOnUnequip(owner, std::move(args));
    // A given model that a newer equip holds again stays where it is.
    if (!owner || owner->Combat().Prop(*removed.weapon) != removed.prop.Get())
        LetGo(removed);
    if (owner)
        owner->Combat().EventUnequip.Raise(removed.weapon);
}

EquippedWeapon CharacterCombat::Hold(std::shared_ptr<Weapon> weapon, SceneObject* model) const
{
    SceneObject& root = owner.Object();
    // Without a bone name, or when no descendant bears it, the prop hangs on the character's own
    // object.
    SceneObject* bone = weapon->propBone.empty() ? nullptr : root.FindDescendant(weapon->propBone);
    SceneObject& holder = bone ? *bone : root;
    EquippedWeapon held{weapon, nullptr, false};
    if (model) {
        model->SetParent(&holder, Keep::WorldPose);
        held.prop = model;
    } else if (weapon->prop) {
        held.prop = &weapon->prop.Instantiate(&holder);
        held.builtProp = true;
    }
    return held;
}

void CharacterCombat::LetGo(const EquippedWeapon& removed)
{
    if (!removed.prop)
        return;
    if (removed.builtProp)
        removed.prop->Destroy();
    else
        removed.prop->SetParent(nullptr, Keep::WorldPose);
}

bool CharacterCombat::IsEquipped(const Weapon& weapon) const
{
    return std::ranges::any_of(equipped, [&](const EquippedWeapon& each) { return each.weapon.get() == &weapon; });
}

SceneObject* CharacterCombat::Prop(const Weapon& weapon) const
{
    const auto held =
        std::ranges::find_if(equipped, [&](const EquippedWeapon& each) { return each.weapon.get() == &weapon; });
    // Null also for an equipped weapon without a prop; IsEquipped tells the two cases apart.
    return held != equipped.end() ? held->prop.Get() : nullptr;
}

ReactionOutput CharacterCombat::PlayHitReaction(const ReactionInput& input, const Scripting::Args& args,
                                                const std::shared_ptr<Reaction>& reaction)
{
    // Null entries are skipped below. The copies keep each reaction alive even if running one
    // changes the equipped list.
    std::vector<std::shared_ptr<Reaction>> choices{reaction};
    for (const EquippedWeapon& held : equipped)
        choices.push_back(held.weapon->hitReaction);
    choices.push_back(defaultReaction);
    for (const std::shared_ptr<Reaction>& choice : choices)
        if (choice && choice->CanRun(owner, args, input))
            return choice->Run(owner, args, input);
    return {};
}

void CharacterCombat::Update(float dt)
{
    guard.Update(dt);
    // Goes by index and reads the size anew each pass, because a stance's update may request
    // another stance and grow the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < stances.size(); ++i)
        if (stances[i]->IsEnabled())
            stances[i]->Update();
}

} // namespace Engine
