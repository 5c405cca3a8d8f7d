#pragma once

#include "legacy/core/Model.h"
#include "legacy/core/UserDataGamePropertiesData.h"

namespace Content::Scripts::DataModels {

/// The developer switches and numbers kept in the user data: a read gives the stored value, or the name's default
/// when the property was never set. Reads are tracked, so a computation follows the record and its value.
class GamePropertiesModel final : public Model {
public:
    /// The model of the lifetime over the saved properties.
    GamePropertiesModel(Engine::Lifetime lifetime, std::shared_ptr<UserDataGamePropertiesData> data)
        : Model(std::move(lifetime)), data(std::move(data))
    {
    }

    /// The saved properties.
    UserDataGamePropertiesData& Data() const { return *data; }
    /// The property's value, or its default while it is unset; the model keeps its service slot.
    bool Get(const BoolGamePropertyName& name) const;
    std::int32_t Get(const IntGamePropertyName& name) const;
    float Get(const FloatGamePropertyName& name) const;
    void RegisterService() override { StoreIn<GamePropertiesModel>(); }

private:
    std::shared_ptr<UserDataGamePropertiesData> data;
};

} // namespace Content::Scripts::DataModels
