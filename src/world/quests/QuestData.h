#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vardello::Loot {
class ALootable;
}

namespace Vardello::Quests {

class QuestStepAction;

enum class QuestUnlockType { None, AtQuest };
enum class StepUnlockType { None, AtQuest, AtQuestStep };
/// How the quest log shows a step that is still locked.
enum class StepLockedDisplayType { Hidden, Obfuscated };
/// What the end of a step's time does. Manual leaves it to the step's action.
enum class QuestTimerEndBehavior { FailOnTimeout, SuccessOnTimeout, Manual };

struct QuestUnlockCondition {
    QuestUnlockType unlockType = QuestUnlockType::None;
    /// The quest that must be completed.
    std::string questKey;
};

struct QuestStepUnlockCondition {
    StepUnlockType unlockType = StepUnlockType::None;
    StepLockedDisplayType lockedDisplayType = StepLockedDisplayType::Hidden;
    std::string questKey;
    std::string questStepKey;
};

struct QuestStepTimerSettings {
    bool useTimeLimit = false;
    int timeLimitSeconds = 0;
    /// A countdown before the main timer.
    int prepareSeconds = 0;
    /// A failure then ends only the attempt, not the quest.
    bool canRestartOnFailed = true;
    QuestTimerEndBehavior endBehavior = QuestTimerEndBehavior::FailOnTimeout;
    /// The activator at which the player starts the timer.
    std::string activatorKey = "NONE";
};

/// A quest as authored.
struct Quest {
    std::string key;
    std::vector<std::string> stepKeys;
    std::vector<std::shared_ptr<Loot::ALootable>> rewards;
    QuestUnlockCondition unlockCondition;
    /// The NPCs who offer it, in the order in which its file lists them: the first who can is the one to see.
    std::vector<std::string> giverKeys;
};

/// A step as authored. Its action holds the state of one activation, so a step serves one running quest.
struct QuestStep {
    std::string key;
    int goalAmount = 1;
    QuestStepTimerSettings timer;
    QuestStepUnlockCondition unlockCondition;
    /// May be null.
    std::shared_ptr<QuestStepAction> action;
};

/// The table of quests, in the order in which they take precedence.
struct QuestData {
    /// A row of the older, keyed form of the table.
    struct Entry {
        std::string key;
        std::shared_ptr<Quest> quest;
    };

    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<Entry> entries;

    /// Folds the entries into the list of quests.
    void MigrateEntriesToQuests();
};

/// The table of steps.
struct QuestStepData {
    std::vector<std::shared_ptr<QuestStep>> steps;

    /// The first step with that key, or null.
    std::shared_ptr<QuestStep> GetByKey(std::string_view key) const;
};

} // namespace Vardello::Quests
