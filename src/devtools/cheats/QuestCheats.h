#pragma once

namespace Vardello::Quests {
class QuestStorage;
}

/// The console's quest actions. Each reports in the log.
namespace Vardello::Cheats::QuestCheats {

/// Of the first quest that is running.
void CompleteCurrentQuestStep(Quests::QuestStorage& storage);
/// Those that are unlocked; the world is not told of them.
void StartAllQuests(Quests::QuestStorage& storage);
/// Plays through every quest that comes before that one in the table.
void OpenTestZoneAndCompleteQuestsToGhostFighter(Quests::QuestStorage& storage);

} // namespace Vardello::Cheats::QuestCheats
