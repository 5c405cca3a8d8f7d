#pragma once

#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStates.h"

#include <string>

namespace Content::Scripts::DataModels::Testing {

/// Units of the test configuration's kinds, set up and ready to be put into states.
class UnitStatesTest : public LegacyUnitTest {
protected:
    /// A unit of no subclass: its model's type alone decides its branches.
    class PlainUnit final : public Units::Unit {};

    PlainUnit& SetUpUnit(const std::string& key, Engine::Vec3 position, std::string name)
    {
        PlainUnit& unit = MakeUnit<PlainUnit>(position, std::move(name));
        unit.Setup(UnitModelOf(key), nullptr);
        return unit;
    }
};

} // namespace Content::Scripts::DataModels::Testing
