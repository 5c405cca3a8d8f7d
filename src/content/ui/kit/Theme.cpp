/*
 * Turns the palette and tones into Box values that describe how a surface is drawn. Each Looks
 * function returns a new Box by value, so a caller can alter its copy without affecting other
 * surfaces. Toned raised surfaces run from the light shade at the top to the base at the bottom,
 * with the dark shade for their depth; sunken ones have a negative depth.
 */
#include "content/ui/kit/Theme.h"

#include "engine/core/Strings.h"

namespace Vardello::Kit {

namespace {
// Shared by Panel, Bubble and Raised, the surfaces here that cast a shadow.
constexpr Color Shadow = Color::Hex(0x0B0924, 0.4f);
}

Tone Tone::Of(Color base)
{
    // Light goes 35% of the way to white and dark 40% of the way to Ink: a red of 100 out of 255
    // becomes about 154 and 69.
    return {Lerp(base, Colors::White, 0.35f), base, Lerp(base, Palette::Ink, 0.4f)};
}

Tone Tones::ForRarity(std::string_view rarity)
{
    // "None" is a listed name with a tone of its own; only names missing from this table fall
    // through to Grey.
    constexpr std::pair<std::string_view, Tone> Rarities[] = {
        {"None", Orange}, {"Common", Green},   {"Uncommon", Teal}, {"Rare", Blue},
        {"Epic", Purple}, {"Legendary", Gold}, {"Street", Red},
    };
    for (const auto& [name, tone] : Rarities)
        if (EqualsIgnoreCase(name, rarity))
            return tone;
    return Grey;
}

Box Looks::Panel()
{
    return {.radius = 56,
            .top = Color::Hex(0x4665DC),
            .bottom = Color::Hex(0x3743AE),
            .outline = 8,
            .outlineColor = Palette::Ink,
            .depth = 18,
            .depthColor = Color::Hex(0x262C82),
            .shadowColor = Shadow,
            .shadowDrop = 18,
            .shadowBlur = 28};
}

// Unlike Raised it has no gloss or shadow, so buttons stand out from the cards they lie on.
Box Looks::Card(const Tone& tone)
{
    return {.radius = 32,
            .top = tone.light,
            .bottom = tone.base,
            .outline = 5,
            .outlineColor = Palette::Ink,
            .depth = 10,
            .depthColor = tone.dark};
}

Box Looks::Well(float radius)
{
    // The negative depth is what makes it look sunken; a positive one would raise it like a card.
    return {.radius = radius,
            .top = Color::Hex(0x232A78),
            .bottom = Color::Hex(0x272F86),
            .depth = -8,
            .depthColor = Color::Hex(0x191C58)};
}

Box Looks::Glass(float radius)
{
    // The fill is 68% opaque, so the world still shows through.
    return {.radius = radius,
            .top = Palette::Ink.WithAlpha(0.68f),
            .outline = 3,
            .outlineColor = Color::Hex(0x8C9BF0, 0.55f)};
}

Box Looks::Bubble()
{
    return {.radius = 40,
            .top = Colors::White,
            .bottom = Color::Hex(0xEEF1FF),
            .outline = 6,
            .outlineColor = Palette::Ink,
            .depth = 10,
            .depthColor = Color::Hex(0xB9C3EE),
            .shadowColor = Shadow,
            .shadowDrop = 8,
            .shadowBlur = 10};
}

Box Looks::Raised(const Tone& tone, float radius)
{
    return {.radius = radius,
            .top = tone.light,
            .bottom = tone.base,
            .outline = 6,
            .outlineColor = Palette::Ink,
            .depth = 14,
            .depthColor = tone.dark,
            .gloss = 0.3f,
            .shadowColor = Shadow,
            .shadowDrop = 8,
            .shadowBlur = 6};
}

Box Looks::Tile(const Tone& tone, float radius)
{
    // Light and base change places compared with Raised, and the depth is negative, so the frame
    // looks hollow around its icon.
    return {.radius = radius,
            .top = tone.base,
            .bottom = tone.light,
            .outline = 5,
            .outlineColor = Palette::Ink,
            .depth = -9,
            .depthColor = tone.dark};
}

Box Looks::Pill(const Tone& tone)
{
    // Without depth or shadow it stays flat, so it doesn't pass for a button.
    return {.radius = Box::Round, .top = tone.light, .bottom = tone.base, .outline = 4, .outlineColor = Palette::Ink};
}

Box Looks::BarTrack()
{
    return {.radius = Box::Round,
            .top = Color::Hex(0x1C1F5C),
            .bottom = Color::Hex(0x2C3380),
            .outline = 5,
            .outlineColor = Palette::Ink};
}

Box Looks::BarFill(const Tone& tone)
{
    // It has no outline of its own; BarTrack carries the one around the bar.
    return {.radius = Box::Round, .top = tone.light, .bottom = tone.base, .gloss = 0.35f};
}

Box Looks::Flat(Color color, float radius)
{
    return {.radius = radius, .top = color};
}

Box Looks::Ring(Color color, float width, float radius)
{
    // The clear fill leaves only the outline visible, so a ring can lie over other things without
    // hiding them.
    return {.radius = radius, .top = Colors::Clear, .outline = width, .outlineColor = color};
}

Box Looks::Glow(Color color, float softness)
{
    // There is no outline, as a hard rim would spoil the fade.
    return {.radius = Box::Round, .top = color, .softness = softness};
}

} // namespace Vardello::Kit
