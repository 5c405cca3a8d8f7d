#pragma once

#include "content/world/QuestBook.h"

namespace Vardello::Content {

/// Reads the action of one of the quest's steps, of whichever "kind" it names.
std::shared_ptr<Quests::QuestStepAction> ReadStepAction(QuestBook& book, const Quests::Quest& quest,
                                                        const AssetNode& node);

} // namespace Vardello::Content
