#pragma once

#include "engine/reactive/ReactiveNode.h"
#include "legacy/core/BaseUserData.h"

#include <algorithm>
#include <vector>

namespace Content::Scripts::DataModels::DataVariants {

/// A node holding a dictionary of plain values from text keys. Reads track; changes through the node notify, even when
/// nothing changed. Changes made on AsDictionary directly notify nobody.
template <class T>
class UserDataDictVal final : public BaseUserData {
public:
    /// The values by text key, in insertion order.
    using Dictionary = Vardello::OrderedDictionary<std::string, T>;

    /// A node of the initial values.
    explicit UserDataDictVal(const UserDataArguments& arguments, Dictionary initial = {})
        : BaseUserData(arguments), value(std::move(initial))
    {
    }

    /// The values to change in place, a tracked read; the node is not marked changed by this.
    Dictionary& AsDictionary()
    {
        Track();
        return *value;
    }
    /// Tracked reads: the values, their count, their keys and their values, in order.
    const Dictionary& InspectorValue() const { return Read(); }
    std::size_t Count() const { return Read().size(); }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& [key, item] : Read())
            keys.push_back(key);
        return keys;
    }
    std::vector<T> Values() const
    {
        std::vector<T> values;
        for (const auto& [key, item] : Read())
            values.push_back(item);
        return values;
    }
    /// Throws std::out_of_range for a missing key.
    const T& operator[](const std::string& key) const { return Read().at(key); }
    bool TryGetValue(const std::string& key, T& result) const
    {
        const T* found = Read().find(key);
        if (found)
            result = *found;
        return found != nullptr;
    }
    bool ContainsKey(const std::string& key) const { return Read().contains(key); }
    bool ContainsValue(const T& item) const
    {
        return std::ranges::any_of(Read(), [&item](const auto& entry) { return entry.second == item; });
    }
    auto begin() const { return Read().begin(); }
    auto end() const { return value->end(); }

    /// Sets the key's value, marking the node changed.
    void Set(const std::string& key, T item)
    {
        Held().insert_or_assign(key, std::move(item));
        Dirty();
    }
    /// Throws std::invalid_argument for a taken key, before anything is signalled.
    void Add(const std::string& key, T item)
    {
        if (!Held().insert(key, std::move(item)))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        Dirty();
    }
    bool Remove(const std::string& key)
    {
        const bool removed = Held().erase(key);
        Dirty();
        return removed;
    }
    void Clear()
    {
        Held().clear();
        Dirty();
    }

    /// Writes the node's form with the options' formatters.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override
    {
        options.Write(writer, value);
    }
    /// A nil is read as an empty dictionary, so that every later operation works.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override
    {
        value = options.Read<Utils::Dict<T>>(reader);
        if (!value)
            value.emplace();
    }
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override
    {
        throw std::logic_error("UserDataValue cannot contains children");
    }

private:
    const Dictionary& Read() const
    {
        Track();
        return *value;
    }
    Dictionary& Held() { return *value; }

    Utils::Dict<T> value;
};

/// A node holding a list of plain values, with the same rules as UserDataDictVal.
template <class T>
class UserDataListVal final : public BaseUserData {
public:
    /// A node of the initial values.
    explicit UserDataListVal(const UserDataArguments& arguments, std::vector<T> initial = {})
        : BaseUserData(arguments), value(std::move(initial))
    {
    }

    /// The values to change in place, a tracked read; the node is not marked changed by this.
    std::vector<T>& AsList()
    {
        Track();
        return *value;
    }
    /// Tracked reads: the values and their count.
    const std::vector<T>& InspectorValue() const { return Read(); }
    std::size_t Count() const { return Read().size(); }
    /// Throws std::out_of_range for a position beyond the end.
    const T& operator[](std::size_t index) const { return Read().at(index); }
    /// -1 when missing.
    int IndexOf(const T& item, std::size_t start = 0) const
    {
        const auto& items = Read();
        const auto found =
            std::find(items.begin() + static_cast<std::ptrdiff_t>(std::min(start, items.size())), items.end(), item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    auto begin() const { return Read().begin(); }
    auto end() const { return value->end(); }

    /// Changes of the list, each marking the node changed; Set throws std::out_of_range past the end.
    void Set(std::size_t index, T item)
    {
        value->at(index) = std::move(item);
        Dirty();
    }
    void Add(T item)
    {
        value->push_back(std::move(item));
        Dirty();
    }
    void AddRange(const std::vector<T>& items)
    {
        value->insert(value->end(), items.begin(), items.end());
        Dirty();
    }
    /// Throws std::out_of_range for a position beyond the end.
    void Insert(std::size_t index, T item)
    {
        if (index > value->size())
            throw std::out_of_range("Index must be within the bounds of the List");
        value->insert(value->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Dirty();
    }
    bool Remove(const T& item)
    {
        const auto found = std::find(value->begin(), value->end(), item);
        const bool removed = found != value->end();
        if (removed)
            value->erase(found);
        Dirty();
        return removed;
    }
    void RemoveAt(std::size_t index)
    {
        if (index >= value->size())
            throw std::out_of_range("Index was out of range");
        value->erase(value->begin() + static_cast<std::ptrdiff_t>(index));
        Dirty();
    }
    void Clear()
    {
        value->clear();
        Dirty();
    }

    /// Writes the node's form with the options' formatters.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override
    {
        options.Write(writer, value);
    }
    /// A nil is read as an empty list.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override
    {
        value = options.Read<Utils::Array<T>>(reader);
        if (!value)
            value.emplace();
    }
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override
    {
        throw std::logic_error("UdValue cannot contains children");
    }

private:
    const std::vector<T>& Read() const
    {
        Track();
        return *value;
    }

    Utils::Array<T> value;
};

} // namespace Content::Scripts::DataModels::DataVariants
