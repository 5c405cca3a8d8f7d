#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace Content::Scripts::Utils {

/// A registry of living scene things by key, in order of registration. The first registration of a key holds; an
/// unregistration tells its listeners while the entry can still be looked up. Keys that are scene things are held as
/// Refs, so an entry whose key or value is gone reads as absent and makes room.
template <class TKey, class TValue>
class UnitRegistry {
public:
    /// Raised after a value has been added.
    Engine::Event<TValue&> OnRegister;
    /// Raised before a value is removed.
    Engine::Event<TValue&> OnUnregister;

    /// Nothing when the key is registered already.
    template <class K>
    void Register(const K& key, TValue& value)
    {
        if (Get(key))
            return;
        Prune();
        entries.push_back({TKey(key), Engine::Ref<TValue>(&value)});
        OnRegister.Raise(value);
    }

    /// Nothing for an absent key.
    template <class K>
    void Unregister(const K& key)
    {
        const auto entry = Find(key);
        if (entry == entries.end())
            return;
        // A listener may change the registry; the value is held apart from the entry.
        const Engine::Ref<TValue> value = entry->value;
        OnUnregister.Raise(*value);
        std::erase_if(entries, [&](const Entry& each) { return each.key == key; });
    }

    /// The value of the key, or null.
    template <class K>
    TValue* Get(const K& key) const
    {
        const auto entry = Find(key);
        return entry == entries.end() ? nullptr : entry->value.Get();
    }

    /// The living values, in order of registration; a copy, so that a walk may register and unregister.
    std::vector<TValue*> Values() const
    {
        std::vector<TValue*> values;
        for (const Entry& entry : entries)
            if (IsLive(entry))
                values.push_back(entry.value);
        return values;
    }

    int Count() const { return static_cast<int>(std::ranges::count_if(entries, IsLive)); }

private:
    struct Entry {
        TKey key;
        Engine::Ref<TValue> value;
    };

    static bool IsLive(const Entry& entry) { return entry.value && KeyIsLive(entry.key); }
    static bool KeyIsLive(const TKey& key)
    {
        if constexpr (requires { static_cast<bool>(key.Get()); })
            return key.Get() != nullptr;
        else
            return true;
    }

    template <class K>
    auto Find(const K& key) const
    {
        return std::ranges::find_if(entries, [&](const Entry& entry) { return IsLive(entry) && entry.key == key; });
    }

    void Prune()
    {
        std::erase_if(entries, [](const Entry& entry) { return !IsLive(entry); });
    }

    std::vector<Entry> entries;
};

} // namespace Content::Scripts::Utils
