/*
 * Turns units.json into a table of unit definitions, each holding the template that later builds
 * its body, and builds the player from that same table. Reading goes entry by entry: the key
 * first, then the rank, then the body, which depends on both. The finished table is kept as a
 * shared resource, and the templates look their definition up in it again when they are built.
 */
#include "content/units/UnitContent.h"

#include "combat/units/PlayerController.h"
#include "combat/units/UnitNames.h"
#include "content/fighters/FighterLook.h"
#include "content/ui/UnitBars.h"
#include "content/units/UnitTemplates.h"
#include "content/world/Entries.h"
#include "engine/scene/Resources.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Content {

using namespace Units;

namespace {

enum class UnitBodyKind { Player, Fighter, Crate, HoldNode };

// Expects unit.key and unit.rank to be set: the key goes into the template, and the rank picks a
// fighter's health bar. The rank does not change the bar of the other bodies.
void ReadBody(const AssetNode& entry, UnitDefinition& unit)
{
    switch (EnumNames<UnitBodyKind>::Read(entry["body"])) {
    case UnitBodyKind::Player:
        unit.type = UnitTypes::Player;
        unit.unitTemplate = PlayerTemplate(unit.key);
        unit.overridenHealthBarTemplate = HealthBarTemplate(HealthBarKind::Player);
        break;
    case UnitBodyKind::Fighter:
        // Made now, so that a mistake in its look stops the start and not a later spawn.
        FighterLook::Named(unit.key);
        unit.type = UnitTypes::Enemy;
        unit.unitTemplate = EnemyTemplate(unit.key, EnumNames<FightingStyle>::Read(entry["style"]));
        if (unit.rank != UnitRank::Common)
            unit.overridenHealthBarTemplate =
                HealthBarTemplate(unit.rank == UnitRank::Boss ? HealthBarKind::Boss : HealthBarKind::Elite);
        break;
    case UnitBodyKind::Crate:
        unit.type = UnitTypes::Enemy;
        unit.unitTemplate = CrateTemplate(unit.key);
        unit.overridenHealthBarTemplate = HealthBarTemplate(HealthBarKind::Crate);
        break;
    case UnitBodyKind::HoldNode:
        unit.type = UnitTypes::ZoneHoldNode;
        unit.unitTemplate = HoldNodeTemplate(unit.key);
        unit.overridenHealthBarTemplate = HealthBarTemplate(HealthBarKind::Objective);
        break;
    }
}

std::shared_ptr<UnitDefinition> ReadUnit(const AssetNode& entry)
{
    entry.AllowOnly({"key", "body", "rank", "style", "flicker"});
    auto unit = std::make_shared<UnitDefinition>();
    unit->key = ReadKey<UnitNames>(entry["key"]);

    // Must come before ReadBody, which chooses the bar by rank; read later, a boss would be judged
    // by the default rank.
    if (entry.Has("rank"))
        unit->rank = EnumNames<UnitRank>::Read(entry["rank"]);
    ReadBody(entry, *unit);
    // Presence is kept apart from the colour, so that an entry may ask for any colour, even the
    // default one.
    unit->overrideFlickerColor = entry.Has("flicker");
    entry.Read("flicker", unit->flickerColorOverride);
    return unit;
}

std::shared_ptr<UnitData> ReadUnitData()
{
    auto data = std::make_shared<UnitData>();
    for (const AssetNode& entry : Assets::Load("units.json")["units"].Items()) {
        auto unit = ReadUnit(entry);
        // Checked before the push, or the unit would find itself.
        if (data->GetByKey(unit->key))
            entry["key"].Fail("this unit is listed twice");
        data->entries.push_back(std::move(unit));
    }
    return data;
}

} // namespace

std::shared_ptr<UnitData> LoadUnitData()
{
    return Resources::FindOrMake<UnitData>("units", ReadUnitData);
}

std::shared_ptr<Stats::MainStatsConfig> LoadMainStatsConfig()
{
    // Made anew on each call, unlike the unit table; apart from the stat type, its entries keep
    // their defaults.
    auto config = std::make_shared<Stats::MainStatsConfig>();
    for (const Stats::MainStatType type : Stats::MainStatTypeOptions::AllPlayable)
        config->entries.push_back({.statType = type});
    return config;
}

PlayerController& AddPlayer(SceneObject& parent, Vec3 position, float yaw)
{
    const auto definition = LoadUnitData()->GetByKey(UnitNames::PLAYER);
    if (!definition)
        throw AssetError("units.json: the player is missing");

    SceneObject& player = definition->unitTemplate.Build(&parent);
    player.SetLocalPosition(position);
    player.SetLocalRotation(Euler(0, yaw, 0));
    // Activated last, so that whatever this wakes finds the player at its pose.
    player.SetActive(true);
    return player.Get<PlayerController>();
}

} // namespace Vardello::Content
