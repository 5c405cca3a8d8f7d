#include "engine/platform/Preferences.h"

#include "engine/core/FailureLog.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace Engine::Preferences {

namespace {

struct Store : Tracked {
    Store()
    {
        Log::Guarded("Preferences", [this] { Load(); });
        Platform::OnSuspend().Subscribe(*this, [] { Save(); });
    }

    void Load()
    {
        try {
            if (const auto text = Files::Read(file))
                values = Json::Parse(*text).AsObject();
        } catch (const std::runtime_error& error) {
            Log::Warning("[Preferences] Unreadable ({}); kept as {}", error.what(), Files::SetAside(file).string());
        }
    }

    void Set(std::string_view key, Json value)
    {
        const Json* old = values.Find(key);
        changed |= !old || *old != value;
        values.Set(key, std::move(value));
    }

    const std::filesystem::path file = Platform::DataFolder() / "preferences.json";
    Json values = Json::Object();
    bool changed = false;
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
    const Json* value = Find(key);
    return value && value->IsInteger() ? TruncateToInt(value->AsDouble()) : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Json* value = Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const Json* value = Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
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
    Store& store = Global<Store>();
    if (!store.changed)
        return;
    if (store.failures.Try([&store] { Files::Replace(store.file, store.values.Dump(2)); }))
        store.changed = false;
}

} // namespace Engine::Preferences
