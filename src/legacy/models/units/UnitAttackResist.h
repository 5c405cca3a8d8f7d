#pragma once

namespace Content::Scripts::DataModels {
class UnitModel;
}

namespace Content::Scripts::Units {

/// A live view of a unit kind's resists, as fractions; every read asks the kind's stats afresh.
class UnitAttackResist {
public:
    /// Keeps the kind, which outlives the view it owns, and only reads it.
    explicit UnitAttackResist(DataModels::UnitModel& model) : model(model) {}

    /// The kind's melee resist percent stat, as a fraction.
    float Melee() const;
    /// The kind's control resist percent stat, as a fraction.
    float Control() const;

private:
    DataModels::UnitModel& model;
};

} // namespace Content::Scripts::Units
