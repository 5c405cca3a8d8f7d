/*
 * Parses text by letting nlohmann's SAX parser drive a Builder. Each opening bracket pushes a
 * Container on a stack; scalars and finished containers go through Add into the one on top. A
 * value added while the stack is empty is the result.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <unordered_map>

namespace Engine {

namespace {

/// Builds a Json from the parser's stream of tokens, without recursion.
class Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override
    {
        // Larger values become doubles, as 9223372036854775808 does, one past the limit; a cast
        // would turn them negative.
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        // Kept with its own container, so the name survives while a nested value is being read.
        open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // The message begins with the library's own code in brackets, and may end by quoting the input.
        const std::string message = error.what();
        // "[x] parse error; last read: 'y'" is cut to "parse error". Without the quoted part the
        // count is huge and substr stops at the end.
        const std::size_t start = message.find("] ") + 2;
        throw JsonError(message.substr(start, message.find("; last read") - start));
    }

    Json result;

private:
    // positions maps each key to its index in the object's members, so a repeated key is found
    // without a search. Indices stay right because members are only appended, even when the vector
    // reallocates.
    struct Container {
        Json value;
        std::string key;
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool Open(Json container)
    {
        // Checked before the push: 64 containers may be open at once, and the 65th throws.
        if (open.size() >= Json::MaxDepth)
            throw JsonError("nested too deeply");
        open.push_back({std::move(container)});
        return true;
    }

    bool Close()
    {
        // Moved out before the pop, so that Add sees the parent on top, or an empty stack for the
        // outermost value.
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json value)
    {
        if (open.empty())
            result = std::move(value);
        else if (open.back().value.IsArray())
            open.back().value.AsArray().push_back(std::move(value));
        else
            AddMember(open.back(), std::move(value));
        return true;
    }

    static void AddMember(Container& object, Json value)
    {
        Json::Object& members = object.value.AsObject();
        // {"a":1,"b":2,"a":3} becomes a = 3, b = 2: the later value takes the first one's place.
        const auto [position, isNew] = object.positions.try_emplace(object.key, members.size());
        if (isNew)
            members.emplace_back(object.key, std::move(value));
        else
            members[position->second].second = std::move(value);
    }

    std::vector<Container> open;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    Builder builder;
    // The returned flag can be ignored, since parse_error throws.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

} // namespace Engine
