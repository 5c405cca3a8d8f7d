#pragma once

#include "legacy/core/GameData.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::DropEntry;

/// A drop table: the rewards that one drop key grants, in order.
class DropModel final : public ChildModel<DropEntry, DropData> {
public:
    using ChildModel::ChildModel;

    const std::vector<std::string>& RewardKeys() const { return Entry().rewardKeys; }
    /// One of every reward.
    double GetQuantity(const std::string& /*rewardKey*/) const { return 1; }
};

class DropsModel final : public AutoConfiguredParentModel<DropModel, DropEntry, DropData, DropsModel> {
public:
    DropsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<DropEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Drops->Lookup())
    {
    }
};

} // namespace Content::Scripts::DataModels
