#include "foundation/services/SavableCache.h"

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/Prelude.h"

#include <map>
#include <optional>

namespace Vardello {

namespace {

/// The keys and tokens in the order in which they came. Each keeps its text, so that a write serialises only what has
/// changed: the minimap's fog alone is over a megabyte.
class SaveDocument {
public:
    /// Throws unless the text is an object, null or blank.
    static SaveDocument Parse(std::string_view text)
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(ByteOrderMark))
            text.remove_prefix(ByteOrderMark.size());
        Json root = Trim(text).empty() ? Json() : Json::Parse(text);
        SaveDocument document;
        if (!root.IsNull())
            for (auto& [key, token] : root.AsObject())
                document.Put(key, std::move(token));
        return document;
    }

    const Json* Find(std::string_view key) const
    {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].token;
    }

    void Put(std::string_view key, Json token)
    {
        auto place = places.find(key);
        if (place == places.end()) {
            place = places.emplace(key, entries.size()).first;
            entries.push_back({std::string(key), {}, {}});
        }
        Entry& entry = entries[place->second];
        entry.token = std::move(token);
        entry.text.clear();
    }

    /// The file's contents; good until the next call.
    const std::string& Text()
    {
        text = "{";
        for (Entry& entry : entries) {
            if (entry.text.empty())
                entry.text = "\n  " + Json(entry.key).Dump() + ": " + ReplaceAll(entry.token.Dump(2), "\n", "\n  ");
            text += entry.text;
            text += &entry == &entries.back() ? '\n' : ',';
        }
        return text += '}';
    }

private:
    struct Entry {
        std::string key;
        Json token;
        /// Empty until it is first written after a change.
        std::string text;
    };

    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> places;
    std::string text;
};

/// The save file and the document read from it.
class SaveStore : public Tracked {
public:
    SaveStore() { Platform::OnSuspend().Subscribe(*this, &SaveStore::Sync); }
    /// Components still write while they are destroyed, after the last suspend.
    ~SaveStore() override { Sync(); }

    const std::filesystem::path& Path() const { return path; }
    void Unload() { document.reset(); }

    SaveDocument& Document()
    {
        if (!document)
            Load();
        return *document;
    }

    /// Writes the whole store now. Each key keeps its text, so only what has changed is serialised again.
    void Write()
    {
        try {
            Replace(Document().Text());
        } catch (const std::exception& error) {
            Log::Error("[Savable] Failed to save: {}", error.what());
        }
    }

    /// Throws when the file cannot be written.
    void Replace(std::string_view contents)
    {
        if (fileIsUnreadable && std::filesystem::exists(path))
            Log::Warning("[Savable] The unreadable save is kept as {}", Files::SetAside(path).string());
        fileIsUnreadable = false;
        Files::Replace(path, contents);
        needsSync = true;
    }

private:
    void Load()
    {
        document.emplace();
        try {
            document = SaveDocument::Parse(Files::Read(path).value_or(""));
            fileIsUnreadable = false;
        } catch (const std::exception& error) {
            fileIsUnreadable = true;
            Log::Error("[Savable] Failed to load save file: {}", error.what());
        }
    }

    void Sync()
    {
        if (std::exchange(needsSync, false))
            Log::Guarded("Savable", [this] { Files::Sync(path); });
    }

    std::filesystem::path path = Platform::DataFolder() / "save.json";
    std::optional<SaveDocument> document;
    bool fileIsUnreadable = false;
    bool needsSync = false;
};

SaveStore& Store()
{
    return Global<SaveStore>();
}

} // namespace

void SavableCache::EnsureLoaded()
{
    Store().Document();
}

const Json* SavableCache::Find(std::string_view key)
{
    return Store().Document().Find(key);
}

void SavableCache::Put(std::string_view key, Json token)
{
    Store().Document().Put(key, std::move(token));
}

void SavableCache::SaveToFile()
{
    Store().Write();
}

std::filesystem::path SavableCache::GetSaveFilePath()
{
    return Store().Path();
}

void SavableCache::ReloadFromFile()
{
    Store().Unload();
    EnsureLoaded();
}

void SavableCache::ImportFromFile(const std::filesystem::path& path)
{
    const std::optional<std::string> contents = Files::Read(path);
    if (!contents) {
        Log::Error("[Savable] File not found: {}", path.string());
        return;
    }
    Store().Replace(*contents);
    Store().Unload();
    Log::Info("[Savable] Imported from {}", path.string());
}

void SavableCache::ExportToFile(const std::filesystem::path& path)
{
    SaveToFile();
    Files::Replace(std::filesystem::absolute(path), Store().Document().Text());
    Log::Info("[Savable] Exported to {}", path.string());
}

void SavableCache::ClearAll()
{
    Store().Document() = {};
    SaveToFile();
    Log::Info("[Savable] All data cleared");
}

} // namespace Vardello
