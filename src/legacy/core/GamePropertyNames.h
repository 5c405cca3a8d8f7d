#pragma once

#include <cstdint>
#include <string>

namespace Content::Scripts::DataModels {

/// The name of a typed game property with the value that it reads as until it is set. A plain text converts to a
/// name with the type's zero as its default.
template <class T>
struct GamePropertyName {
    std::string Name;
    T DefaultValue{};

    GamePropertyName(std::string name, T defaultValue) : Name(std::move(name)), DefaultValue(defaultValue) {}
    GamePropertyName(const char* name) : Name(name) {}
    GamePropertyName(std::string name) : Name(std::move(name)) {}

    bool operator==(const GamePropertyName& other) const { return Name == other.Name; }
};

using BoolGamePropertyName = GamePropertyName<bool>;
using IntGamePropertyName = GamePropertyName<std::int32_t>;
using FloatGamePropertyName = GamePropertyName<float>;

} // namespace Content::Scripts::DataModels
