#pragma once

#include "legacy/core/GameData.h"
#include "legacy/core/UserDataService.h"

#include <map>
#include <string>
#include <vector>

namespace Content::Scripts::Data::Scripts::GameData::ProviderVariants {

/// The provider of the older generation's GameData.
class GameDataProvider final : public UserData::UserDataProviderBase<DataModels::GameData> {
public:
    /// By area, the keys of the records that the game makes at every start; set before Initialize, so that a file
    /// whose record of one of them is renamed is known as damaged.
    std::map<std::string, std::vector<std::string>, std::less<>> fixedRecordKeys;

protected:
    std::shared_ptr<DataModels::GameData> CreateUserData(const DataModels::UserDataArguments& arguments) override
    {
        auto data = DataModels::MakeNode<DataModels::GameData>(arguments);
        for (const auto& [area, keys] : fixedRecordKeys)
            if (auto* repo = dynamic_cast<DataModels::UserData*>(data->TryGetChild(area)))
                if (auto* records =
                        dynamic_cast<DataModels::DataVariants::RecordCollection*>(repo->TryGetChild("list")))
                    records->SetFixedKeys(keys);
        return data;
    }
};

} // namespace Content::Scripts::Data::Scripts::GameData::ProviderVariants
