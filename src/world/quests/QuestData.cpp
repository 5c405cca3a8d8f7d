/*
 * Moves the keyed rows of the quest table into its plain list and finds steps by key.
 */
#include "world/quests/QuestData.h"

#include "foundation/Prelude.h"

#include <algorithm>

namespace Vardello::Quests {

void QuestData::MigrateEntriesToQuests()
{
    if (entries.empty()) {
        Log::Warning("[QuestData] No entries to migrate!");
        return;
    }
    int migrated = 0;
    for (const Entry& entry : entries) {
        if (!entry.quest)
            continue;
        // The row's key wins over the quest's own, even for a quest already listed; a blank one
        // leaves it as it is.
        if (!entry.key.empty())
            entry.quest->key = entry.key;
        // Compares pointers, not keys. The rows are kept, so a second run adds nothing and reports
        // 0.
        if (std::ranges::find(quests, entry.quest) == quests.end()) {
            quests.push_back(entry.quest);
            ++migrated;
        }
    }
    Log::Info("[QuestData] Migrated {} quests from entries to quests list!", migrated);
}

std::shared_ptr<QuestStep> QuestStepData::GetByKey(std::string_view key) const
{
    const auto step = std::ranges::find_if(steps, [key](const auto& candidate) { return candidate->key == key; });
    return key.empty() || step == steps.end() ? nullptr : *step;
}

} // namespace Vardello::Quests
