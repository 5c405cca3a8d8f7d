/*
 * Builds a small world from the test configuration in which melee states can be run frame by
 * frame. The constructor loads the configuration folder, puts four altered copies (units, skill
 * hits, combos, effects) ahead of the loaded assets and hands the list to an initializer that is
 * activated once it is filled. The copies work together by key: a combo names skill hits, and the
 * hits added here play one shared swing. Tests then set units up, equip combos, make units face
 * each other and read the logged inputs with their times.
 */
#pragma once

#include "engine/character/CharacterCombat.h"
#include "engine/scene/Template.h"
#include "legacy/melee/ComboItem.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/config/ComboItemAsset.h"
#include "legacy/units/UnitStatesTest.h"
#include "legacy/units/states/IdleState.h"

#include <string>
#include <vector>

namespace Content::Scripts::DataModels::Testing {

/// Units that fight: every kind of the test configuration, and "loner", a fighter outside any crowd, carries a fist
/// weapon, whose prop holds one striker; "brawler", another loner, fights with a weapon without a prop. The skill hits
/// "tap", "charge", "sweep" (no target) and "tap_stopping" (its skill stops when the target dies) play 0.32 s swings.
/// The combos "three_taps", "charged", "sweep_then_tap" and "stopping_taps" may hit every group.
class CombatStatesTest : public UnitStatesTest {
protected:
    CombatStatesTest()
    {
        EndRoot();
        Utils::Ticker::CreateTicker();
        auto configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
        // The four copies are built before the insertion starts, so each builder searches the
        // loaded assets alone. SkillHits also reads the swing member, which is ready by now
        // because default member initialisers run before the constructor body.
        configs.insert(configs.begin(), {ArmedUnits(configs), SkillHits(configs), Combos(configs), Effects(configs)});
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        object.Add<Initializer>().configs = std::move(configs);
        object.SetActive(true);
        rootObject = &object;
    }

    /// A unit of the kind, set up, standing idle.
    PlainUnit& SetUpIdle(const std::string& key, Engine::Vec3 position, std::string name)
    {
        PlainUnit& unit = SetUpUnit(key, position, std::move(name));
        unit.ForceChangeState(States::UnitStates::Idle(), std::make_shared<States::StateVariants::IdleStateData>());
        return unit;
    }
    /// A fresh unsaved combo of the kind, equipped on the unit.
    std::shared_ptr<ComboModel> Equip(Units::Unit& unit, const std::string& comboKey)
    {
        auto combo = Model<CombosModel>().CreateCombo("combo-" + std::to_string(++combos), comboKey, false);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a
        // refused equip fails the test, yet the combo is still returned.
        EXPECT_TRUE(combo->Ownership().TryEquip(unit.ComboOwner()));
        return combo;
    }
    /// Each unit makes the other its target.
    static void Face(Units::Unit& first, Units::Unit& second)
    {
        first.Character().Combat().Targets().SetPrimary(&second.Object());
        second.Character().Combat().Targets().SetPrimary(&first.Object());
    }
    /// Notes the game time of every key input that the unit's stance takes.
    void RecordInputs(Units::Unit& unit)
    {
        unit.MeleeStance()->Input().EventInputExecute.Subscribe(
            scope, [this](Melee::MeleeKey) { inputs.push_back("tap " + Now()); });
        unit.MeleeStance()->Input().EventInputCharge.Subscribe(
            scope, [this](Melee::MeleeKey) { inputs.push_back("charge " + Now()); });
    }
    // Hundredths of a second as text. Adding 0.5 before the cast rounds to the nearest instead of
    // cutting off: 1.249 s becomes 125.4 and thus "125", where plain truncation would give "124".
    static std::string Now() { return std::to_string(static_cast<int>(Engine::Time::Now() * 100 + 0.5f)); }

    static std::shared_ptr<Melee::Skill> Swing()
    {
        Melee::SkillSettings skill;
        auto clip = std::make_shared<Engine::AnimationClip>();
        // At normal speed the clip outlasts the 0.25 s between taps that the attack tests expect,
        // so the next input comes while a swing still plays.
        clip->length = 0.32f;
        skill.m_Animation = clip;
        skill.m_Effects.m_HitPause = false;
        skill.m_TransitionOut = 0.1f;
        return std::make_shared<Melee::Skill>(std::move(skill));
    }

    // One skill object serves every hit added in SkillHits, so a test that alters it through this
    // member alters all those hits at once.
    std::shared_ptr<Melee::Skill> swing = Swing();
    std::vector<std::string> inputs;

private:
    using Configs = std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>>;

    /// A copy of the test configuration of the kind, to add to.
    template <class T>
    static std::shared_ptr<T> CopyOf(const Configs& configs)
    {
        // Edits go to the copy and leave the loaded asset as it was. The kind T must be present in
        // the list, since the result of Find is dereferenced at once.
        return std::make_shared<T>(*Data::Scripts::ModelConfigLoader::Find<T>(configs));
    }

    static std::shared_ptr<const Data::Scripts::ConfigAsset> ArmedUnits(const Configs& configs)
    {
        auto units = CopyOf<Data::Scripts::UnitsModelConfig>(configs);
        auto fist = std::make_shared<Melee::MeleeWeapon>();
        fist->name = "Fist";
        fist->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
        fist->prop = Engine::Template("Fist Prop", [](Engine::SceneObject& root) { root.Add<Melee::Striker>(); });
        for (auto& entry : units->entries)
            entry.weapon = fist;
        // Copied after the loop, so it already carries the fist weapon. at(1) needs at least two
        // loaded entries and throws otherwise. The push below stores a copy, which leaves loner
        // free to be moved into brawler.
        auto loner = units->entries.at(1);
        loner.key = "loner";
        loner.isCrowdMember = false;
        units->entries.push_back(loner);
        auto brawler = std::move(loner);
        brawler.key = "brawler";
        // The entries above share one weapon object, so the brawler needs a copy: clearing the
        // prop on the shared one would take it from the other units too.
        brawler.weapon = std::make_shared<Melee::MeleeWeapon>(*fist);
        brawler.weapon->prop = {};
        units->entries.push_back(std::move(brawler));
        return units;
    }
    /// Every effect shows an empty object for 10 s.
    static std::shared_ptr<const Data::Scripts::ConfigAsset> Effects(const Configs& configs)
    {
        auto effects = CopyOf<Data::Scripts::TimedEffectsModelConfig>(configs);
        for (auto& entry : effects->entries) {
            entry.fx = Engine::Template("Effect " + entry.key, [](Engine::SceneObject&) {});
            entry.lifeTime = 10;
        }
        return effects;
    }
    std::shared_ptr<const Data::Scripts::ConfigAsset> SkillHits(const Configs& configs) const
    {
        auto hits = CopyOf<Data::Scripts::SkillHitsModelConfig>(configs);
        const auto add = [&](std::string key, Melee::MeleeMode mode, float release, bool nonTarget, bool stops) {
            Data::Scripts::SkillHitEntry entry;
            entry.key = std::move(key);
            entry.meleeMode = mode;
            entry.autoReleaseTimeout = release;
            entry.nonTarget = nonTarget;
            entry.stopPlaybackWhenTargetDie = stops;
            entry.attackType = Units::Parameters::AttackTypes::Melee;
            entry.limbs = {"Arms"};
            auto asset = std::make_shared<Utils::ComboItemAsset>();
            asset->comboItem.m_Mode = mode;
            asset->comboItem.m_Skills = {swing};
            entry.comboItemAsset = asset;
            hits->entries.push_back(std::move(entry));
        };
        add("tap", Melee::MeleeMode::Tap, 0.4f, false, false);
        // An attack adds these 1.2 s to the gap before the input that follows a charge, whereas
        // taps follow each other 0.25 s apart despite their 0.4 s.
        add("charge", Melee::MeleeMode::Charge, 1.2f, false, false);
        add("sweep", Melee::MeleeMode::Tap, 0.4f, true, false);
        add("tap_stopping", Melee::MeleeMode::Tap, 0.4f, false, true);
        return hits;
    }
    static std::shared_ptr<const Data::Scripts::ConfigAsset> Combos(const Configs& configs)
    {
        auto combos = CopyOf<Data::Scripts::CombosModelConfig>(configs);
        const auto add = [&](std::string key, std::vector<std::string> hits) {
            Data::Scripts::ComboEntry entry;
            entry.key = std::move(key);
            entry.skillHitKeys = std::move(hits);
            entry.availableForPlayer = true;
            entry.targetGroupFlags = static_cast<UnitGroupFlags>(7);
            combos->entries.push_back(std::move(entry));
        };
        // Hits are listed in the order of play, and the names used here are the keys added in
        // SkillHits.
        add("three_taps", {"tap", "tap", "tap"});
        add("charged", {"charge"});
        add("sweep_then_tap", {"sweep", "tap"});
        add("stopping_taps", {"tap_stopping", "tap"});
        return combos;
    }

    // Raised before use in Equip, so the first combo of a test is "combo-1", and two combos of one
    // kind still differ in id.
    int combos = 0;
};

} // namespace Content::Scripts::DataModels::Testing
