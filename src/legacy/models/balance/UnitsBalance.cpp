/*
 * Supplies a unit's base stats in two lists picked by key: health with mana, and the specific
 * stats for movement, fighting and resistance. Both lookups keep their rows in function-local
 * statics, built on the first call, and hand SelectRow a fallback row for keys that the table
 * doesn't list. The caller gets a copy of the row's list. A new kind of unit needs a row in the
 * first table to have its own health, but one in the second only if it departs from the fallback
 * there.
 */
#include "legacy/models/balance/Balance.h"

namespace Content::Scripts::Balance {

namespace {

using P = StatParameters;

/// The seeds of one row, made once and shared by every call.
struct SeedRow {
    // The stat type is given per seed because the specific rows mix Base with PercentAdd; the
    // seeds keep the order they are passed in.
    explicit SeedRow(std::vector<std::tuple<P, StatType, double>> seeds)
    {
        for (const auto& [parameter, type, value] : seeds)
            list.push_back({parameter, type, ConstantValue(value)});
    }
    BaseStatList list;
};

SeedRow HealthAndMana(double health, double mana)
{
    return SeedRow({{P::Health, StatType::Base, health}, {P::Mana, StatType::Base, mana}});
}

/// The twenty specific seeds, by the values that differ between rows.
SeedRow Specific(double agility, double attackDistance, double nonCombatSpeed, double combatSpeed, double probability,
                 double stun, double arms, double legs, double yakuza, double controlResist, double grabAndThrow)
{
    // The parameters are eleven neighbouring doubles, so the compiler accepts two swapped
    // arguments; check a row against this list. One probability feeds both evasion and stun: the
    // player's 5 sets both to 5. A stat written here as a literal is the same for every unit.
    return SeedRow({
        {P::Strength, StatType::Base, 0},
        {P::Stamina, StatType::Base, 0},
        {P::Agility, StatType::Base, agility},
        {P::Intelligence, StatType::Base, 0},
        {P::HealthRegen, StatType::Base, 1},
        {P::ManaRegen, StatType::Base, 1},
        {P::AttackDistance, StatType::Base, attackDistance},
        {P::NonCombatSpeed, StatType::Base, nonCombatSpeed},
        {P::CombatSpeed, StatType::Base, combatSpeed},
        {P::EvasionProbability, StatType::PercentAdd, probability},
        {P::StunProbability, StatType::PercentAdd, probability},
        {P::Stun, StatType::Base, stun},
        {P::HealPrice, StatType::Base, 1},
        {P::Bed, StatType::Base, 1},
        {P::Arms, StatType::Base, arms},
        {P::Legs, StatType::Base, legs},
        {P::Yakuza, StatType::Base, yakuza},
        {P::MeleeResistPercent, StatType::PercentAdd, 0},
        {P::ControlResistPercent, StatType::PercentAdd, controlResist},
        {P::GrabAndThrow, StatType::Base, grabAndThrow},
    });
}

} // namespace

BaseStatList Balance::Units::GetUnitBaseStats(std::string_view key)
{
    static const std::vector<std::pair<std::string_view, SeedRow>> rows{
        {"player", HealthAndMana(Units::MAX_PLAYER_HEALTH, 100)},
        {"1_spawner", HealthAndMana(100, 100)},
        {"2_spawner", HealthAndMana(250, 125)},
        {"3_spawner", HealthAndMana(500, 150)},
        {"4_spawner", HealthAndMana(100, 100)},
        {"5_spawner", HealthAndMana(150, 115)},
        {"6_spawner", HealthAndMana(200, 120)},
        {"7_spawner", HealthAndMana(250, 125)},
        {"8_spawner", HealthAndMana(300, 175)},
        {"1_boss_spawner", HealthAndMana(250, 200)},
        {"2_boss_spawner", HealthAndMana(500, 220)},
        {"police_fatman", HealthAndMana(250, 220)},
        {"police_girl", HealthAndMana(100, 220)},
        {"police_man", HealthAndMana(100, 220)},
        {"police_strongman", HealthAndMana(150, 220)},
        {"prisoner_fatman", HealthAndMana(200, 220)},
        {"prisoner_man1", HealthAndMana(100, 220)},
        {"prisoner_man2", HealthAndMana(100, 220)},
        {"prisoner_strongman", HealthAndMana(150, 220)},
        {"punks_fatman", HealthAndMana(250, 220)},
        // Ten, as the level was tuned, not a hundred like the other girls.
        {"punks_girl", HealthAndMana(10, 220)},
        {"punks_man1", HealthAndMana(100, 220)},
        {"punks_man2", HealthAndMana(100, 220)},
        {"syndicate_fatman", HealthAndMana(250, 220)},
        {"syndicate_girl", HealthAndMana(100, 220)},
        {"syndicate_man", HealthAndMana(100, 220)},
        {"syndicate_strongman", HealthAndMana(150, 220)},
    };
    static const SeedRow fallback = HealthAndMana(50, 150);
    return SelectRow(rows, fallback, key).list;
}

BaseStatList Balance::Units::GetSpecificBaseStatsForAllUnits(std::string_view key)
{
    // Only agility (0 against 10), arms (1 against 3000) and legs (0 against 1) set this row apart
    // from the fatman's.
    static const SeedRow player = Specific(0, 4, 6, 3, 5, 2, 1, 0, 0, 30, 0);
    // The heavy fighters hit with arms of 3000 on purpose: their blows are meant to land whatever the defence.
    static const SeedRow fatman = Specific(10, 4, 6, 3, 5, 2, 3000, 1, 0, 30, 0);
    // Units outside the table below, spawners and bosses included, get this row: attack distance 3
    // instead of 4, combat speed 2 instead of 3 and no control resistance, but 1 each for yakuza
    // and grab-and-throw.
    static const SeedRow fallback = Specific(0, 3, 5, 2, 3, 1, 1, 1, 1, 0, 1);
    // The rows copy player and fatman, so those two statics must stay above this one.
    static const std::vector<std::pair<std::string_view, SeedRow>> rows{
        {"player", player},       {"police_fatman", fatman},    {"prisoner_fatman", fatman},
        {"punks_fatman", fatman}, {"syndicate_fatman", fatman},
    };
    return SelectRow(rows, fallback, key).list;
}

} // namespace Content::Scripts::Balance
