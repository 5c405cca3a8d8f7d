/*
 * Launches the game and checks the town's content against rules that hold for all of it, rather
 * than playing it through. Destinations gathers places from the loaded scene, RegionOf tells which
 * opening each one depends on, and CanWalkUpTo asks the nav mesh whether the player gets there;
 * the first test compares these after each new opening. KeysUsedIn reads the sources, so that the
 * keys written there can be looked up among the loaded texts and icons. The last test feeds small
 * faulty levels to the checker and expects each to be refused.
 */
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitData.h"
#include "content/town/Town.h"
#include "content/town/TownChecks.h"
#include "economy/buildings/ABuilding.h"
#include "economy/loot/LootKinds.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Icons.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/util/IMapElement.h"
#include "support/game/GameTest.h"
#include "world/npc/Npc.h"
#include "world/quests/QuestNames.h"
#include "world/quests/activators/QuestStepTimerActivator.h"
#include "world/quests/zones/QuestStepZone.h"
#include "world/root/GameManager.h"
#include "world/systems/FirecampSystem.h"

#include <regex>
#include <set>

namespace Testing {

namespace {

using namespace Vardello;
using Campaign = GameTest;

/// Everything that the player must be able to walk up to.
std::vector<const SceneObject*> Destinations()
{
    std::vector<const SceneObject*> objects;
    // The lists hold pointers to different types, so the fold runs one transform per list and
    // reduces each element to its scene object. The pointers are into the loaded scene, so gather
    // them again after each launch.
    const auto add = [&objects](const auto&... lists) {
        (std::ranges::transform(lists, std::back_inserter(objects), [](auto* it) { return &it->Object(); }), ...);
    };
    add(Scenes::FindAll<Spawner>(), Scenes::FindAll<Npc>(), Scenes::FindAll<ABuilding>(),
        Scenes::FindAll<Systems::FirecampSystem>(), Scenes::FindAll<Quests::Zones::QuestStepZone>(),
        Scenes::FindAll<Quests::Activators::QuestStepTimerActivator>());
    return objects;
}

/// The name of the walled-off area that holds the place, or else of its district.
std::string RegionOf(Vec3 position)
{
    // Regions are flat rectangles over x and z, so height plays no part.
    const Vec2 place(position.x, position.z);
    for (const Content::District& district : Content::Town::Get().Plan().districts) {
        // The areas are tried before their own district's rectangle, or a place on the summit
        // would count as part of the district around it. Only these two names matter here, because
        // they have openings of their own in the reachability test.
        for (const Content::Area& area : district.areas)
            if ((area.name == "summit" || area.name == "secret garden") && area.rect.Contains(place))
                return area.name;
        if (district.rect.Contains(place))
            return district.name;
    }
    // A place outside all districts gets an empty name, which is never among the open regions, so
    // the reachability test expects it to be out of reach.
    return {};
}

bool CanWalkUpTo(Vec3 place)
{
    constexpr float ArmsReach = 2.2f;
    // The place itself may lie off the walkable ground, so the path aims at a mesh point within
    // reach of it, or at the raw place if there is none.
    const NavPath path = NavMesh::CalculatePath(Service<PlayerController>::Require().Position(),
                                                NavMesh::Sample(place, ArmsReach).value_or(place));
    // A path may end short of its goal, so its last corner decides, measured to the place and not
    // to the sampled point. Ending 1.5 away passes; ending 6 away at a closed gate fails.
    return !path.corners.empty() && Distance(path.corners.back(), place) < ArmsReach;
}

/// The keys that the pattern's group matches in the source files below the folder.
std::set<std::string> KeysUsedIn(const std::filesystem::path& folder, std::string_view clue, const char* pattern)
{
    // The match is anchored at the clue, so the pattern must begin with the same text as the clue,
    // or nothing is found.
    const std::regex expression(pattern);
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string text = file.path().extension() == ".cpp" ? Files::Read(file.path()).value() : std::string();
        // Only where the clue stands, since a search by expression through all of it is slow.
        for (auto at = text.find(clue); at != std::string::npos; at = text.find(clue, at + 1))
            if (std::smatch match; std::regex_search(text.begin() + at, text.end(), match, expression,
                                                     std::regex_constants::match_continuous))
                keys.insert(match[1]);
    }
    // Without this, a pattern that no longer fits the sources would leave its keys unchecked and
    // the test would still pass.
    EXPECT_FALSE(keys.empty()) << pattern;
    return keys;
}

TEST_F(Campaign, EverythingCanBeReachedOnceItsZoneIsOpenAndNothingBefore)
{
    // The order counts, since each round keeps the flags of the rounds before: the second save
    // holds the flags of both Zone1 and Zone2. The first names must equal what RegionOf returns.
    const std::pair<const char*, const char*> openings[] = {
        {"Zone1", "mapzone_zone1_open"},         {"Zone2", "mapzone_zone2_open"},
        {"Zone3", "mapzone_zone3_open"},         {"Zone4", "mapzone_zone4_open"},
        {"summit", "mapzone_tower_summit_open"}, {"secret garden", "door.secret_garden.opened"}};
    std::set<std::string> openRegions;
    std::string flags;
    for (const auto& [region, flag] : openings) {
        openRegions.insert(region);
        flags += fmt::format("{}\"{}\": true", flags.empty() ? "" : ",", flag);
        // The save has to be written before the launch that is to start from it.
        WriteSave("{" + flags + "}");
        Launch();

        // The loop below would pass on an empty scene, so a well-filled one is required first.
        ASSERT_GT(Destinations().size(), 100u);
        // Comparing the two answers catches both faults: a place cut off in an open region, and
        // one that can be walked to too early.
        for (const SceneObject* object : Destinations())
            EXPECT_EQ(CanWalkUpTo(object->Position()), openRegions.contains(RegionOf(object->Position())))
                << object->Path() << ", with " << region << " just opened";
    }
}

TEST_F(Campaign, TheStoryHasEveryQuestAndEveryCombosShardsCanBeEarned)
{
    Launch();
    const GameManager& game = *GameManager::Instance();
    // The comparison works both ways: each listed name needs a quest, except the test one, which
    // must have none.
    for (const std::string& key : Quests::QuestNames::GetNames())
        EXPECT_EQ(GameManager::FindQuests()->Get(key) != nullptr, key != Quests::QuestNames::TEST_HELP_GIRL) << key;

    // Collects the combo keys that spawners and quest rewards give out; a combo still locked after
    // the launch must be among them.
    std::set<std::string> earned;
    for (const Spawner* spawner : Scenes::FindAll<Spawner>())
        earned.insert({spawner->enemyParams.comboShardKey, spawner->enemyParams.firstKillComboKey});
    for (const auto& quest : game.questData->quests)
        for (const auto& reward : quest->rewards)
            if (const auto* shards = dynamic_cast<const Loot::ShardsLoot*>(reward.get()))
                earned.insert(shards->comboKey);
    for (const auto& combo : Service<PlayerController>::Require().combos.Items())
        EXPECT_TRUE(combo->IsUnlocked() || earned.contains(combo->Key())) << combo->Key();
}

// The quests' own texts and icons, and the names of the places, are checked by every launch.
TEST_F(Campaign, NoTextOrIconIsMissing)
{
    Launch();
    // The build's assets link leads to the checkout, whose sources name the keys; the compiler's idea of this file's
    // path may be another checkout's, as the compiler cache shares objects among them.
    const auto sources = std::filesystem::canonical(Assets::Folder()).parent_path() / "src";
    // Only a whole literal key counts, as a comma or bracket must follow the closing quote. A call
    // such as Loc("UNIT_NAME_" + key) is passed over, so keys put together from parts must be
    // added by hand, as below for the units.
    std::set<std::string> texts = KeysUsedIn(sources, "Loc", R"re(Loc(?:alize)?\("(\w+)"[,)])re");
    // Takes the second argument if it is a literal: AddIcon(row, "coin", 24) yields coin. The
    // first argument may hold no comma, or the call is missed.
    std::set<std::string> icons = KeysUsedIn(sources, "AddIcon(", R"re(AddIcon\([^,;]+, "(\w+)",)re");

    for (const auto& unit : GameManager::Instance()->unitData->entries) {
        texts.insert("UNIT_NAME_" + unit->key);
        icons.insert("unit_" + unit->key);
    }
    // Inactive elements are included, so that those hidden at launch have their icons checked too.
    for (const Minimap::IMapElement* element : Scenes::FindAll<Minimap::IMapElement>(Inactive::Include))
        icons.insert(element->IconKey());

    for (const std::string& key : texts)
        EXPECT_TRUE(LocalizationUtils::HasLocalization(key)) << "text " << key;
    for (const std::string& key : icons)
        EXPECT_TRUE(Icons::Has(key)) << "icon " << key;
}

TEST_F(Campaign, ALevelThatBreaksARuleIsRefusedWithItsPlace)
{
    Launch();
    struct Case {
        const char* lists;
        const char* complaint;
        const char* district = "Zone1";
    };
    // Each complaint is the part of the message that tells this refusal from others. In the first
    // case the second Treadmill is the duplicate, hence index 1.
    const Case cases[] = {
        {R"("stations": [{"key": "Treadmill"}, {"key": "Treadmill"}])", "stations[1].key"},
        {R"("stations": [{"key": "Treadmill"}])", "zone"},
        {R"("spawners": [{"key": "a"}], "crates": [{"key": "a"}])", "used twice"},
        {R"("spawners": [{"key": "a", "zone": "zone9"}])", "no map zone \"zone9\""},
        {R"("spawners": [{"key": "boss_spawner_1", "fillOnStart": true}])", "\"once\""},
        {R"("mapZones": [{"key": "zone1"}])", "openByDefault"},
        {R"("spawners": [{"key": "a"}], "mapZones": [{"key": "zone2", "boss": "a"}])", "no boss \"a\""},
        {R"("mapZones": [{"key": "stands", "barriers": []}])", "MAP_ZONE_NAME_stands"},
        {R"("gates": [{"location": "ZONE_1"}])", "no location"},
        {R"("spawners": [{"key": "a"}], "mapZones": [{"key": "zone2"}])", "named \"Zone1\" to \"Zone4\""},
        {R"("crates": [{"key": "a"}], "mapZones": [{"key": "zone1", "openByDefault": true}])", "district \"Docks\"",
         "Docks"},
    };
    // The lists are the inside of an object, and the format string's doubled braces put the outer
    // pair around them.
    for (const auto& [lists, complaint, district] : cases) {
        const std::vector<Content::District> districts{
            {.name = district, .objects = Asset(fmt::format("{{{}}}", lists))}};
        // The call is wrapped in a lambda so that the matcher can catch what it throws; another
        // exception type, or none, fails the case.
        EXPECT_THAT([&] { Content::CheckTownObjects(districts); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
    }
}

} // namespace

} // namespace Testing
