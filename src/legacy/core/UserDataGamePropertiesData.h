#pragma once

#include "legacy/core/GamePropertyNames.h"
#include "legacy/core/UserData.h"
#include "legacy/core/UserDataDict.h"
#include "legacy/core/UserDataVal.h"

namespace Content::Scripts::DataModels {

/// One stored game property: a map with the single entry "value".
template <class T>
class UserDataGamePropertyData final : public UserData {
public:
    /// One property's record, and its value under the stored key "value".
    explicit UserDataGamePropertyData(const UserDataArguments& arguments) : UserData(arguments) {}
    const std::shared_ptr<DataVariants::UserDataVal<T>> Value = MakeChild<DataVariants::UserDataVal<T>>("value");
};

/// The game properties under "properties": one dictionary per value type, holding only the names ever set.
class UserDataGamePropertiesData final : public UserData {
public:
    template <class T>
    /// The properties of one kind by name.
    using Dictionary = DataVariants::UserDataDict<UserDataGamePropertyData<T>>;

    /// The three collections, under their stored keys.
    explicit UserDataGamePropertiesData(const UserDataArguments& arguments);

    /// The whole-number, switch and decimal properties.
    Dictionary<std::int32_t>& Ints() const { return *ints; }
    Dictionary<bool>& Booleans() const { return *booleans; }
    Dictionary<float>& Floats() const { return *floats; }

    /// False with 0 or false, not the name's default, when the property was never set. Tracked reads.
    bool TryGetInt(const IntGamePropertyName& name, std::int32_t& value) const { return TryGet(*ints, name, value); }
    bool TryGetBool(const BoolGamePropertyName& name, bool& value) const { return TryGet(*booleans, name, value); }
    bool TryGetFloat(const FloatGamePropertyName& name, float& value) const { return TryGet(*floats, name, value); }
    /// Creates the record, saved, when it is missing.
    void SetInt(const IntGamePropertyName& name, std::int32_t value) { Set(*ints, name, value); }
    void SetBool(const BoolGamePropertyName& name, bool value) { Set(*booleans, name, value); }
    void SetFloat(const FloatGamePropertyName& name, float value) { Set(*floats, name, value); }
    /// A new record counts from 0, not from the name's default.
    void IncrementInt(const IntGamePropertyName& name, std::int32_t amount);

private:
    template <class T>
    static bool TryGet(const Dictionary<T>& dictionary, const GamePropertyName<T>& name, T& value)
    {
        const auto record = dictionary.TryGetValue(name.Name);
        value = record ? record->Value->Value() : T{};
        return record != nullptr;
    }
    template <class T>
    static void Set(Dictionary<T>& dictionary, const GamePropertyName<T>& name, T value)
    {
        bool created = false;
        dictionary.GetOrCreate(name.Name, created)->Value->SetValue(value);
    }

    std::shared_ptr<Dictionary<std::int32_t>> ints;
    std::shared_ptr<Dictionary<bool>> booleans;
    std::shared_ptr<Dictionary<float>> floats;
};

} // namespace Content::Scripts::DataModels
