#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Vardello::Utils {

/// A map that can also be filled from, and written to, two parallel lists.
template <class TKey, class TValue>
class ListBackedDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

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
