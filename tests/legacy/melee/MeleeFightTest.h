/*
 * Builds the fight that the melee tests share and turns what happens in it into text. The
 * constructor arms two characters, gives their equip tasks time, aims them at each other and only
 * then subscribes to the stances, so that arming leaves no lines in events. A test gives an input,
 * steps the world until a phase is reached and compares TakeEvents with the lines it expects, in
 * order. Skills and reactions are built with fixed lengths, so a test can reckon when a phase
 * begins.
 */
#pragma once

#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/character/Reaction.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/SkillChange.h"
#include "legacy/melee/Striker.h"
#include "legacy/melee/scripting/MeleeValues.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// Two framework characters a step apart: the player with a sword of three combos (tap A, tap A, charge C) and a
/// fist striker, and a sparring partner with a shield, facing the player, who records every stance event of both.
class MeleeFightTest : public CharacterTest {
protected:
    MeleeFightTest()
    {
        Melee::Scripting::RegisterMeleeValues();
        attacker.SetPlayer(true);
        // Half a turn about the vertical axis points the partner, who stands at z = 1.2, back at
        // the attacker; blocking depends on this facing.
        defender.Object().SetRotation(Engine::Euler(0, 180, 0));
        Melee::Striker& fist = attacker.Object().FindChild("Hand")->Add<Melee::Striker>();
        // The sphere is offset 0.8 along z, the axis on which the partner stands 1.2 away.
        std::static_pointer_cast<Melee::StrikerSphere>(fist.m_Shape)->m_Position = {0, 0, 0.8f};
        fist.m_Limb = "right hand";

        sword->name = "Sword";
        sword->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
        sword->parriedReaction = Flinch(0.4f);
        int chain = -1;
        // chain receives the id of the new chain's first item, and Record prints that id as
        // "root".
        sword->Combo()->ReplaceOrAdd({Item(Melee::MeleeKey::A, jab), Item(Melee::MeleeKey::A, cross),
                                      Item(Melee::MeleeKey::C, heavy, Melee::MeleeMode::Charge)},
                                     -1, chain);
        root = chain;
        guard->m_Shield = shield;
        guard->name = "Buckler";
        MeleeTesting::ChangeSkill(
            *heavy, [](Melee::SkillSettings& skill) { skill.m_PoiseDamage = Engine::Scripting::Constant(3.0); });
        defender.Combat().defaultReaction = Flinch(0.5f);

        Engine::StartTask(scope, attacker.Combat().Equip(sword));
        Engine::StartTask(scope, defender.Combat().Equip(guard));
        // Equip is a task that may need updates, so two steps pass before the targets are set and
        // recording begins.
        Step(2);
        attacker.Combat().Targets().SetPrimary(&defender.Object());
        defender.Combat().Targets().SetPrimary(&attacker.Object());
        Record(attackerStance, "attacker");
        Record(defenderStance, "defender");
    }

    /// A skill of a 0.6 s clip: 0.18 s of anticipation, 0.18 s of strike and a recovery that may be cancelled from
    /// 0.42 s on and ends at 0.5 s, when the skill fades out; no hit pause.
    static std::shared_ptr<Melee::Skill> MakeSkill(std::string name)
    {
        Melee::SkillSettings skill;
        skill.name = std::move(name);
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->length = 0.6f;
        skill.m_Animation = clip;
        skill.m_Effects.m_HitPause = false;
        // Taken from the 0.6 s clip, these 0.1 s put the end of the skill at 0.5 s.
        skill.m_TransitionOut = 0.1f;
        return std::make_shared<Melee::Skill>(std::move(skill));
    }
    static std::shared_ptr<Melee::ComboItem> Item(Melee::MeleeKey key, std::shared_ptr<Melee::Skill> skill,
                                                  Melee::MeleeMode mode = Melee::MeleeMode::Tap)
    {
        auto item = std::make_shared<Melee::ComboItem>();
        item->m_Key = key;
        item->m_Mode = mode;
        // The charge tests depend on this half second: a charge held for 0.6 s strikes when
        // released, one held for 0.2 s does not.
        item->m_Timeout = Engine::Scripting::Constant(0.5);
        item->m_Skills = {std::move(skill)};
        return item;
    }
    static std::shared_ptr<Engine::Reaction> Flinch(float length)
    {
        auto reaction = std::make_shared<Engine::Reaction>();
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->length = length;
        reaction->clip = clip;
        reaction->transitionOut = 0.1f;
        return reaction;
    }

    void Record(Melee::MeleeStance& stance, std::string who)
    {
        // An id of -1 is no root, so a skill outside the combos is printed as "use-hit -1". The
        // handler keeps its own copy of who, because it runs long after Record has returned.
        stance.EventOnUseHit.Subscribe(scope, [this, who](int id, int index) {
            events.push_back(fmt::format("{} use-hit {}{}", who, id == root ? "root " : "", index));
        });
        stance.EventOnPlayHit.Subscribe(scope, [this, who](int id, int index) {
            events.push_back(fmt::format("{} play-hit {}{}", who, id == root ? "root " : "", index));
        });
        stance.EventOnBeforeHit.Subscribe(scope, [this, who](Engine::Character*, const std::string& limb, int) {
            events.push_back(fmt::format("{} before-hit {}", who, limb));
        });
        stance.EventOnHit.Subscribe(scope, [this, who](const Melee::MeleeStance::HitEventData& hit) {
            // HitNumber runs on across the skills of one combo: jab, cross and heavy give 1, 2 and
            // 3.
            events.push_back(fmt::format("{} hit {}", who, hit.HitNumber));
        });
        stance.EventOnAfterHit.Subscribe(
            scope, [this, who](Engine::Character*) { events.push_back(fmt::format("{} after-hit", who)); });
    }

    /// Steps until the attacker's stance is in the phase; false after a second.
    [[nodiscard]] bool RunToPhase(Melee::MeleeStance& stance, Melee::MeleePhase phase)
    {
        return RunUntil([&] { return stance.CurrentPhase() == phase; }, 1);
    }
    /// The events since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // Members are initialised in this order and before the constructor's body: the characters must
    // come before the stance references, which are requested from them.
    Engine::Character& attacker = MakeCharacter({0, 0, 0}, "Attacker");
    Engine::Character& defender = MakeCharacter({0, 0, 1.2f}, "Defender");
    Melee::MeleeStance& attackerStance = attacker.Combat().RequestStance<Melee::MeleeStance>();
    Melee::MeleeStance& defenderStance = defender.Combat().RequestStance<Melee::MeleeStance>();
    std::shared_ptr<Melee::Skill> jab = MakeSkill("Jab");
    std::shared_ptr<Melee::Skill> cross = MakeSkill("Cross");
    std::shared_ptr<Melee::Skill> heavy = MakeSkill("Heavy");
    std::shared_ptr<Melee::MeleeWeapon> sword = std::make_shared<Melee::MeleeWeapon>();
    std::shared_ptr<Melee::MeleeWeapon> guard = std::make_shared<Melee::MeleeWeapon>();
    std::shared_ptr<Melee::Shield> shield = std::make_shared<Melee::Shield>();
    int root = -1;
    std::vector<std::string> events;
};

} // namespace Testing
