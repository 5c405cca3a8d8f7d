#pragma once

#include "legacy/core/GameData.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/simple/UpgradeAvailability.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::ConstructionEntry;

/// A construction of the home: its saved level, raised with coins up to its cap.
class ConstructionModel final : public ChildModel<ConstructionEntry, ConstructionData> {
public:
    ConstructionModel(Engine::Lifetime lifetime, std::shared_ptr<const ConstructionEntry> entry,
                      std::shared_ptr<ConstructionData> data);

    const std::string& MinimapItemKey() const { return Entry().minimapItemKey; }
    Data::Scripts::ConstructionsType ConstructionsType() const { return Entry().constructionType; }
    std::int32_t InitialLevel() const;
    std::int32_t MaxLevel() const;
    /// A tracked read of the record.
    std::int32_t Level() const { return level.Value(); }
    /// The price of the step from Level to the next.
    const Utils::Price& UpgradePrice() const { return upgradePrice.Value(); }
    bool IsMax() const { return Level() >= MaxLevel(); }
    /// Follows the level and the wallet.
    const Constructions::ConstructionUpgradeAvailability& UpgradeAvailability() const
    {
        return upgradeAvailability.Value();
    }
    /// Pays and raises the level by one, saving the raised level at once; false when at the cap or not affordable.
    bool TryUpgrade();

private:
    Engine::Computed<std::int32_t> level;
    Engine::Computed<Utils::Price> upgradePrice;
    Engine::Computed<Constructions::ConstructionUpgradeAvailability> upgradeAvailability;
};

class ConstructionsModel final
    : public AutoConfiguredParentModel<ConstructionModel, ConstructionEntry, ConstructionData, ConstructionsModel> {
public:
    ConstructionsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<ConstructionEntry>> config,
                       GameData& data);

    /// A new record starts at the construction's initial level.
    void ConfigureData(const ConstructionEntry& childEntry, ConstructionData& childData, bool created) override;
};

} // namespace Content::Scripts::DataModels
