#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON, or a value read as a type that it does not have.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their key order. Asset tables are read through AssetNode, which names the place
/// of a mistake.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Deeper nesting than this fails to parse.
    static constexpr int MaxDepth = 64;

    Json(std::nullptr_t = nullptr);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value))
    {
    }
    /// Keeps the float's own shortest digits: 0.1f prints as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    // Out of line, since the variant's own are slow to compile.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError, naming the place. Of two equal keys the later value holds.
    static Json Parse(std::string_view text);
    /// Always valid JSON: compact, or indented by so many spaces a level. A whole real keeps its ".0"; NaN and the
    /// infinities become the strings "NaN", "Infinity" and "-Infinity"; invalid UTF-8 becomes U+FFFD.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    /// A number written without fraction or exponent.
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each throws JsonError for a value of another type. AsDouble takes any number.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member's value; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// Replaces a member in its place, or appends it; a null value first becomes an object. Returns this value.
    Json& Set(std::string_view key, Json member);
    /// True when the member existed.
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace Engine
