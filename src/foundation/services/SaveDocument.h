#pragma once

#include "engine/core/Json.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vardello {

/// The keys and tokens of "save.json" in the order in which they came. Each keeps its text, so that a write serialises
/// only what has changed: the minimap's fog alone is over a megabyte.
class SaveDocument {
public:
    /// Throws JsonError unless the text is an object, null or blank.
    static SaveDocument Parse(std::string_view text);
    /// Whatever members of a damaged text can still be read.
    static SaveDocument Salvage(std::string_view text);
    /// Whether the text is blank or null, which the game never writes.
    static bool HoldsNothing(std::string_view text);

    std::size_t Size() const { return entries.size(); }
    const Engine::Json* Find(std::string_view key) const;
    /// Replaces the key's token in its place, or adds it last.
    void Put(std::string_view key, Engine::Json token);
    /// Adds the other's keys that this one lacks, after its own; returns how many.
    std::size_t AddMissing(const SaveDocument& other);

    /// A key that was found under a name that a fault had changed.
    struct MendedName {
        std::string found, name;
        /// Whether the value found under the damaged name was the wrong kind for the key, and the copy's was taken.
        bool valueFromTheCopy;
    };
    /// Puts back the keys of the text, which this was parsed from, whose names a fault has changed. The game never
    /// drops a key and adds new ones last, so a save begins with the keys of its last good copy in their order: a key
    /// of the copy that the save lacks, in whose place the save holds a key that the copy does not know (or one that
    /// the save holds twice), is that key under a damaged name. Its value is kept unless it is of another kind than the
    /// copy's. Keys merely in another order are left as they are.
    std::vector<MendedName> MendNames(std::string_view text, const SaveDocument& lastGood);

    /// The file's contents; good until the next call.
    const std::string& Text();

private:
    /// Whether this holds the other's keys in their order, and then perhaps more.
    bool BeginsWithTheKeysOf(const SaveDocument& other) const;

    struct Entry {
        std::string key;
        Engine::Json token;
        /// Empty until it is first written after a change.
        std::string text;
    };

    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> places;
    std::string text;
};

} // namespace Vardello
