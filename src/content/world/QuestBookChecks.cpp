/*
 * Checks what a QuestBook needs from outside its files, in two stages. LoadQuestBook reads a
 * folder's quests and tests their texts and icons, which takes no level. CheckQuestPlaces handles
 * the remaining needs once there is a level, by comparing them with the keys that ListPlaces
 * gathers from its components. Both stop at the first lack and report it at the node that named
 * it.
 */
#include "content/world/QuestBook.h"

#include "combat/units/Spawner.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Icons.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/map/MapZone.h"
#include "world/npc/Npc.h"
#include "world/quests/activators/QuestStepTimerActivator.h"
#include "world/quests/zones/QuestStepHoldZone.h"
#include "world/quests/zones/QuestStepSurvivalZone.h"
#include "world/systems/FocusCameraPoint.h"

#include <set>

namespace Vardello::Content {

namespace {

using Kind = QuestBook::Need::Kind;
using Places = std::set<std::pair<Kind, std::string>>;

void CheckTextsAndIcons(const QuestBook& book)
{
    for (const QuestBook::Need& need : book.needs) {
        if (need.kind == Kind::Text && !LocalizationUtils::HasLocalization(need.key))
            need.place.Fail("needs the text \"" + need.key + "\"");
        if (need.kind == Kind::Icon && !Icons::Has(need.key))
            need.place.Fail("needs the icon \"" + need.key + "\"");
    }
}

// Inactive objects are included, so a place that is switched off when the check runs still counts
// as present. Kind and key form the entry together, so an NPC and a zone may share a key without
// being mistaken for each other.
Places ListPlaces(const SceneObject& level)
{
    using namespace Quests;
    Places places;
    for (const Component* component : level.ComponentsInTree(Inactive::Include)) {
        if (const auto* npc = dynamic_cast<const Npc*>(component))
            places.emplace(Kind::Npc, npc->npcKey);
        else if (const auto* point = dynamic_cast<const Utils::FocusCameraPoint*>(component))
            places.emplace(Kind::FocusPoint, point->key);
        else if (const auto* activator = dynamic_cast<const Activators::QuestStepTimerActivator*>(component))
            places.emplace(Kind::Activator, activator->activatorKey);
        else if (const auto* hold = dynamic_cast<const Zones::QuestStepHoldZone*>(component))
            places.emplace(Kind::HoldZone, hold->zoneKey);
        else if (const auto* survival = dynamic_cast<const Zones::QuestStepSurvivalZone*>(component))
            places.emplace(Kind::SurvivalZone, survival->zoneKey);
        else if (const auto* zone = dynamic_cast<const Map::MapZone*>(component))
            places.emplace(Kind::MapZone, zone->zoneKey);
        else if (const auto* station = dynamic_cast<const SlotTrainer::SlotTrainerStation*>(component))
            places.emplace(Kind::Station, station->stationKey);
        else if (const auto* spawner = dynamic_cast<const Spawner*>(component)) {
            places.emplace(Kind::Spawner, spawner->spawnerKey);
            // A spawner is listed under its own key and, if it does not stop after being cleared,
            // also under its enemy's. One keyed "camp" that keeps spawning "wolf" gives {Spawner,
            // "camp"} and {RespawningEnemy, "wolf"}. The enemy's definition, where set, takes
            // precedence over enemyKey.
            if (!spawner->stopSpawningAfterCleared)
                places.emplace(Kind::RespawningEnemy, spawner->enemyDef ? spawner->enemyDef->key : spawner->enemyKey);
        }
    }
    return places;
}

} // namespace

std::shared_ptr<QuestBook> LoadQuestBook(const char* folder)
{
    // The check runs inside the maker, so a book that lacks a text or an icon is never returned as
    // the resource.
    return Resources::FindOrMake<QuestBook>(folder, [folder] {
        auto book = ReadQuestBook(Assets::LoadFolder(folder));
        CheckTextsAndIcons(*book);
        return book;
    });
}

void CheckQuestPlaces(const QuestBook& book, const SceneObject& level)
{
    const Places places = ListPlaces(level);
    // Texts and icons are skipped because ListPlaces never lists them, and each would be reported
    // as lacking. For the rest the kind must match too: an NPC "baker" is not satisfied by a zone
    // "baker".
    for (const QuestBook::Need& need : book.needs)
        if (need.kind != Kind::Text && need.kind != Kind::Icon && !places.contains({need.kind, need.key}))
            need.place.Fail(fmt::format("needs the {} \"{}\", which the level lacks",
                                        EnumNames<Kind>::GetName(need.kind), need.key));
}

} // namespace Vardello::Content
