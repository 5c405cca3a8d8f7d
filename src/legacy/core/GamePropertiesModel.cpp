/*
 * Reads a bool, integer or float property by asking the saved data and falling back to the name's
 * default.
 */
#include "legacy/core/GamePropertiesModel.h"

namespace Content::Scripts::DataModels {

bool GamePropertiesModel::Get(const BoolGamePropertyName& name) const
{
    bool value = false;
    // The call's result decides, not the value: a stored false wins over a default of true.
    return data->TryGetBool(name, value) ? value : name.DefaultValue;
}

std::int32_t GamePropertiesModel::Get(const IntGamePropertyName& name) const
{
    std::int32_t value = 0;
    return data->TryGetInt(name, value) ? value : name.DefaultValue;
}

float GamePropertiesModel::Get(const FloatGamePropertyName& name) const
{
    float value = 0;
    return data->TryGetFloat(name, value) ? value : name.DefaultValue;
}

} // namespace Content::Scripts::DataModels
