/*
 * Turns tagged UTF-8 into a flat list of characters that each carry their own complete style.
 * Parse walks the text once: ApplyTag changes the current state or emits a character, and Emit
 * stamps the state of that moment on what it appends. Colours, sizes and rises are stacks, so a
 * closing tag brings back the enclosing value, while bold is a depth counter. A tag that is
 * refused leaves the state alone, and its characters then go through as ordinary text.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/ui/Icons.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Keeps the search for a tag's end short, and lengths within reason.
constexpr std::size_t MaxTagBytes = 96;
constexpr float MaxLength = 4096;

std::string_view Unquoted(std::string_view text)
{
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ParseColor(std::string_view text)
{
    constexpr std::pair<std::string_view, Color> Names[] = {
        {"white", Colors::White}, {"black", Colors::Black},   {"grey", Colors::Gray},
        {"gray", Colors::Gray},   {"red", Colors::Red},       {"green", Colors::Green},
        {"blue", Colors::Blue},   {"yellow", Colors::Yellow}, {"orange", Color{1, 0.5f, 0}},
    };
    for (const auto& [name, color] : Names)
        if (EqualsIgnoreCase(name, text))
            return color;
    return Color::Parse(text);
}

/// The key of `"key" index=0`: a sprite table's picture by its position. Each of ours holds one picture, at 0.
std::optional<std::string_view> SpriteTableKey(std::string_view text)
{
    // The key ends at the first space: "coin" index=0 gives coin, while index=1 or any other
    // remainder gives nothing.
    const std::size_t space = text.find(' ');
    const std::string_view key = Unquoted(text.substr(0, space));
    const std::string_view rest = space == text.npos ? std::string_view() : Trim(text.substr(space));
    if (key.empty() || !(rest.empty() || rest == "index=0"))
        return std::nullopt;
    return key;
}

class Parser {
public:
    Parser(float fontSize, bool bold) : fontSize(fontSize), boldDepth(bold), baseBoldDepth(bold) {}

    std::vector<RichCharacter> Parse(std::string_view text) &&
    {
        for (std::size_t offset = 0; offset < text.size();) {
            // The end is relative to offset: for <b> it is 2, so the tag's text is one byte long
            // and the offset moves on by 3.
            const std::size_t end = text[offset] == '<' ? text.substr(offset, MaxTagBytes).find('>') : text.npos;
            // After a refusal only the '<' is emitted and the search starts again behind it, so in
            // <<b> the first sign shows and the bold tag still works.
            if (end != text.npos && ApplyTag(text.substr(offset + 1, end - 1)))
                offset += end + 1;
            else
                Emit(DecodeUtf8(text, offset));
        }
        return std::move(characters);
    }

private:
    /// False, and nothing changes, for what is not a tag.
    bool ApplyTag(std::string_view tag)
    {
        // Splitting at the first '=' is what makes "sprite name" a tag name of its own, space
        // included.
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals == tag.npos)
            return ApplyBareTag(name);

        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color")
            return Push(colors, ParseColor(value));
        if (name == "size")
            return Push(sizes, ParseSize(value));
        if (name == "voffset")
            return Push(rises, ParseLength(value));
        if (name == "space") {
            const std::optional<float> length = ParseLength(value);
            // Adds up over successive tags until the next emitted character takes the sum.
            lead += length.value_or(0);
            return length.has_value();
        }
        if (name == "sprite name")
            return EmitSprite(value);
        if (name == "sprite") {
            const auto key = SpriteTableKey(tag.substr(equals + 1));
            return key && EmitSprite(*key);
        }
        return false;
    }

    bool EmitSprite(std::string_view key)
    {
        const Sprite sprite = Icons::Find(key);
        if (const auto* icon = sprite.As<IconId>())
            Emit(RichCharacter::SpriteCode, icon->index);
        // Tells whether the key was found, which decides if the tag is consumed or shown.
        return static_cast<bool>(sprite);
    }

    bool ApplyBareTag(std::string_view name)
    {
        // Closing bold never goes below the starting depth, so a stray </b> cannot undo the bold
        // that the caller asked for: from 1, <b> gives 2, and two closings give 1 and 1 again.
        // Other closing tags without an opening one are consumed without effect.
        if (name == "b")
            ++boldDepth;
        else if (name == "/b")
            boldDepth = std::max(boldDepth - 1, baseBoldDepth);
        else if (name == "/color")
            Pop(colors);
        else if (name == "/size")
            Pop(sizes);
        else if (name == "/voffset")
            Pop(rises);
        else if (name == "br")
            Emit(U'\n');
        else
            return false;
        return true;
    }

    std::optional<float> ParseLength(std::string_view text) const
    {
        float unit = 1;
        // Both units refer to the text's own font size, not to an enclosing size tag: at 20,
        // "1.5em" is 30 and "50%" is 10.
        for (const auto& [suffix, size] : {std::pair<std::string_view, float>{"em", fontSize}, {"%", fontSize / 100}})
            if (text.ends_with(suffix)) {
                text.remove_suffix(suffix.size());
                unit = size;
            }
        const std::optional<double> number = ParseDouble(text.starts_with('+') ? text.substr(1) : text);
        // Written as a negated comparison so that a NaN, for which every comparison is false, is
        // refused too.
        if (!number || !(std::abs(*number * unit) <= MaxLength))
            return std::nullopt;
        return static_cast<float>(*number * unit);
    }

    std::optional<float> ParseSize(std::string_view text) const
    {
        std::optional<float> size = ParseLength(text);
        // The sign makes it relative to the base size: at 20, "+4" is 24 and "-4" is 16, however
        // deeply the tags are nested.
        if (size && (text.starts_with('+') || text.starts_with('-')))
            *size += fontSize;
        // An empty optional compares as less than 0, so this refuses failed parses along with
        // sizes of zero or below.
        return size > 0 ? size : std::nullopt;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value)
    {
        // Nothing is pushed for a malformed value, so the stack stays in step with the tags that
        // were accepted.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    void Emit(char32_t code, int icon = -1)
    {
        // An empty stack means the base style; the colour stays unset then, leaving the choice to
        // the user of the result. The lead is reset as it is read, so that it goes to one
        // character only.
        characters.push_back({.code = code,
                              .icon = icon,
                              .size = sizes.empty() ? fontSize : sizes.back(),
                              .bold = boldDepth > 0,
                              .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                              .rise = rises.empty() ? 0 : rises.back(),
                              .lead = std::exchange(lead, 0.f)});
    }

    float fontSize;
    int boldDepth;
    int baseBoldDepth;
    std::vector<Color> colors;
    std::vector<float> sizes, rises;
    float lead = 0;
    std::vector<RichCharacter> characters;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, bool bold)
{
    return Parser(fontSize, bold).Parse(text);
}

} // namespace Engine
