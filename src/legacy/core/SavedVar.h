#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Content::Scripts::Utils {

namespace SavedPreferences {
/// Whether the engine's preference store holds the key; for the saved values' templates.
bool Has(const std::string& key);
/// Takes the key out of the preference store; nothing for a key that it lacks.
void Delete(const std::string& key);
} // namespace SavedPreferences

/// A saved value seen without its type.
class ISavedVar {
public:
    /// A saved value is held through this interface.
    virtual ~ISavedVar() = default;
    /// The store's key.
    virtual const std::string& Key() const = 0;
    /// Writes the value now, also without auto-save.
    virtual void ForceSave() = 0;
    /// Throws std::invalid_argument for a stored text of another type; the value is then unchanged.
    virtual void ForceRestore() = 0;
    /// Deletes the key from the store and takes the default again; writes nothing.
    virtual void Reset() = 0;
};

/// One value in the engine's preference store under a key, with a default for when the store lacks the key. With
/// auto-save every assignment is written at once; nothing here flushes the store to disk.
template <class T>
class SavedVar : public ISavedVar {
public:
    /// Whether the store holds the key, whatever its type.
    static bool Exist(const std::string& key);

    /// The value now.
    const T& Value() const { return value; }
    /// Writes through with auto-save, also for an equal value.
    void SetValue(T newValue)
    {
        value = std::move(newValue);
        if (isAutoSave)
            SaveValue();
    }
    // The saved value's interface, as ISavedVar describes it.
    const std::string& Key() const override { return key; }
    void ForceSave() override { SaveValue(); }
    void ForceRestore() override { RestoreValue(); }
    void Reset() override;
    /// Switches auto-save on or off for the assignments that follow; neither writes anything now.
    void EnableAutoSave() { isAutoSave = true; }
    void DisableAutoSave() { isAutoSave = false; }

protected:
    SavedVar(std::string key, T defaultValue, bool autoSave)
        : defaultValue(defaultValue), isAutoSave(autoSave), key(std::move(key)), value(std::move(defaultValue))
    {
    }
    /// Reads the stored value, or restores the default when none is stored; a subclass's constructor calls it.
    void Initialize();
    virtual void RestoreValue() = 0;
    virtual void SaveValue() = 0;

    T defaultValue;
    bool isAutoSave;
    bool isInitialized = false;
    std::string key;
    T value;
};

/// How each stored type is written into the store and read back.
namespace SavedEncodings {

/// A number in the store's own kind for integers.
struct Int {
    /// The stored value of the key, and the value written under it.
    static std::int32_t Read(const std::string& key);
    static void Write(const std::string& key, std::int32_t value);
};
/// A number in the store's own kind for floats.
struct Float {
    /// The stored value of the key, and the value written under it.
    static float Read(const std::string& key);
    static void Write(const std::string& key, float value);
};
/// The text as it stands.
struct Text {
    /// The stored value of the key, and the value written under it.
    static std::string Read(const std::string& key);
    static void Write(const std::string& key, const std::string& value);
};
/// "True" or "False"; reads either in any case, blanks around it ignored.
struct Bool {
    /// The stored value of the key, and the value written under it.
    static bool Read(const std::string& key);
    static void Write(const std::string& key, bool value);
};
/// The decimal digits of the value.
struct Long {
    /// The stored value of the key, and the value written under it.
    static std::int64_t Read(const std::string& key);
    static void Write(const std::string& key, std::int64_t value);
};
/// The value in 15 significant digits.
struct Double {
    /// The stored value of the key, and the value written under it.
    static double Read(const std::string& key);
    static void Write(const std::string& key, double value);
};
/// A JSON object with the numbers x, y and z.
struct Vector3 {
    /// The stored value of the key, and the value written under it.
    static Engine::Vec3 Read(const std::string& key);
    static void Write(const std::string& key, const Engine::Vec3& value);
};
/// The JSON of a SerializableListWrapper around the list.
struct ListString {
    /// The stored value of the key, and the value written under it.
    static std::vector<std::string> Read(const std::string& key);
    static void Write(const std::string& key, const std::vector<std::string>& value);
};

} // namespace SavedEncodings

/// A saved value of one stored type. A stored text that does not parse as the type throws std::invalid_argument,
/// out of the constructor or out of ForceRestore.
template <class T, class Encoding>
class SavedValue final : public SavedVar<T> {
public:
    /// Reads the stored value of the key, or takes the default when there is none.
    SavedValue(std::string key, T defaultValue, bool autoSave)
        : SavedVar<T>(std::move(key), std::move(defaultValue), autoSave)
    {
        this->Initialize();
    }

protected:
    void RestoreValue() override
    {
        this->value = SavedVar<T>::Exist(this->key) ? Encoding::Read(this->key) : this->defaultValue;
    }
    void SaveValue() override { Encoding::Write(this->key, this->value); }
};

/// The saved values of each stored type.
using SavedInt = SavedValue<std::int32_t, SavedEncodings::Int>;
using SavedFloat = SavedValue<float, SavedEncodings::Float>;
using SavedString = SavedValue<std::string, SavedEncodings::Text>;
using SavedBool = SavedValue<bool, SavedEncodings::Bool>;
using SavedLong = SavedValue<std::int64_t, SavedEncodings::Long>;
using SavedDouble = SavedValue<double, SavedEncodings::Double>;
using SavedVector3 = SavedValue<Engine::Vec3, SavedEncodings::Vector3>;
using SavedListString = SavedValue<std::vector<std::string>, SavedEncodings::ListString>;

template <class T>
bool SavedVar<T>::Exist(const std::string& key)
{
    return SavedPreferences::Has(key);
}

template <class T>
void SavedVar<T>::Initialize()
{
    if (std::exchange(isInitialized, true))
        return;
    if (Exist(key))
        RestoreValue();
    else if (isAutoSave)
        SaveValue();
}

template <class T>
void SavedVar<T>::Reset()
{
    SavedPreferences::Delete(key);
    value = defaultValue;
}

} // namespace Content::Scripts::Utils
