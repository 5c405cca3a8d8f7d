#pragma once

#include "engine/character/Character.h"
#include "engine/platform/Guid.h"
#include "legacy/melee/ComboTree.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/combos/ComboSlotsModel.h"
#include "legacy/models/config/ComboItemAsset.h"
#include "legacy/models/units/UnitsModel.h"

#include <map>

namespace Content::Scripts::DataModels::Testing {

/// A unit as the combos see it: four free keys, a weapon with a tree of its own, a stance that no character drives,
/// and parameters set by the test.
class ComboUnit final : public Engine::Tracked, public IComboOwner {
public:
    explicit ComboUnit(const UnitModel* kind) : kind(kind)
    {
        weapon->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
    }

    std::vector<Melee::MeleeKey>& FreeMeleeKeys() override { return freeKeys; }
    std::vector<std::shared_ptr<ComboModel>>& Combos() override { return combos; }
    std::shared_ptr<Melee::MeleeWeapon> MeleeWeapon() const override { return weapon; }
    Melee::MeleeStance* MeleeStance() override { return &stance; }
    const UnitModel* Model() const override { return kind; }
    double GetParameterValueByKey(Stats::StatParameters parameter) const override
    {
        const auto found = parameters.find(parameter);
        return found == parameters.end() ? 0 : found->second;
    }
    bool IsFreeManaCost() const override { return freeManaCost; }
    double Mana() const override { return mana; }
    void SetMana(double value) override { mana = value; }
    double Health() const override { return health; }
    bool IsDead() const override { return dead; }
    bool IsAttacking() const override { return attacking; }
    void ClearLastUsedCombo() override { ++lastUsedComboClears; }

    Melee::ComboTree& Tree() const { return *weapon->Combo(); }
    /// Ends the unit's life as a destroyed one's ends.
    void Destroy() { EndLife(); }

    const UnitModel* kind;
    std::vector<Melee::MeleeKey> freeKeys{Melee::MeleeKey::A, Melee::MeleeKey::B, Melee::MeleeKey::C,
                                          Melee::MeleeKey::D};
    std::vector<std::shared_ptr<ComboModel>> combos;
    std::shared_ptr<Melee::MeleeWeapon> weapon = std::make_shared<Melee::MeleeWeapon>();
    Melee::MeleeStance stance;
    std::map<Stats::StatParameters, double> parameters;
    bool freeManaCost = false;
    double mana = 100;
    double health = 100;
    bool dead = false;
    bool attacking = false;
    int lastUsedComboClears = 0;
};

/// The older root with the test configuration, whose skill hits the test has wired to combo items as a scene does:
/// each hit's item plays one skill named after the hit.
class CombosTest : public LegacyModelsTest {
protected:
    using Configs = std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>>;

    static std::shared_ptr<Data::Scripts::SkillHitsModelConfig> WiredSkillHits()
    {
        auto config = std::make_shared<Data::Scripts::SkillHitsModelConfig>(
            Data::Scripts::ModelConfigLoader::ReadSkillHits(Engine::Assets::Load("legacy/test/skill_hits.json")));
        for (auto& entry : config->entries) {
            auto asset = std::make_shared<Utils::ComboItemAsset>();
            Melee::SkillSettings settings;
            settings.name = entry.key;
            auto skill = std::make_shared<Melee::Skill>(std::move(settings));
            asset->comboItem.m_Skills = {skill};
            entry.comboItemAsset = asset;
        }
        return config;
    }

    Initializer& StartCombos(Configs extra = {})
    {
        extra.push_back(WiredSkillHits());
        return StartRoot(extra);
    }

    CombosModel& Combos() const { return Model<CombosModel>(); }
    const UnitModel* Kind(const std::string& key) const { return &Model<UnitsModel>().Get(key); }
    std::unique_ptr<ComboUnit> Player() const { return std::make_unique<ComboUnit>(Kind("player")); }
    std::unique_ptr<ComboUnit> Enemy(const std::string& key = "punks_girl") const
    {
        return std::make_unique<ComboUnit>(Kind(key));
    }
    /// A new unsaved combo of the kind.
    ComboModel& Create(const std::string& kind, const std::string& guid = {}) const
    {
        return *Combos().CreateCombo(guid.empty() ? Engine::NewGuid() : guid, kind, false);
    }
};

} // namespace Content::Scripts::DataModels::Testing
