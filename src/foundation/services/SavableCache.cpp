#include "foundation/services/SavableCache.h"

#include "engine/core/FailureLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/LastGoodCopy.h"
#include "engine/platform/Platform.h"
#include "foundation/Prelude.h"
#include "foundation/services/SaveDocument.h"

#include <optional>

namespace Vardello {

namespace {

/// Far beyond any save that play makes, the largest of which, with the whole map's fog, is under 2 MB: a longer file is
/// refused unread, for each start would otherwise spend minutes rewriting it.
constexpr std::uintmax_t MostBytesOfASave = 16 << 20;

/// The save file and the document read from it, with the last copy of it that loaded whole.
class SaveStore : public Tracked {
public:
    SaveStore() { Platform::OnSuspend().Subscribe(*this, &SaveStore::Sync); }
    /// Components still write while they are destroyed, after the last suspend.
    ~SaveStore() override { Sync(); }

    const std::filesystem::path& Path() const { return path; }
    void Unload()
    {
        document.reset();
        lastGood.reset();
    }

    /// Throws when a file cannot be read for a reason other than what it holds: then nothing may be written.
    SaveDocument& Document()
    {
        if (!document)
            document = Load();
        return *document;
    }

    /// Writes the whole store now. Of a run of failures, only the first of each kind is logged, and then the write
    /// that works.
    void Write()
    {
        SaveDocument& saved = Document();
        failures.Try([&] { Replace(saved.Text()); });
    }

    /// Throws when the file cannot be written. A damaged file stays where it is until the new one replaces it, for an
    /// end of the game before then must find it again. A link to a damaged file is kept aside itself, as every damaged
    /// file of the program's is, and what it leads to stays as it was: the new save takes the link's place.
    void Replace(std::string_view contents)
    {
        if (fileIsDamaged && std::filesystem::exists(path)) {
            replacesTheLink = std::filesystem::is_symlink(path);
            const std::string aside = Files::KeepAside(path).string();
            if (replacesTheLink)
                Log::Warning("[Savable] The damaged save is left as it was, where its link leads; the link is kept as "
                             "{}, and the game saves in a file of its own",
                             aside);
            else
                Log::Warning("[Savable] The damaged save is kept as {}", aside);
        }
        fileIsDamaged = false;
        if (replacesTheLink)
            Files::ReplaceInside(path.parent_path(), path.filename(), contents);
        else
            Files::Replace(path, contents);
        replacesTheLink = false;
        needsSync = true;
    }

    /// The last good copy's token for a key whose token in the save cannot be read, when the copy's can: the copy
    /// then stays as it was before this start, for it holds what the save has lost.
    const Json* InPlaceOfUnreadable(std::string_view key, const std::function<bool(const Json&)>& readable)
    {
        const Json* copy = LastGood().document ? LastGood().document->Find(key) : nullptr;
        if (!copy || !readable(*copy)) {
            Log::Warning("[Savable] The save's value of {} cannot be read, and the last good copy holds none that can: "
                         "it starts from its default",
                         Log::Quoted(key));
            return nullptr;
        }
        Log::Warning("[Savable] The save's value of {} cannot be read, so the last good copy's was taken",
                     Log::Quoted(key));
        Document().Put(key, *copy);
        MarkDamaged();
        if (std::exchange(copyRefreshed, false))
            KeepAsLastGood(LastGood().text);
        return Document().Find(key);
    }

    /// A file that the developer has put in the save's place: what later starts compare the save with.
    void Import(std::string_view contents)
    {
        Replace(contents);
        KeepAsLastGood(contents);
        Unload();
    }

private:
    SaveDocument Load()
    {
        fileIsDamaged = false;
        replacesTheLink = false;
        copyRefreshed = false;
        copyStaysAsItWas = false;
        std::optional<std::string> text;
        try {
            text = ReadOrStop(path);
        } catch (const TooLong& error) {
            Log::Error("[Savable] Failed to load save file: {}", error.what());
            MarkDamaged();
            return Salvage({});
        }
        if (!text)
            return {};
        if (SaveDocument::HoldsNothing(*text))
            return InPlaceOfNothing();
        try {
            SaveDocument whole = SaveDocument::Parse(*text);
            // The game writes every key that it reads at its first start, so an empty object is no save of it.
            if (whole.Size() == 0)
                return InPlaceOfNothing();
            if (!MendedNames(*text, whole)) {
                LastGood(); // held in memory, for a value that a cell finds unreadable later
                KeepAsLastGood(*text);
                copyRefreshed = true;
            }
            return whole;
        } catch (const JsonError& error) {
            Log::Error("[Savable] Failed to load save file: {}", error.what());
            MarkDamaged();
        }
        return Salvage(*text);
    }

    /// Whether the save, read whole, held keys under names that a fault had changed, which are now put back: then it
    /// is damaged, kept aside by the first write, and does not become the last good copy.
    bool MendedNames(std::string_view text, SaveDocument& whole)
    {
        const std::optional<SaveDocument>& copy = LastGood().document;
        const std::vector<SaveDocument::MendedName> mended =
            copy ? whole.MendNames(text, *copy) : std::vector<SaveDocument::MendedName>();
        if (mended.empty())
            return false;
        std::string names;
        for (const auto& [found, name, valueFromTheCopy] : mended)
            names += fmt::format("{}{} as {}{}", names.empty() ? "" : ", ", Log::Quoted(found), Log::Quoted(name),
                                 valueFromTheCopy ? ", with the last good copy's value" : "");
        Log::Warning("[Savable] The save held {} {} under a damaged name, each read under the name that the last good "
                     "copy holds in its place: {}",
                     mended.size(), mended.size() == 1 ? "key" : "keys", names);
        MarkDamaged();
        return true;
    }

    /// A file that holds nothing that the game writes: not the last good copy, which is loaded in its place.
    SaveDocument InPlaceOfNothing()
    {
        copyStaysAsItWas = true;
        const std::optional<SaveDocument>& copy = LastGood().document;
        Log::Warning(copy ? "[Savable] The save holds nothing, so the last good copy was loaded"
                          : "[Savable] The save holds nothing, and there is no last good copy: the game starts anew");
        return copy.value_or(SaveDocument());
    }

    /// The keys of a damaged save that can still be read, and the rest from the last good copy.
    SaveDocument Salvage(std::string_view text)
    {
        SaveDocument salvaged = SaveDocument::Salvage(text);
        const std::size_t readable = salvaged.Size();
        const std::optional<SaveDocument>& copy = LastGood().document;
        if (!copy) {
            Log::Warning("[Savable] Loaded the {} keys of the save that could still be read; there is no last good "
                         "copy",
                         readable);
            return salvaged;
        }
        const std::size_t fromLastGood = salvaged.AddMissing(*copy);
        Log::Warning("[Savable] Loaded the {} keys of the save that could still be read, and {} more from the last "
                     "good copy",
                     readable, fromLastGood);
        return salvaged;
    }

    /// Nothing when there is none, or none that can be read: the copy only stands behind the save, so one that is too
    /// long, a folder, a pipe or unreadable is passed over with a line, and the next whole load replaces it.
    /// Read once for each load of the save.
    struct LastGoodDocument {
        std::optional<SaveDocument> document;
        std::string text;
    };
    const LastGoodDocument& LastGood()
    {
        if (!lastGood)
            lastGood = ReadLastGood();
        return *lastGood;
    }
    LastGoodDocument ReadLastGood() const
    {
        std::optional<std::string> text = lastGoodFile.Read();
        if (!text)
            return {};
        try {
            return {SaveDocument::Parse(*text), *std::move(text)};
        } catch (const JsonError& error) {
            Log::Warning("[Savable] The last good copy is damaged too ({}); only what of it can still be read stands "
                         "behind the save",
                         error.what());
            return {SaveDocument::Salvage(*text), *std::move(text)};
        }
    }

    /// The text has just been parsed whole. It is on the disk before it replaces the old copy, since writes of the save
    /// are not synced, and after a power cut this copy may be all that is whole.
    void KeepAsLastGood(std::string_view text) { lastGoodFile.Refresh(text); }

    /// A file longer than any save, which is refused unread.
    struct TooLong : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A file that exists but cannot be read may be whole, so the game must not go on to write over it; one that is too
    /// long to be a save throws TooLong.
    static std::optional<std::string> ReadOrStop(const std::filesystem::path& file)
    {
        try {
            return Files::Read(file, MostBytesOfASave);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_too_large)
                throw TooLong(error.what());
            throw std::runtime_error(fmt::format("the save cannot be read, and nothing was written: {}", error.what()));
        }
    }

    /// The save is damaged: kept aside by the first write, and the last good copy stays as it was before this start.
    void MarkDamaged()
    {
        fileIsDamaged = true;
        copyStaysAsItWas = true;
    }

    /// Once the written save is on the disk, it becomes the last good copy, so that the copy knows the keys that the
    /// game has made since the start: a new player's first ones included, who has no copy before.
    void Sync()
    {
        if (!std::exchange(needsSync, false))
            return;
        Log::Guarded("Savable", [this] { Files::Sync(path); });
        if (!copyStaysAsItWas && document)
            KeepAsLastGood(document->Text());
    }

    std::filesystem::path path = Platform::DataFolder() / "save.json";
    Files::LastGoodCopy lastGoodFile{path, "[Savable]", MostBytesOfASave};
    std::optional<SaveDocument> document;
    std::optional<LastGoodDocument> lastGood;
    bool fileIsDamaged = false;
    /// Whether the save is a link to a damaged file, which the next write replaces itself rather than writes through.
    bool replacesTheLink = false;
    /// Whether this load of the save has replaced the last good copy, whose earlier text LastGood() holds.
    bool copyRefreshed = false;
    /// Whether this load of the save found it damaged, so that nothing of it may become the last good copy.
    bool copyStaysAsItWas = false;
    Log::FailureLog failures{"[Savable] Failed to save:", "[Savable] Saving works again"};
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

const SaveDocument& SavableCache::Cache()
{
    return Store().Document();
}

const Json* SavableCache::Find(std::string_view key)
{
    return Cache().Find(key);
}

const Json* SavableCache::InPlaceOfUnreadable(std::string_view key, const std::function<bool(const Json&)>& readable)
{
    return Store().InPlaceOfUnreadable(key, readable);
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
    Store().Import(*contents);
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
