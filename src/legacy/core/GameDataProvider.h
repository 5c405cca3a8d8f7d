#pragma once

#include "legacy/core/GameData.h"
#include "legacy/core/UserDataService.h"

namespace Content::Scripts::Data::Scripts::GameData::ProviderVariants {

/// The provider of the older generation's GameData.
class GameDataProvider final : public UserData::UserDataProviderBase<DataModels::GameData> {
protected:
    std::shared_ptr<DataModels::GameData> CreateUserData(const DataModels::UserDataArguments& arguments) override
    {
        return DataModels::MakeNode<DataModels::GameData>(arguments);
    }
};

} // namespace Content::Scripts::Data::Scripts::GameData::ProviderVariants
