/*
 * Turns rich text into quads in stages that are cached: Characters parses the text, Lines lays the
 * characters out in the present rectangle, and BuildMesh draws them. Characters and pens share one
 * index throughout. A change of text or format drops every cache through Invalidate, while a
 * change of room only repeats the layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/Global.h"
#include "engine/text/Typeface.h"

#include <utility>

namespace Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();

// Cells are in shares of the font size, so one 0.5 wide is drawn 20 wide at size 40. The brush is
// a copy, which lets this fill in the glyph without touching the caller's.
void AddGlyph(UiMesh& mesh, const RichCharacter& character, Vec2 pen, Brush brush, Color color)
{
    const Glyph& glyph = Global<Typeface>().Find(character.code, character.bold);
    if (glyph.cell.width == 0)
        return;
    brush.kind = Brush::Kind::Glyph;
    brush.picture = glyph.id;
    mesh.AddRect(Rect::FromMinMax(pen + glyph.cell.Min() * brush.fontSize, pen + glyph.cell.Max() * brush.fontSize),
                 color, brush);
}

} // namespace

Text::Text(std::string text, const TextFormat& format) : text(std::move(text)), format(format)
{
    raycastTarget = false;
}

void Text::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    Invalidate();
}

void Text::SetFormat(const TextFormat& value)
{
    // The exchange stores the new format and hands back the old one for the comparison, so setting
    // an equal format keeps the caches.
    if (std::exchange(format, value) != value)
        Invalidate();
}

void Text::SetFontSize(float size)
{
    if (std::exchange(format.size, size) != size)
        Invalidate();
}

void Text::SetAlignment(Align alignment)
{
    if (std::exchange(format.alignment, alignment) != alignment)
        Invalidate();
}

int Text::CharacterCount() const
{
    return static_cast<int>(Characters().size());
}

char32_t Text::CharacterAt(int index) const
{
    // An index outside the text, negative ones included, throws std::out_of_range.
    return Characters().at(index).code;
}

void Text::SetMaxVisibleCharacters(int count)
{
    // Neither parsing nor layout depends on this count, so revealing a text letter by letter only
    // rebuilds the mesh.
    if (std::exchange(maxVisibleCharacters, count) != count)
        SetMeshDirty();
}

float Text::PreferredSize(RectAxis axis) const
{
    if (!unwrappedSize)
        unwrappedSize = MeasureText(Characters(), format, Unlimited);
    const float width = Rt().Size().x;
    // Only a text wider than its rectangle needs measuring again with wrapping, and that result is
    // not cached, since it depends on the width. The width itself is answered from the unwrapped
    // size, whatever the rectangle.
    if (axis == RectAxis::Vertical && format.wrap && unwrappedSize->x > width)
        return MeasureText(Characters(), format, width).y;
    return (*unwrappedSize)[Index(axis)];
}

const TextLayout& Text::Lines() const
{
    const Vec2 room = Rt().Size();
    if (!layout || room != layoutRoom) {
        layout = LayOutText(Characters(), format, room);
        layoutRoom = room;
    }
    return *layout;
}

void Text::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    const TextLayout& lines = Lines();
    const std::vector<RichCharacter>& all = Characters();
    const Vec2 origin(rect.x, rect.Max().y);
    // The default of AllCharacters comes down to the real count here, and a negative count shows
    // nothing.
    const int visible = Clamp(maxVisibleCharacters, 0, CharacterCount());

    // Every outline goes first, so that none cuts into a neighbouring letter.
    if (format.outline > 0 || format.shadow > 0)
        for (int i = 0; i < visible; ++i) {
            const float size = all[i].size * lines.scale;
            // Outline and shadow are shares of the letter's size: an outline of 0.1 at size 40 is
            // 4 units. The outline's opacity is also multiplied by that of the letter's own
            // colour, so both fade together.
            const Brush brush{.fontSize = size, .dilation = format.outline * size, .keepsColor = true};
            if (all[i].icon < 0)
                AddGlyph(mesh, all[i], origin + lines.pens[i] - Vec2(0, format.shadow * size), brush,
                         format.outlineColor.WithAlpha(format.outlineColor.a * all[i].color.value_or(Color{}).a));
        }

    for (int i = 0; i < visible; ++i) {
        const Vec2 pen = origin + lines.pens[i];
        const float size = all[i].size * lines.scale;
        if (all[i].icon < 0) {
            // A letter without a colour of its own is white and does not keep it, which leaves it
            // to the label's colour.
            AddGlyph(mesh, all[i], pen, {.fontSize = size, .keepsColor = all[i].color.has_value()},
                     all[i].color.value_or(Colors::White));
        } else {
            const float side = size * InlineSpriteSize;
            // The drop follows the format's size and not the character's own, so icons of
            // different sizes on a line are lowered equally.
            mesh.AddRect({pen.x, pen.y - format.size * lines.scale * InlineSpriteDrop, side, side}, Colors::White,
                         {.kind = Brush::Kind::Icon, .picture = all[i].icon, .keepsColor = true});
        }
    }
}

// The layout and the unwrapped size derive from the characters, so the three go together. The
// preferred size may have changed as well, so the surrounding layout is marked too.
void Text::Invalidate()
{
    characters.reset();
    layout.reset();
    unwrappedSize.reset();
    SetMeshDirty();
    Layout::MarkDirty(Object());
}

const std::vector<RichCharacter>& Text::Characters() const
{
    // The size and weight are parsed into each character, which is why a change of format must
    // drop them as well as the layout.
    if (!characters)
        characters = ParseRichText(text, format.size, format.bold);
    return *characters;
}

} // namespace Engine
