/*
 * Reads each resist from the unit model's stat container as a percent stat and casts it to float,
 * storing nothing here.
 */
#include "legacy/models/units/UnitAttackResist.h"

#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::Units {

float UnitAttackResist::Melee() const
{
    return static_cast<float>(model.Stats().AsPercent(Stats::StatParameters::MeleeResistPercent));
}

float UnitAttackResist::Control() const
{
    return static_cast<float>(model.Stats().AsPercent(Stats::StatParameters::ControlResistPercent));
}

} // namespace Content::Scripts::Units
