#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Vardello::Utils {

/// A map that can also be filled from, and written to, two parallel lists. The lists follow the map's order: its keys'
/// order by default, their first insertion with an OrderedDictionary.
template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ListBackedDictionary : public Map {
public:
    using Map::Map;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    /// Replaces the entries with the lists' pairs. Of two equal keys the later holds; an unpaired rest is ignored.
    void LoadFromLists()
    {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }

    /// Replaces the lists with the entries.
    void SaveToLists()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::ListBackedDictionary;
}
