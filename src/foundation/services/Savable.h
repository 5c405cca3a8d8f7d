#pragma once

#include "foundation/services/SavableCache.h"
#include "foundation/services/SaveConverter.h"

#include <optional>
#include <string>

namespace Vardello {

/// One saved value under one key. A cell reads the store once, so it does not see what another cell on its key writes.
/// Constructing one may write the file: a component keeps a std::optional of it, and emplaces that in OnCreate.
template <class T>
class Savable {
public:
    /// With saveDefault, a key that the store lacks is written at once; without, nothing happens until first use.
    explicit Savable(std::string key, T defaultValue = {}, bool saveDefault = true)
        : key(std::move(key)), defaultValue(std::move(defaultValue))
    {
        if (!saveDefault)
            return;
        if (SavableCache::Contains(this->key))
            localValue = Load();
        else
            SetValue(this->defaultValue);
    }

    const std::string& Key() const { return key; }

    /// The default when the key is missing, or holds something that is no T and the last good copy has no T for it.
    const T& Value() const
    {
        if (!localValue)
            localValue = Load();
        return *localValue;
    }
    operator const T&() const { return Value(); }

    /// Assigns, and writes the whole file.
    void SetValue(T value)
    {
        SetWithoutSave(std::move(value));
        WriteFile();
    }

    /// Assigns in memory only, for what changes every frame. The next write by any cell takes it along.
    void SetWithoutSave(T value)
    {
        localValue = std::move(value);
        Store();
        dirty = true;
    }

    /// Writes the file if this cell has been assigned since it last did.
    void Flush()
    {
        if (!dirty)
            return;
        Store();
        WriteFile();
    }

    /// A string as it is, nothing for null, and any other value as it is stored.
    std::string ToString() const
    {
        const Engine::Json token = SaveConverter<T>::Write(Value());
        return token.IsString() ? token.AsString() : token.IsNull() ? std::string() : token.Dump();
    }

private:
    /// A value that cannot be read is taken from the last good copy when that holds one that can.
    T Load() const
    {
        const Engine::Json* token = SavableCache::Find(key);
        if (!token)
            return defaultValue;
        if (std::optional<T> value = TryRead(*token))
            return *std::move(value);
        const auto readable = [](const Engine::Json& other) { return TryRead(other).has_value(); };
        const Engine::Json* fromTheCopy = SavableCache::InPlaceOfUnreadable(key, readable);
        return fromTheCopy ? *TryRead(*fromTheCopy) : defaultValue;
    }

    static std::optional<T> TryRead(const Engine::Json& token)
    {
        try {
            return SaveConverter<T>::Read(token);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void Store() const { SavableCache::Put(key, SaveConverter<T>::Write(*localValue)); }

    void WriteFile()
    {
        SavableCache::SaveToFile();
        dirty = false;
    }

    std::string key;
    T defaultValue;
    mutable std::optional<T> localValue;
    bool dirty = false;
};

} // namespace Vardello
