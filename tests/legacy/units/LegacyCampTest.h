#pragma once

#include "engine/character/CharacterMotion.h"
#include "engine/character/CharacterTestBase.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"

#include <string>
#include <vector>

namespace Content::Scripts::DataModels::Testing {

/// The older root over the 40 m yard, with enemy templates for the test configuration's kinds, the spawn system, the
/// player far from everything, and camps placed by the test. Build runs again after a restart.
class LegacyCampTest : public LegacyModelsTest {
protected:
    /// Armed, every unit of the configuration fights with a fist whose prop strikes.
    explicit LegacyCampTest(bool armed = false, Engine::Vec3 playerSpot = {-15, 0, -15}) : armed(armed)
    {
        Build(playerSpot);
    }

    /// The yard, the root whose enemy kinds have templates (and the combos of the map), the spawn system and the
    /// player at the spot.
    void Build(Engine::Vec3 playerSpot = {-15, 0, -15})
    {
        ::Testing::MakeYard();
        Utils::Ticker::CreateTicker();
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<Initializer>();
        root.configs = ConfigsWithTemplates(armed);
        object.SetActive(true);
        rootObject = &object;
        Engine::SceneObject::Create("Spawn System").Add<Systems::UnitsSpawnSystem>();
        // The player walks where he is placed, so his saved spot is where he starts.
        Model<UnitsModel>().SetPlayerPosition(playerSpot);
        Engine::Character& character = ::Testing::MakeInactiveCharacter(playerSpot, "Player");
        character.SetPlayer(true);
        auto& unit = character.Object().Add<Units::Player>();
        unit.Wire({.character = &character});
        character.Object().SetActive(true);
        player = &unit;
    }

    /// A camp of the kinds and counts at the spot, created now and started with the next frame.
    Spawners::Spawner& MakeCamp(std::vector<std::pair<std::string, int>> units, Engine::Vec3 spot = {},
                                Spawners::SpawnerResetTypes resetType = Spawners::SpawnerResetTypes::AllDead,
                                std::string guid = "camp")
    {
        auto& object = Engine::SceneObject::CreateInactive("Camp " + guid);
        object.SetPosition(spot);
        auto& camp = object.Add<Spawners::Spawner>();
        camp.guid = std::move(guid);
        camp.spawnerResetType = resetType;
        for (const auto& [key, count] : units)
            camp.unitsToSpawn[key] = count;
        camp.fightRadius = 6;
        camp.spawnRadius = 4;
        camp.refreshRate = 60;
        camp.units = &object.AddChild("Units");
        object.SetActive(true);
        return camp;
    }

    /// Forces the unit into the state with fresh data.
    template <class TState>
    static void Force(Units::Unit& unit, TState& state)
    {
        unit.ForceChangeState(state, std::make_shared<typename TState::Data>());
    }

    /// The camp's living enemies.
    static std::vector<Units::Enemy*> Enemies(const Spawners::Spawner& camp)
    {
        std::vector<Units::Enemy*> enemies;
        for (const auto& enemy : camp.AliveEnemies())
            if (enemy)
                enemies.push_back(enemy);
        return enemies;
    }

    /// What each enemy kind fights with in these tests.
    static constexpr const char* EnemyCombo = "combo_armL";

    Engine::Ref<Units::Player> player;

private:
    /// The test configuration, whose enemy kinds are built from a template of a character with an Enemy and fight
    /// with one combo.
    static std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>> ConfigsWithTemplates(bool armed)
    {
        const auto fist = armed ? Fist() : nullptr;
        auto configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
        for (auto& config : configs)
            if (const auto units = std::dynamic_pointer_cast<const Data::Scripts::UnitsModelConfig>(config)) {
                auto withTemplates = std::make_shared<Data::Scripts::UnitsModelConfig>(*units);
                for (Data::Scripts::UnitEntry& entry : withTemplates->entries) {
                    if (fist)
                        entry.weapon = fist;
                    if (entry.unitType == UnitEntry::UnitTypes::Enemy) {
                        entry.prefab = EnemyTemplate(entry.key);
                        entry.comboKeys = {EnemyCombo};
                    }
                }
                config = withTemplates;
            }
        return configs;
    }

    static std::shared_ptr<Melee::MeleeWeapon> Fist()
    {
        auto fist = std::make_shared<Melee::MeleeWeapon>();
        fist->name = "Fist";
        fist->m_Combos.m_CombosFrom = Melee::ComboSelector::CombosFrom::Embedded;
        fist->prop = Engine::Template("Fist Prop", [](Engine::SceneObject& root) { root.Add<Melee::Striker>(); });
        return fist;
    }

    bool armed;

    static Engine::Template EnemyTemplate(const std::string& key)
    {
        return Engine::Template("Enemy " + key, [](Engine::SceneObject& root) {
            root.Add<Engine::NavAgent>();
            root.Add<Engine::CapsuleCollider>();
            root.AddChild("Hand", {0.4f, 1, 0});
            auto& character = root.Add<Engine::Character>();
            root.Add<Units::Enemy>().Wire({.character = &character});
        });
    }
};

} // namespace Content::Scripts::DataModels::Testing
