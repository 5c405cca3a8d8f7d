#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Content::Scripts::DataModels {

/// The base of every configuration entry: its key, unique within its configuration by convention.
struct Entry {
    std::string key;
    virtual ~Entry() = default;
};

} // namespace Content::Scripts::DataModels

namespace Content::Scripts::Data::Scripts {

/// The base of the configuration assets that the root is given; GetConfig finds one by its type.
class ConfigAsset {
public:
    /// An asset is held through this base.
    virtual ~ConfigAsset() = default;
};

/// A configuration asset: its entries in editor order.
template <class TEntry>
class Config : public ConfigAsset {
public:
    /// The entries, as read, and as the models see them.
    std::vector<TEntry> entries;

    /// The entries, in editor order.
    const std::vector<TEntry>& Entries() const { return entries; }
    /// The first entry with the key, compared exactly; null when there is none.
    const TEntry* TryGetConfigByKey(const std::string& key) const
    {
        for (const TEntry& entry : entries)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }
    static const std::string& SelectKey(const TEntry& entry) { return entry.key; }
};

} // namespace Content::Scripts::Data::Scripts
