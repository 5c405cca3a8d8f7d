#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "foundation/services/GameTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Vardello {

/// Turns a saved value into JSON and back; Read throws for a token that is no T. The store knows the basic types below.
/// A higher row registers a type of its own by specialising this beside the type, with the same two functions.
template <class T>
struct SaveConverter {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, GameTime> ||
                      std::is_same_v<T, Engine::Vec3>,
                  "Specialise SaveConverter for this type");

    static Engine::Json Write(const T& value);
    static T Read(const Engine::Json& token);
};

/// Bytes are one Base64 string.
template <>
struct SaveConverter<std::vector<std::uint8_t>> {
    static Engine::Json Write(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Read(const Engine::Json& token);
};

/// A list is an array; null reads as an empty one.
template <class T>
struct SaveConverter<std::vector<T>> {
    static Engine::Json Write(const std::vector<T>& items)
    {
        Engine::Json::Array array;
        for (const T& item : items)
            array.push_back(SaveConverter<T>::Write(item));
        return array;
    }

    static std::vector<T> Read(const Engine::Json& token)
    {
        std::vector<T> items;
        if (!token.IsNull())
            for (const Engine::Json& item : token.AsArray())
                items.push_back(SaveConverter<T>::Read(item));
        return items;
    }
};

/// For a value that must tell null from empty.
template <class T>
struct SaveConverter<std::optional<T>> {
    static Engine::Json Write(const std::optional<T>& value)
    {
        return value ? SaveConverter<T>::Write(*value) : Engine::Json();
    }

    static std::optional<T> Read(const Engine::Json& token)
    {
        return token.IsNull() ? std::optional<T>() : SaveConverter<T>::Read(token);
    }
};

using Vector3Converter = SaveConverter<Engine::Vec3>;
using GameTimeConverter = SaveConverter<GameTime>;

} // namespace Vardello
