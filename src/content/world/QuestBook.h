#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"
#include "world/npc/NpcData.h"
#include "world/quests/QuestData.h"

namespace Vardello::Content {

/// The folders below assets/ that hold the two sets of quests. docs/quests.md describes their files.
inline constexpr const char* TownQuests = "quests/town";
inline constexpr const char* WorkshopQuests = "quests/workshop";

/// The quests of one level, with their steps and the NPCs who offer them.
struct QuestBook {
    /// Something outside the quest files that they name, and where they do.
    struct Need {
        enum class Kind {
            Text,
            Icon,
            Npc,
            FocusPoint,
            Activator,
            HoldZone,
            SurvivalZone,
            MapZone,
            Spawner,
            Station,
            /// A kind of enemy that some spawner keeps bringing back.
            RespawningEnemy,
        };

        Kind kind;
        std::string key;
        AssetNode place;
    };

    std::shared_ptr<Quests::QuestData> quests = std::make_shared<Quests::QuestData>();
    std::shared_ptr<Quests::QuestStepData> steps = std::make_shared<Quests::QuestStepData>();
    std::shared_ptr<NpcData> npcs = std::make_shared<NpcData>();
    std::vector<Need> needs;

    /// Reads the node's text, and notes it as a need.
    std::string Require(Need::Kind kind, const AssetNode& node);
};

/// Throws an AssetError for a mistake, and for a quest that could not be played to its end.
std::shared_ptr<QuestBook> ReadQuestBook(const std::vector<AssetNode>& files);
/// The book of a folder, with its texts and icons checked; a resource of the folder's name, loaded on first use.
std::shared_ptr<QuestBook> LoadQuestBook(const char* folder);
/// Throws an AssetError for the first NPC, zone, spawner or other place that the quests name and the level lacks.
void CheckQuestPlaces(const QuestBook& book, const SceneObject& level);

} // namespace Vardello::Content
