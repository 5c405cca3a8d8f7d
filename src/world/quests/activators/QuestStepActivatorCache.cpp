/*
 * Files activators under their keys, letting a later one replace an earlier; those without a key
 * are skipped.
 */
#include "world/quests/activators/QuestStepActivatorCache.h"

namespace Vardello::Quests::Activators {

void QuestStepActivatorCache::RegisterOrReplace(IQuestStepActivator& activator)
{
    if (!activator.Key().empty() && !Register(activator.Key(), &activator))
        Cache()[activator.Key()] = &activator;
}

} // namespace Vardello::Quests::Activators
