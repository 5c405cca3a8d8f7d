#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Vardello::Utils {

/// A registry of the live scene things of one kind, by key and in order of registration. Each kind is a subclass with
/// `static Kind& Instance() { return Global<Kind>(); }`. TValue is Tracked, or an interface of Tracked classes.
template <class TKey, class TValue>
class BaseCache {
public:
    using Entries = std::map<TKey, Engine::Ref<TValue>, std::less<>>;

    /// Both are raised once the registry has changed.
    Engine::Event<const TKey&, TValue&> OnRegister;
    Engine::Event<const TKey&, TValue&> OnUnregister;

    virtual ~BaseCache() = default;

    /// False, and nothing changes, for a missing value or a key that is taken.
    bool Register(const TKey& key, Engine::Ref<TValue> value) { return value && InternalRegister(key, *value); }
    /// False for an unknown key.
    bool Unregister(const TKey& key) { return InternalUnregister(key); }
    /// Removes the entry only while that very object holds the key.
    bool Unregister(const TKey& key, Engine::Ref<TValue> expectedValue)
    {
        return InternalUnregister(key, expectedValue.Get());
    }

    /// Null for an unknown key.
    TValue* Get(const TKey& key) const
    {
        const auto entry = cache.find(key);
        return entry == cache.end() ? nullptr : entry->second.Get();
    }

    bool TryGet(const TKey& key, TValue*& value) const
    {
        value = Get(key);
        return value != nullptr;
    }

    bool Contains(const TKey& key) const { return cache.contains(key); }
    int Count() const { return static_cast<int>(cache.size()); }

    /// The live entries, in key order. Writing here bypasses Values and the events.
    Entries& Cache() { return cache; }
    const Entries& Cache() const { return cache; }
    /// The live list, in order of registration. Iterate over a copy if the loop may register or unregister.
    const std::vector<Engine::Ref<TValue>>& Values() const { return values; }

    /// Raises no event, and keeps the listeners.
    void Clear()
    {
        cache.clear();
        values.clear();
    }

    virtual void ClearEvents()
    {
        OnRegister.Clear();
        OnUnregister.Clear();
    }

protected:
    BaseCache() = default;

    virtual bool InternalRegister(const TKey& key, TValue& value)
    {
        if (!cache.try_emplace(key, &value).second)
            return false;
        values.emplace_back(&value);
        OnRegister.Raise(key, value);
        return true;
    }

    virtual bool InternalUnregister(const TKey& key) { return Remove(key); }

    virtual bool InternalUnregister(const TKey& key, const TValue* expectedValue)
    {
        return Get(key) == expectedValue && Remove(key);
    }

private:
    bool Remove(const TKey& key)
    {
        // The node keeps the key alive for the listeners.
        const auto node = cache.extract(key);
        if (!node)
            return false;
        TValue* value = node.mapped();
        if (const auto listed = std::find(values.begin(), values.end(), value); listed != values.end())
            values.erase(listed);
        if (value)
            OnUnregister.Raise(node.key(), *value);
        return true;
    }

    Entries cache;
    std::vector<Engine::Ref<TValue>> values;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::BaseCache;
}
