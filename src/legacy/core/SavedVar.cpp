/*
 * Reads and writes typed values under preference keys, with one Read and Write pair per encoding.
 * Int, Float and Text pass straight to the matching preference call, while the other encodings go
 * through a string that Read parses again. Text that cannot be parsed ends in ThrowFormat, so
 * callers see std::invalid_argument naming the key. No type is stored beside a value, so a key has
 * to be read with an encoding that fits what was written.
 */
#include "legacy/core/SavedVar.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "legacy/core/SerializableCollections.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace Content::Scripts::Utils {

namespace Preferences = Engine::Preferences;

namespace SavedPreferences {

bool Has(const std::string& key)
{
    return Preferences::Has(key);
}

void Delete(const std::string& key)
{
    Preferences::Delete(key);
}

} // namespace SavedPreferences

namespace SavedEncodings {

namespace {

// Being noreturn, it can end a function such as Bool::Read without a return value after it.
[[noreturn]] void ThrowFormat(const std::string& key)
{
    throw std::invalid_argument("The saved value of '" + key + "' is not in a correct format");
}

/// The stored text as a number, blanks around it ignored, through one of the engine's whole-text parsers.
template <class Number>
Number Parse(const std::string& key, std::optional<Number> (*parse)(std::string_view))
{
    // The parser gets a view of a temporary string, which lives until the call is over; the result
    // is a plain number and keeps no view.
    const std::optional<Number> number = parse(Preferences::GetString(key));
    if (!number)
        ThrowFormat(key);
    return *number;
}

Engine::Json ParseJson(const std::string& key)
{
    // Replaces the parser's own exception, whatever its type, with the common one that names the
    // key.
    try {
        return Engine::Json::Parse(Preferences::GetString(key));
    } catch (const std::exception&) {
        ThrowFormat(key);
    }
}

} // namespace

std::int32_t Int::Read(const std::string& key)
{
    return Preferences::GetInt(key);
}

void Int::Write(const std::string& key, std::int32_t value)
{
    Preferences::SetInt(key, value);
}

float Float::Read(const std::string& key)
{
    return Preferences::GetFloat(key);
}

void Float::Write(const std::string& key, float value)
{
    Preferences::SetFloat(key, value);
}

std::string Text::Read(const std::string& key)
{
    return Preferences::GetString(key);
}

void Text::Write(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
}

bool Bool::Read(const std::string& key)
{
    // The string is held in a local because the trimmed text is a view into it. " TRUE " reads as
    // true, while "1" or an empty text throws.
    const std::string stored = Preferences::GetString(key);
    const std::string_view text = Engine::Trim(stored);
    if (Engine::EqualsIgnoreCase(text, "true"))
        return true;
    if (Engine::EqualsIgnoreCase(text, "false"))
        return false;
    ThrowFormat(key);
}

void Bool::Write(const std::string& key, bool value)
{
    Preferences::SetString(key, value ? "True" : "False");
}

std::int64_t Long::Read(const std::string& key)
{
    return Parse<long long>(key, Engine::ParseInteger);
}

void Long::Write(const std::string& key, std::int64_t value)
{
    // Decimal text keeps all 64 bits: 9007199254740993 comes back exactly, where a double would
    // round it.
    Preferences::SetString(key, std::to_string(value));
}

double Double::Read(const std::string& key)
{
    return Parse<double>(key, Engine::ParseDouble);
}

void Double::Write(const std::string& key, double value)
{
    // Writes at most 15 significant digits, so the sum 0.1 + 0.2 is stored as 0.3 and reads back
    // as 0.3.
    Preferences::SetString(key, fmt::format("{:.15G}", value));
}

Engine::Vec3 Vector3::Read(const std::string& key)
{
    const Engine::Json object = ParseJson(key);
    Engine::Vec3 vector{};
    const char* names[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        // Text that is valid JSON but no object yields a null member and fails like a missing
        // axis. All three axes are required, and other members are ignored.
        const Engine::Json* member = object.IsObject() ? object.Find(names[axis]) : nullptr;
        if (!member || !member->IsNumber())
            ThrowFormat(key);
        vector[axis] = static_cast<float>(member->AsDouble());
    }
    return vector;
}

// The member names have to match those that Read looks up. The vector (1, 2.5, 0) is stored as
// {"x":1,"y":2.5,"z":0}.
void Vector3::Write(const std::string& key, const Engine::Vec3& value)
{
    // Nine significant digits read back as the same float.
    Preferences::SetString(key, fmt::format(R"({{"x":{:.9G},"y":{:.9G},"z":{:.9G}}})", value.x, value.y, value.z));
}

std::vector<std::string> ListString::Read(const std::string& key)
{
    // Both the parsing and the conversion to a list lie inside the try, so a failure in either
    // gives the same error.
    try {
        return SerializableListWrapper<std::string>::FromJson(Preferences::GetString(key)).ToList();
    } catch (const std::exception&) {
        ThrowFormat(key);
    }
}

void ListString::Write(const std::string& key, const std::vector<std::string>& value)
{
    Preferences::SetString(key, SerializableListWrapper<std::string>(value).ToJson());
}

} // namespace SavedEncodings

} // namespace Content::Scripts::Utils
