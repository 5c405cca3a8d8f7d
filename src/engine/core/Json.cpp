/*
 * Implements the JSON value on top of a variant. The type tests ask which alternative is held, and
 * the As readers go through Expect, which throws when it is another. Dump passes the value to a
 * Writer, which walks it recursively and gathers the text in one string. Objects are plain vectors
 * of members, so Find, Set and Remove search them one by one.
 */
#include "engine/core/Json.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Variant is deduced with its constness, so one template serves the const and the mutable readers.
// The reference points into the value itself.
template <class T, class Variant>
auto& Expect(Variant& value, const char* description)
{
    auto* held = std::get_if<T>(&value);
    if (!held)
        throw JsonError(fmt::format("expected {}", description));
    return *held;
}

class Writer {
public:
    explicit Writer(int indent) : indent(indent) {}

    void Write(const Json& json)
    {
        // Integers must be asked for before numbers, since IsNumber is true of both and WriteReal
        // would add ".0".
        if (json.IsObject())
            WriteList('{', json.AsObject(), '}');
        else if (json.IsArray())
            WriteList('[', json.AsArray(), ']');
        else if (json.IsString())
            WriteString(json.AsString());
        else if (json.IsInteger())
            text += std::to_string(json.AsInteger());
        else if (json.IsNumber())
            WriteReal(json.AsDouble());
        else
            text += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }

    std::string text;

private:
    // This overload lets WriteList handle the members of an object just like the elements of an
    // array.
    void Write(const Json::Member& member)
    {
        WriteString(member.first);
        text += indent > 0 ? ": " : ":";
        Write(member.second);
    }

    template <class List>
    void WriteList(char open, const List& items, char close)
    {
        text += open;
        ++depth;
        for (const auto& item : items) {
            // Compared by address, because equal elements may repeat: the second 1 of [1, 1] still
            // needs its comma.
            if (&item != &items.front())
                text += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the list. An empty list gets no break and stays "[]".
        --depth;
        if (!items.empty())
            BreakLine();
        text += close;
    }

    void BreakLine()
    {
        // At depth 2 with an indent of 4, the line starts with 8 spaces.
        if (indent > 0)
            text.append("\n").append(depth * indent, ' ');
    }

    void WriteReal(double value)
    {
        // JSON has no number for NaN or the infinities, so they are written as strings.
        if (!std::isfinite(value))
            return WriteString(FormatNumber(value, "0"));
        // The shortest digits that read back as the same double. 2.0 gives "2" and needs the ".0",
        // or it would be parsed as an integer; 1e30 has an exponent and needs nothing. The check
        // looks at digits, where the "e" is still lower case.
        const std::string digits = fmt::format("{}", value);
        text += ToUpper(digits);
        if (digits.find_first_of(".e") == digits.npos)
            text += ".0";
    }

    void WriteString(std::string_view value)
    {
        constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view escapes = "\"\\bfnrt";
        text += '"';
        for (std::size_t offset = 0; offset < value.size();) {
            // The loop has no step of its own and relies on DecodeUtf8 to move offset on.
            const char32_t character = DecodeUtf8(value, offset);
            // Tested first, so that the casts to char below see only ASCII.
            if (character >= 0x80)
                AppendUtf8(text, character);
            else if (const auto c = static_cast<char>(character); c >= ' ' && c != '"' && c != '\\')
                text += c;
            else if (const std::size_t index = escaped.find(c); index != escaped.npos)
                text.append({'\\', escapes[index]});
            else
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
        text += '"';
    }

    int indent;
    int depth = 0;
};

} // namespace

// The variant starts as its first alternative, which must therefore stay nullptr_t.
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
// Widening 0.1f directly would give about 0.10000000149; going through its text "0.1" gives the
// double nearest to 0.1. If the text does not parse, the widened value is used.
Json::Json(float value) : value(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::string Json::Dump(int indent) const
{
    Writer writer(indent);
    writer.Write(*this);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(writer.text);
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::nullptr_t>(value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<std::int64_t>(value);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(value);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<Array>(value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<Object>(value);
}

bool Json::AsBool() const
{
    return Expect<bool>(value, "true or false");
}

std::int64_t Json::AsInteger() const
{
    return Expect<std::int64_t>(value, "a whole number");
}

double Json::AsDouble() const
{
    // An integer beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>(value, "a text");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>(value, "an array");
}

Json::Array& Json::AsArray()
{
    return Expect<Array>(value, "an array");
}

const Json::Object& Json::AsObject() const
{
    return Expect<Object>(value, "an object");
}

Json::Object& Json::AsObject()
{
    return Expect<Object>(value, "an object");
}

// The pointer leads into the member vector, so appending or removing members can leave it
// dangling.
const Json* Json::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    const auto member = std::ranges::find(AsObject(), key, &Member::first);
    return member == AsObject().end() ? nullptr : &member->second;
}

// Only null turns into an object; a value of another type makes AsObject throw.
Json& Json::Set(std::string_view key, Json member)
{
    if (IsNull())
        value = Object();
    Object& members = AsObject();
    if (const auto existing = std::ranges::find(members, key, &Member::first); existing != members.end())
        existing->second = std::move(member);
    else
        members.emplace_back(key, std::move(member));
    return *this;
}

bool Json::Remove(std::string_view key)
{
    return IsObject() && std::erase_if(AsObject(), [key](const Member& member) { return member.first == key; }) > 0;
}

// Type and order count: the integer 1 differs from the real 1.0, and so do objects with the same
// members in another order.
bool Json::operator==(const Json& other) const
{
    return value == other.value;
}

} // namespace Engine
