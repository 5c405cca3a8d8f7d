#pragma once

#include "engine/core/Math.h"
#include "legacy/core/Config.h"

#include <memory>
#include <optional>

namespace Content::Scripts::DataModels {
class QuestStepModel;
}

namespace Content::Scripts::Data::Scripts {

/// What a quest step listens to in the world. This base kind listens to nothing and, when the step ends, grants the
/// drop that the step's entry names.
class QuestStep {
public:
    virtual ~QuestStep() = default;
    /// Where the step's pointer points; none for a step without a place.
    virtual std::optional<Engine::Vec3> TargetLocator() const { return std::nullopt; }
    virtual void Activate(DataModels::QuestStepModel& /*step*/) {}
    /// Grants the rewards of the step's drop through the loot system, when there is one.
    virtual void Deactivate(DataModels::QuestStepModel& step);
};

struct QuestStepConfig : DataModels::Entry {
    /// The drop whose rewards the step grants when it ends; empty for none.
    std::string dropRewardKey;
    /// Shared by every step made from this entry.
    std::shared_ptr<QuestStep> step = std::make_shared<QuestStep>();
};

struct QuestConfig : DataModels::Entry {
    /// The steps in order.
    std::vector<std::string> stepKeys;
};

class QuestStepsModelConfig final : public Config<QuestStepConfig> {};
class QuestsModelConfig final : public Config<QuestConfig> {};

} // namespace Content::Scripts::Data::Scripts
