#include "engine/platform/Preferences.h"

#include "engine/core/FailureLog.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonSalvage.h"
#include "engine/platform/LastGoodCopy.h"
#include "engine/platform/Platform.h"

namespace Engine::Preferences {

namespace {

/// Far beyond what the store holds, a few kilobytes: a longer last good copy is passed over unread.
constexpr std::uintmax_t MostBytesOfTheStore = 1 << 20;

/// Throws JsonError unless the text is a whole object.
Json ParseObject(std::string_view text)
{
    Json whole = Json::Parse(text);
    if (!whole.IsObject())
        throw JsonError("the file holds no object");
    return whole;
}

/// The store in memory, with its last good copy, which stands behind it as the save's does behind the save: a damaged
/// file gives the keys that can still be read and the rest from the copy, and a value of a key that cannot be read is
/// the copy's.
struct Store : Tracked {
    Store()
    {
        Log::Guarded("Preferences", [this] { Load(); });
        Platform::OnSuspend().Subscribe(*this, [] { Save(); });
    }

    void Load()
    {
        lastGoodValues = ReadLastGood();
        std::optional<std::string> text;
        try {
            text = Files::Read(file);
            if (!text)
                return;
            values = ParseObject(*text);
            lastGood.Refresh(*text);
        } catch (const std::runtime_error& error) {
            TakeInPlaceOfDamaged(text.value_or(""), error.what());
        }
    }

    /// The copy's keys, or those of them that can still be read; an empty object when there is none.
    Json ReadLastGood() const
    {
        const std::optional<std::string> text = lastGood.Read();
        if (!text)
            return Json::Object();
        try {
            return ParseObject(*text);
        } catch (const JsonError& error) {
            Log::Warning("[Preferences] The last good copy is damaged too ({}); only what of it can still be read "
                         "stands behind the store",
                         error.what());
            return Json(SalvageMembers(*text));
        }
    }

    /// The keys of the damaged file that can still be read, and the rest from the last good copy; the file is set
    /// aside, and the store in memory written in its place by the next save.
    void TakeInPlaceOfDamaged(std::string_view text, std::string_view fault)
    {
        values = Json(SalvageMembers(text));
        const std::size_t readable = values.AsObject().size();
        std::size_t fromTheCopy = 0;
        for (const auto& [key, value] : lastGoodValues.AsObject())
            if (!values.Find(key)) {
                values.Set(key, value);
                ++fromTheCopy;
            }
        MarkDamaged();
        Log::Warning("[Preferences] Unreadable ({}); kept as {}; loaded the {} keys that could still be read, and {} "
                     "more from the last good copy",
                     fault, Files::SetAside(file).string(), readable, fromTheCopy);
    }

    /// The key's value when `readable` accepts it; for one that it refuses, the last good copy's when it accepts that,
    /// which then takes its place, with a line; otherwise null.
    const Json* Read(std::string_view key, bool (Json::*readable)() const)
    {
        const Json* value = values.Find(key);
        if (!value || (value->*readable)())
            return value;
        const Json* copy = lastGoodValues.Find(key);
        if (!copy || !(copy->*readable)())
            return nullptr;
        Log::Warning("[Preferences] The value of {} cannot be read, so the last good copy's was taken",
                     Log::Quoted(key));
        Set(key, *copy);
        MarkDamaged();
        return values.Find(key);
    }

    void Set(std::string_view key, Json value)
    {
        const Json* old = values.Find(key);
        changed |= !old || *old != value;
        values.Set(key, std::move(value));
    }

    void Write()
    {
        if (!changed)
            return;
        const std::string text = values.Dump(2);
        if (!failures.Try([&] { Files::Replace(file, text); }))
            return;
        changed = false;
        if (!damaged)
            lastGood.Refresh(text);
    }

    /// Nothing of this start may become the last good copy, which holds what the file has lost.
    void MarkDamaged()
    {
        damaged = true;
        changed = true;
    }

    const std::filesystem::path file = Platform::DataFolder() / "preferences.json";
    Files::LastGoodCopy lastGood{file, "[Preferences]", MostBytesOfTheStore};
    Json lastGoodValues = Json::Object();
    Json values = Json::Object();
    bool changed = false;
    /// Whether this start found the file, or a value in it, damaged.
    bool damaged = false;
    Log::FailureLog failures{"[Preferences]", "[Preferences] Saving works again"};
};

const Json* Find(std::string_view key)
{
    return Global<Store>().values.Find(key);
}

} // namespace

bool Has(std::string_view key)
{
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback)
{
    const Json* value = Global<Store>().Read(key, &Json::IsInteger);
    return value ? TruncateToInt(value->AsDouble()) : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Json* value = Global<Store>().Read(key, &Json::IsNumber);
    return value ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const Json* value = Global<Store>().Read(key, &Json::IsString);
    return value ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value)
{
    Global<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Global<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Global<Store>().Set(key, value);
}

void Delete(std::string_view key)
{
    Store& store = Global<Store>();
    store.changed |= store.values.Remove(key);
}

void DeleteAll()
{
    Store& store = Global<Store>();
    store.values = Json::Object();
    store.changed = true;
}

void Save()
{
    Global<Store>().Write();
}

} // namespace Engine::Preferences
