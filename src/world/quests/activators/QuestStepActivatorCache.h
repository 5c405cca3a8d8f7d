#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Quests::Activators {

/// A spot in the world at which the player starts a timed step.
class IQuestStepActivator {
public:
    virtual ~IQuestStepActivator() = default;

    virtual const std::string& Key() const = 0;
    virtual SceneObject& Place() const = 0;
    /// Enter and leave the QuestStepActivatorCache.
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    /// Begins an attempt at every active step that names this activator.
    virtual void StartOrRestart(bool resetProgress) = 0;
};

/// The activators by key.
class QuestStepActivatorCache : public BaseCache<std::string, IQuestStepActivator> {
public:
    static QuestStepActivatorCache& Instance() { return Global<QuestStepActivatorCache>(); }

    /// Of two activators with one key, lookups find the later.
    void RegisterOrReplace(IQuestStepActivator& activator);
};

} // namespace Vardello::Quests::Activators
