#pragma once

#include "engine/character/CharacterTestBase.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/Unit.h"

#include <functional>
#include <string>

namespace Content::Scripts::DataModels::Testing {

/// The older root with the test configuration, over a 40 m yard with a navigation mesh, where units of the
/// configuration's kinds stand.
class LegacyUnitTest : public LegacyModelsTest {
protected:
    LegacyUnitTest()
    {
        ::Testing::MakeYard();
        StartRoot();
    }

    /// An inactive object with a character and a unit of kind T, which the caller fills and activates.
    template <class T>
    static T& MakeInactiveUnit(Engine::Vec3 position, std::string name)
    {
        Engine::Character& character = ::Testing::MakeInactiveCharacter(position, std::move(name));
        T& unit = character.Object().Add<T>();
        unit.Wire({.character = &character});
        return unit;
    }
    template <class T>
    static T& MakeUnit(Engine::Vec3 position, std::string name)
    {
        T& unit = MakeInactiveUnit<T>(position, std::move(name));
        unit.Object().SetActive(true);
        return unit;
    }

    /// Starts the root again, with the test configuration's unit kinds changed by the edit.
    void RestartRootWithUnits(const std::function<void(Data::Scripts::UnitEntry&)>& edit)
    {
        EndRoot();
        Utils::Ticker::CreateTicker();
        auto& object = Engine::SceneObject::CreateInactive("Legacy Root");
        auto& root = object.Add<Initializer>();
        root.configs = Data::Scripts::ModelConfigLoader::LoadFolder("legacy/test");
        for (auto& config : root.configs)
            if (const auto units = std::dynamic_pointer_cast<const Data::Scripts::UnitsModelConfig>(config)) {
                auto edited = std::make_shared<Data::Scripts::UnitsModelConfig>(*units);
                for (Data::Scripts::UnitEntry& entry : edited->entries)
                    edit(entry);
                config = edited;
            }
        object.SetActive(true);
        rootObject = &object;
    }

    std::shared_ptr<UnitModel> UnitModelOf(const std::string& key) const { return Model<UnitsModel>().TryGet(key); }
    /// Gives the unit kind a base value of the stat.
    void Seed(const std::string& key, Stats::StatParameters stat, double value) const
    {
        UnitModel& unitModel = *UnitModelOf(key);
        unitModel.Stats().RegisterBaseValue(unitModel.Lifetime(), stat, value, Stats::StatInfos::Initial());
    }
};

} // namespace Content::Scripts::DataModels::Testing
