#pragma once

#include "engine/core/Json.h"
#include "foundation/core/OrderedDictionary.h"
#include "foundation/services/EnumNames.h"
#include "foundation/services/ListBackedDictionary.h"

#include <map>
#include <vector>

/// A dictionary that the engine stores as two parallel lists of keys and values; it enumerates in the order in which
/// its keys were first added.
template <class TKey, class TValue>
class PairListDictionary
    : public Vardello::ListBackedDictionary<TKey, TValue, Vardello::OrderedDictionary<TKey, TValue>> {
public:
    /// Before the engine writes it: the lists become the pairs, in order.
    void OnBeforeSerialize() { this->SaveToLists(); }
    /// After the engine has read it: the pairs become those of the lists, up to the shorter one's length.
    void OnAfterDeserialize() { this->LoadFromLists(); }
};

namespace Content::Scripts::Utils {

/// A list as an object with one member, "list", so that the engine's JSON utility can write and read it.
template <class T>
class SerializableListWrapper {
public:
    /// The list, under its stored name.
    std::vector<T> list;

    /// A wrapper of no items, or of the items; and the list as it stands.
    SerializableListWrapper() = default;
    explicit SerializableListWrapper(std::vector<T> items) : list(std::move(items)) {}
    const std::vector<T>& ToList() const { return list; }
    std::vector<T>& ToList() { return list; }

    /// The object with its "list" member, as JSON text.
    std::string ToJson() const
    {
        Engine::Json::Array items;
        for (const T& item : list)
            items.emplace_back(item);
        Engine::Json object = Engine::Json::Object{};
        object.Set("list", std::move(items));
        return object.Dump();
    }
    /// Throws Engine::JsonError for text that is no such object.
    static SerializableListWrapper FromJson(std::string_view text)
    {
        const Engine::Json object = Engine::Json::Parse(text);
        const Engine::Json* items = object.IsObject() ? object.Find("list") : nullptr;
        if (!items || !items->IsArray())
            throw Engine::JsonError("expected an object with an array \"list\"");
        SerializableListWrapper wrapper;
        for (const Engine::Json& item : items->AsArray()) {
            if constexpr (std::is_same_v<T, std::string>)
                wrapper.list.push_back(item.AsString());
            else
                wrapper.list.push_back(static_cast<T>(item.AsDouble()));
        }
        return wrapper;
    }
};

/// The name and value tables of an enumeration, in ascending order of the values.
template <class T>
class EnumNames {
public:
    /// Only a holder of its tables.
    EnumNames() = delete;

    /// Every declared name with its value.
    static const std::vector<std::pair<std::string, T>>& Values() { return Vardello::EnumNames<T>::Values(); }
    /// Throws std::out_of_range for a value without a name.
    static const std::string& GetName(T value) { return Vardello::EnumNames<T>::GetName(value); }
    /// Case and spacing matter; throws std::out_of_range for a text that is no declared name.
    static T GetValue(std::string_view name) { return Vardello::EnumNames<T>::GetValue(name); }
    static const Vardello::OrderedDictionary<std::string, T>& NameToEnum()
    {
        static const auto table = Table<std::string, T>([](const auto& pair) { return pair; });
        return table;
    }
    static const Vardello::OrderedDictionary<T, std::string>& EnumToName()
    {
        static const auto table =
            Table<T, std::string>([](const auto& pair) { return std::pair(pair.second, pair.first); });
        return table;
    }

private:
    template <class K, class V, class Flip>
    static Vardello::OrderedDictionary<K, V> Table(Flip flip)
    {
        Vardello::OrderedDictionary<K, V> table;
        for (const auto& pair : Values()) {
            auto [key, value] = flip(pair);
            table.insert(std::move(key), std::move(value));
        }
        return table;
    }
};

} // namespace Content::Scripts::Utils
