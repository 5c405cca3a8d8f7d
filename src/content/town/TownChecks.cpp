/*
 * Checks the references between objects of different districts before the level is built. Gather
 * collects the entries of the named lists from the districts, and UniqueKeys turns them into a set
 * of keys while refusing duplicates. Those sets, and the set of bosses, are then what CheckAmong
 * looks names up in, so each set must be complete before the entries that refer to it are checked.
 * The first broken rule ends the run through Fail, called on the entry at fault.
 */
#include "content/town/TownChecks.h"

#include "combat/units/Spawner.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/map/MapNames.h"

#include <set>
#include <span>

namespace Vardello::Content {

namespace {

using Entries = std::vector<AssetNode>;
using Keys = std::set<std::string>;

// The entries come out by district, and within a district by list in the order given. UniqueKeys
// therefore reports the later of two equal keys in that order.
Entries Gather(std::span<const District> districts, std::initializer_list<std::string_view> lists)
{
    Entries entries;
    for (const District& district : districts)
        for (const std::string_view list : lists)
            std::ranges::copy(district.objects.Items(list), std::back_inserter(entries));
    return entries;
}

/// Two things of one key would share their saved state, or their place in a registry.
Keys UniqueKeys(const Entries& entries, std::string_view member = "key")
{
    Keys keys;
    for (const AssetNode& entry : entries)
        if (!keys.insert(entry.Get<std::string>(member)).second)
            entry[member].Fail(fmt::format("\"{}\" is used twice in the town", entry.Get<std::string>(member)));
    return keys;
}

// A name that is not given passes. Callers use Find where the name may be left out.
void CheckAmong(const std::optional<AssetNode>& name, const Keys& keys, std::string_view kind)
{
    if (name && !keys.contains(name->As<std::string>()))
        name->Fail(fmt::format("the town has no {} \"{}\"", kind, name->As<std::string>()));
}

void CheckText(const AssetNode& place, const std::string& key)
{
    if (!LocalizationUtils::HasLocalization(key))
        place.Fail(fmt::format("needs the text \"{}\"", key));
}

// The key's prefix alone makes a spawner a boss: "boss_a" must set both flags, which count as
// false when left out, while "bossa" is skipped. The returned keys are the ones that map zones and
// portals may name.
Keys CheckBosses(const Entries& spawners)
{
    Keys bosses;
    for (const AssetNode& spawner : spawners) {
        const auto key = spawner.Get<std::string>("key");
        if (!key.starts_with("boss_"))
            continue;
        if (!spawner.Get("fillOnStart", false) || !spawner.Get("once", false))
            spawner.Fail(fmt::format("the boss \"{}\" needs \"fillOnStart\" and \"once\"", key));
        bosses.insert(key);
    }
    return bosses;
}

void CheckMapZone(const AssetNode& zone, const Keys& bosses)
{
    const auto key = zone.Get<std::string>("key");
    CheckAmong(zone.Find("boss"), bosses, "boss");
    if (key == Map::MapZoneNames::ZONE_1 && !zone.Get("openByDefault", false))
        zone.Fail("the game starts in zone1, which needs \"openByDefault\"");
    // A zone needs a name text only if it has barriers: the key "zone2" then needs
    // "MAP_ZONE_NAME_zone2".
    if (zone.Has("barriers"))
        CheckText(zone["key"], "MAP_ZONE_NAME_" + key);
    for (const AssetNode& barrier : zone.Items("barriers"))
        if (const auto hint = barrier.Find("hint"))
            CheckText(*hint, hint->As<std::string>());
}

/// A spawner without a zone of its own takes its district's, and the bot meets the bosses in the order of their
/// districts. Both come from the district's name, so one that names no map zone would leave its spawners always open.
void CheckDistrictZone(const District& district, const Keys& zones)
{
    // Gather takes a span, so a single district is passed as a span of one. A district without
    // spawners or crates may have any name, but one such entry binds it, even if that entry names
    // a zone itself.
    const Entries spawners = Gather({&district, 1}, {"spawners", "crates"});
    if (!spawners.empty() && !zones.contains(Spawner::ZoneKeyOfParent(district.name)))
        spawners.front().Fail(fmt::format("stands in the district \"{}\", which must be named \"Zone1\" to \"Zone4\" "
                                          "after a map zone of the town",
                                          district.name));
}

} // namespace

void CheckTownObjects(const std::vector<District>& districts)
{
    const auto all = [&districts](auto... lists) { return Gather(districts, {lists...}); };
    // Keys must be unique within each group, not across groups: a spawner and a crate may not
    // share one, but a station and an npc may.
    for (const Entries& entries : {all("spawners", "crates"), all("stations"), all("npcs"), all("activators"),
                                   all("focusPoints"), all("holdZones", "survivalZones")})
        UniqueKeys(entries);
    UniqueKeys(all("doors"), "saveId");

    const Keys bosses = CheckBosses(all("spawners"));
    for (const AssetNode& zone : all("mapZones"))
        CheckMapZone(zone, bosses);
    for (const AssetNode& portal : all("portals"))
        for (const AssetNode& boss : portal.Items("bosses"))
            CheckAmong(boss, bosses, "boss");

    // An unknown or missing zone would count as open. A spawner without one takes its district's.
    const Keys zones = UniqueKeys(all("mapZones"));
    for (const AssetNode& spawner : all("spawners", "crates"))
        CheckAmong(spawner.Find("zone"), zones, "map zone");
    for (const District& district : districts)
        CheckDistrictZone(district, zones);
    // Indexed directly instead of through Find, so a station gets no pass for leaving its zone
    // out, as a spawner does.
    for (const AssetNode& station : all("stations"))
        CheckAmong(station["zone"], zones, "map zone");

    const Keys locations = UniqueKeys(all("locationZones"));
    // A location's key is itself the key of its text, without a prefix.
    for (const AssetNode& location : all("locationZones"))
        CheckText(location["key"], location.Get<std::string>("key"));
    for (const AssetNode& gate : all("gates")) {
        CheckAmong(gate["location"], locations, "location");
        CheckAmong(gate.Find("mapZone"), zones, "map zone");
    }
}

} // namespace Vardello::Content
