#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vardello::Utils {

/// A dictionary that enumerates its entries in the order in which their keys were first added, so that what reads it
/// back sees the order in which it was written.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using value_type = std::pair<TKey, TValue>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool contains(const TKey& key) const { return positions.contains(key); }
    /// Null when the key is missing.
    TValue* find(const TKey& key)
    {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    const TValue* find(const TKey& key) const { return const_cast<OrderedDictionary*>(this)->find(key); }
    /// Throws std::out_of_range for a missing key.
    TValue& at(const TKey& key)
    {
        if (TValue* value = find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    const TValue& at(const TKey& key) const { return const_cast<OrderedDictionary*>(this)->at(key); }
    /// The value of the key, added with its default at the end when it is new.
    TValue& operator[](const TKey& key)
    {
        if (TValue* value = find(key))
            return *value;
        positions.emplace(key, entries.size());
        return entries.emplace_back(key, TValue{}).second;
    }

    /// False, changing nothing, when the key is taken.
    bool insert(TKey key, TValue value)
    {
        if (contains(key))
            return false;
        positions.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    void insert_or_assign(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
    /// The later entries keep their order.
    bool erase(const TKey& key)
    {
        const auto position = positions.find(key);
        if (position == positions.end())
            return false;
        const std::size_t index = position->second;
        positions.erase(position);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& [other, otherIndex] : positions)
            if (otherIndex > index)
                --otherIndex;
        return true;
    }
    void clear()
    {
        entries.clear();
        positions.clear();
    }

private:
    std::vector<value_type> entries;
    std::map<TKey, std::size_t> positions;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::OrderedDictionary;
}
