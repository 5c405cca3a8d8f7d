#pragma once

#include "engine/core/Json.h"
#include "foundation/services/SaveDocument.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Vardello {

/// The whole of "save.json" in memory, read on first use. The game reads and writes it through Savable cells.
class SavableCache {
public:
    SavableCache() = delete;

    /// Reads the file once. Of a damaged one, every key that can still be read is kept and the rest come from the last
    /// good copy; it is logged and set aside by the first write. Throws, having written nothing, when a file cannot be
    /// read for another reason than what it holds.
    static void EnsureLoaded();
    /// The whole save in memory, loaded first when need be; good until the store next changes.
    static const SaveDocument& Cache();
    static bool Contains(std::string_view key) { return Find(key) != nullptr; }
    /// The key's token, or null; good until the store next changes.
    static const Engine::Json* Find(std::string_view key);
    /// For a key whose token a cell cannot read: the last good copy's token for it when `readable` accepts that one,
    /// which then takes its place in the store, and the save counts as damaged (kept aside by the next write, and not
    /// the last good copy); otherwise null, and the cell takes its default. Either way one line names the key.
    static const Engine::Json* InPlaceOfUnreadable(std::string_view key,
                                                   const std::function<bool(const Engine::Json&)>& readable);
    /// Replaces the key's token, or adds it last; the file is not written.
    static void Put(std::string_view key, Engine::Json token);
    /// Replaces the file with the whole store. The values stay in memory when it fails; of a run of failures only the
    /// first is logged, and then the write that works again.
    static void SaveToFile();
    static std::filesystem::path GetSaveFilePath();

    /// For developers. None of the four changes a cell that already holds its value; a failed copy throws.
    static void ReloadFromFile();
    static void ImportFromFile(const std::filesystem::path& path);
    static void ExportToFile(const std::filesystem::path& path);
    static void ClearAll();
};

} // namespace Vardello
