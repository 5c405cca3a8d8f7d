#include "engine/text/TextLayout.h"

#include "engine/core/Global.h"
#include "engine/text/Typeface.h"

namespace Engine {

namespace {

/// A rectangle that was sized to fit a text must not wrap or shrink it over a rounding error.
constexpr float Slack = 0.5f;

struct Line {
    std::size_t begin = 0, end = 0;
    /// Without the spaces at which it was wrapped.
    float width = 0;
    /// Its largest font size.
    float size = 0;
};

/// Breaks a text into lines at its full size. A shrunk text is the same text in a wider box, scaled down.
class LineBreaker {
public:
    LineBreaker(std::span<const RichCharacter> characters, const TextFormat& format)
        : characters(characters), format(format)
    {
        for (const RichCharacter& character : characters) {
            // Outlined letters stand a little further apart, and their words more so.
            const float tracking = format.outline * (character.code == U' ' ? 0.7f : 0.12f);
            const float width = character.icon >= 0
                                    ? InlineSpriteSize
                                    : Global<Typeface>().Find(character.code, character.bold).advance + tracking;
            advances.push_back(character.lead + width * character.size);
        }
    }

    float Advance(std::size_t index) const { return advances[index]; }

    std::vector<Line> Break(float width) const
    {
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end)
            lines.push_back(NextLine(begin, format.wrap ? width + Slack : std::numeric_limits<float>::max()));
        return lines;
    }

    Vec2 SizeOf(const std::vector<Line>& lines) const
    {
        Vec2 size(0, lines.empty() ? format.size * format.lineHeight : 0);
        for (const Line& line : lines)
            size = {std::max(size.x, line.width), size.y + line.size * format.lineHeight};
        return size;
    }

private:
    Line NextLine(std::size_t begin, float width) const
    {
        Line line{begin, begin};
        // The line as it would be if it ended after the last space or hyphen.
        std::optional<Line> atBreak;
        float inkWidth = 0;
        while (line.end < characters.size()) {
            const RichCharacter& character = characters[line.end];
            const bool isSpace = character.code == U' ';
            const float advance = character.code == U'\n' ? 0 : advances[line.end];
            if (!isSpace && advance > 0 && line.width + advance > width && line.end > begin)
                return atBreak.value_or(line);
            line = {begin, line.end + 1, line.width + advance, std::max(line.size, character.size)};
            if (character.code == U'\n')
                break;
            inkWidth = isSpace ? inkWidth : line.width;
            if (isSpace || character.code == U'-')
                atBreak = Line{begin, line.end, inkWidth, line.size};
        }
        return line;
    }

    std::span<const RichCharacter> characters;
    const TextFormat& format;
    std::vector<float> advances;
};

/// The largest scale, down to the format's least size, at which the text fits.
float FittingScale(const LineBreaker& breaker, const TextFormat& format, Vec2 room)
{
    const auto fits = [&](float scale) {
        const Vec2 size = breaker.SizeOf(breaker.Break(room.x / scale)) * scale;
        return size.x <= room.x + Slack && size.y <= room.y + Slack;
    };
    if (format.minSize <= 0 || format.minSize >= format.size || fits(1))
        return 1;
    float small = format.minSize / format.size, large = 1;
    for (int step = 0; step < 7; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

} // namespace

TextLayout LayOutText(std::span<const RichCharacter> characters, const TextFormat& format, Vec2 room)
{
    const LineBreaker breaker(characters, format);
    const float scale = FittingScale(breaker, format, room);
    const std::vector<Line> lines = breaker.Break(room.x / scale);
    TextLayout layout{
        .size = breaker.SizeOf(lines) * scale, .lineCount = static_cast<int>(lines.size()), .scale = scale};

    const Vec2 align = AlignPoint(format.alignment);
    float top = (layout.size.y - room.y) * (1 - align.y);
    for (const Line& line : lines) {
        // Capitals and digits stand in the middle of their line.
        const float baseline = top - line.size * scale * (format.lineHeight + Typeface::CapHeight) / 2;
        float x = (room.x - line.width * scale) * align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.pens.emplace_back(x + characters[i].lead * scale, baseline + characters[i].rise * scale);
            x += breaker.Advance(i) * scale;
        }
        top -= line.size * scale * format.lineHeight;
    }
    return layout;
}

Vec2 MeasureText(std::span<const RichCharacter> characters, const TextFormat& format, float width)
{
    const LineBreaker breaker(characters, format);
    return breaker.SizeOf(breaker.Break(width));
}

} // namespace Engine
