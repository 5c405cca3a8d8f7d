#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Vardello::BalanceSimulator {

/// A small map of figures by key, which keeps the order in which the keys first came.
template <class T>
class Ledger {
public:
    struct Entry {
        std::string key;
        T value{};
    };

    /// Null for an unknown key.
    const T* Find(std::string_view key) const
    {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        return entry == entries.end() ? nullptr : &entry->value;
    }

    /// Zero for an unknown key.
    T Get(std::string_view key) const
    {
        const T* value = Find(key);
        return value ? *value : T{};
    }

    /// An unknown key is entered with zero.
    T& operator[](std::string_view key)
    {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        return entry == entries.end() ? entries.emplace_back(std::string(key)).value : entry->value;
    }

    /// Does nothing for a key that is already known.
    void KeepFirst(std::string_view key, T value)
    {
        if (!Find(key))
            entries.push_back({std::string(key), value});
    }

    const std::vector<Entry>& Entries() const { return entries; }

    /// Equal values stay in their order.
    template <class Order>
    std::vector<Entry> SortedByValue(Order order) const
    {
        std::vector<Entry> sorted = entries;
        std::ranges::stable_sort(sorted, order, &Entry::value);
        return sorted;
    }

private:
    std::vector<Entry> entries;
};

} // namespace Vardello::BalanceSimulator
