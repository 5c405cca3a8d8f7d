#pragma once

#include <cstdint>
#include <string>

namespace Content::Scripts::DataModels {

/// The name of a typed game property with the value that it reads as until it is set. A plain text converts to a
/// name with the type's zero as its default.
template <class T>
struct GamePropertyName {
    /// The property's name, and what it reads as until it is set.
    std::string Name;
    T DefaultValue{};

    /// A name with its default, or with the type's zero.
    GamePropertyName(std::string name, T defaultValue) : Name(std::move(name)), DefaultValue(defaultValue) {}
    GamePropertyName(const char* name) : Name(name) {}
    GamePropertyName(std::string name) : Name(std::move(name)) {}

    /// Two names of one property are equal, whatever their defaults.
    bool operator==(const GamePropertyName& other) const { return Name == other.Name; }
};

/// The names of the three kinds of property.
using BoolGamePropertyName = GamePropertyName<bool>;
using IntGamePropertyName = GamePropertyName<std::int32_t>;
using FloatGamePropertyName = GamePropertyName<float>;

} // namespace Content::Scripts::DataModels
