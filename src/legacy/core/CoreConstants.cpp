/*
 * Builds the two tables that describe the main stats: a text with a {0} placeholder, and the
 * function that turns a stat's value into the amount for it. Both are keyed by the same four stats
 * in the same order, so a stat added to one needs its partner in the other.
 */
#include "legacy/core/CoreConstants.h"

#include "legacy/models/stats/StatParameters.h"

namespace Content::Scripts::Utils::CoreConstants::Stats {

using Scripts::Stats::StatParameters;

// Strength 7 gives 5 * 7 = 35, which the text shows as "Strength (+35 Damage)".
Vardello::OrderedDictionary<StatParameters, std::string> Descriptions()
{
    Vardello::OrderedDictionary<StatParameters, std::string> descriptions;
    descriptions.insert(StatParameters::Strength, "Strength (+{0} Damage)");
    descriptions.insert(StatParameters::Agility, "Agility (+{0}% Evasion)");
    descriptions.insert(StatParameters::Intelligence, "Intelligence (-{0}% Combo Cooldown Time)");
    descriptions.insert(StatParameters::Stamina, "Stamina (+{0} Max Health)");
    return descriptions;
}

Vardello::OrderedDictionary<StatParameters, std::function<double(double)>> InfluenceFormula()
{
    // Made once, and shared by every dictionary.
    static const std::function<double(double)> strength = [](double x) { return 5 * x; };
    static const std::function<double(double)> agility = [](double x) { return x + x; };
    // Serves both Intelligence and Stamina: a value of 3 means 30% less cooldown for one and 30
    // more health for the other, so changing it alters both.
    static const std::function<double(double)> tenfold = [](double x) { return 10 * x; };
    Vardello::OrderedDictionary<StatParameters, std::function<double(double)>> formulas;
    formulas.insert(StatParameters::Strength, strength);
    formulas.insert(StatParameters::Agility, agility);
    formulas.insert(StatParameters::Intelligence, tenfold);
    formulas.insert(StatParameters::Stamina, tenfold);
    return formulas;
}

} // namespace Content::Scripts::Utils::CoreConstants::Stats
