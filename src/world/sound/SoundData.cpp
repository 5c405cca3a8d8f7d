/*
 * Finds sounds by a linear scan; the returned pointer leads into the vector and is valid only
 * until its entries are moved.
 */
#include "world/sound/SoundData.h"

#include <algorithm>

namespace Vardello::Sound {

const SoundEntry* SoundData::GetEntry(std::string_view key) const
{
    const auto entry = std::ranges::find(entries, key, &SoundEntry::key);
    return entry == entries.end() ? nullptr : &*entry;
}

} // namespace Vardello::Sound
