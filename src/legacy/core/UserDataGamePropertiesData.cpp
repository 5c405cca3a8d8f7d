/*
 * Gives each value type a keyed collection that makes its records on first use, and adds to a
 * stored number through its record.
 */
#include "legacy/core/UserDataGamePropertiesData.h"

namespace Content::Scripts::DataModels {

namespace {

template <class T>
auto RecordFactory()
{
    // Also runs with a null parent and an empty key, when SampleRecord asks for a detached record.
    return [](const UserDataArguments& arguments) { return MakeNode<UserDataGamePropertyData<T>>(arguments); };
}

} // namespace

UserDataGamePropertiesData::UserDataGamePropertiesData(const UserDataArguments& arguments)
    : UserData(arguments), ints(MakeChild<Dictionary<std::int32_t>>("ints", RecordFactory<std::int32_t>())),
      booleans(MakeChild<Dictionary<bool>>("booleans", RecordFactory<bool>())),
      floats(MakeChild<Dictionary<float>>("floats", RecordFactory<float>()))
{
}

void UserDataGamePropertiesData::IncrementInt(const IntGamePropertyName& name, std::int32_t amount)
{
    bool created = false;
    // This reference outlives the returned pointer because the dictionary still holds the record.
    const auto& value = ints->GetOrCreate(name.Name, created)->Value;
    value->SetValue(value->Value() + amount);
}

} // namespace Content::Scripts::DataModels
