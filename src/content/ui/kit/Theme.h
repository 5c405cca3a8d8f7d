#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

#include <string_view>

/// The one look of every screen: light outlined type on deep blue panels, with bright thick buttons.
/// Lengths are units of the 1080 x 1920 canvas.
namespace Vardello::Kit {

/// The colours of text and of flat surfaces.
namespace Palette {
/// Every outline.
inline constexpr Color Ink = Color::Hex(0x171339);
inline constexpr Color Light = Colors::White;
inline constexpr Color Muted = Color::Hex(0xCFDDFF);
inline constexpr Color Gold = Color::Hex(0xFFDA47);
inline constexpr Color Good = Color::Hex(0x8CF55A);
inline constexpr Color Bad = Color::Hex(0xFF6B6B);
inline constexpr Color Info = Color::Hex(0x6FE3FF);
/// Over the world behind a dialog, and over whatever is locked or cooling down.
inline constexpr Color Dim = Color::Hex(0x0B0924, 0.7f);
} // namespace Palette

/// One hue in the three shades that a raised surface needs.
struct Tone {
    Color light, base, dark;

    /// The shades around any colour.
    static Tone Of(Color base);
};

namespace Tones {
inline constexpr Tone Green{Color::Hex(0x9BF04A), Color::Hex(0x45C32B), Color::Hex(0x23822A)};
inline constexpr Tone Gold{Color::Hex(0xFFE352), Color::Hex(0xFFAA1D), Color::Hex(0xC4650F)};
inline constexpr Tone Orange{Color::Hex(0xFFAE45), Color::Hex(0xFF7324), Color::Hex(0xB8401A)};
inline constexpr Tone Red{Color::Hex(0xFF7D6E), Color::Hex(0xF0384A), Color::Hex(0xA31C3F)};
inline constexpr Tone Pink{Color::Hex(0xFF94D2), Color::Hex(0xF24FA6), Color::Hex(0xA52878)};
inline constexpr Tone Purple{Color::Hex(0xCD87FF), Color::Hex(0x9549F2), Color::Hex(0x5B28AE)};
inline constexpr Tone Blue{Color::Hex(0x5FD4FF), Color::Hex(0x2597F7), Color::Hex(0x1759BC)};
inline constexpr Tone Teal{Color::Hex(0x62F2D5), Color::Hex(0x1BBFB0), Color::Hex(0x107C84)};
inline constexpr Tone Grey{Color::Hex(0xBCC5DC), Color::Hex(0x8792B3), Color::Hex(0x535B80)};
/// Cards on a panel, and the darker shade of tabs at rest and empty slots.
inline constexpr Tone Slate{Color::Hex(0x5C7DEC), Color::Hex(0x4764D8), Color::Hex(0x2F41A0)};
inline constexpr Tone Night{Color::Hex(0x38429A), Color::Hex(0x2A3180), Color::Hex(0x1E225E)};

/// Buttons by role: go on, spend, a lesser choice, leave or destroy, watch an ad, and not now.
inline constexpr Tone Primary = Green;
inline constexpr Tone Purchase = Gold;
inline constexpr Tone Secondary = Blue;
inline constexpr Tone Danger = Red;
inline constexpr Tone Advert = Purple;
inline constexpr Tone Disabled = Grey;

/// By the name of a rarity, in any case; grey for an unknown one.
Tone ForRarity(std::string_view rarity);
} // namespace Tones

/// The type sizes. All are outlined, so they read over the world too, except Body and Note, which are for panels.
namespace Type {
constexpr TextFormat Outlined(float size)
{
    return {.size = size, .bold = true, .outline = 0.115f, .shadow = 0.035f, .outlineColor = Palette::Ink};
}

inline constexpr TextFormat Huge = Outlined(112);
inline constexpr TextFormat Title = Outlined(68);
inline constexpr TextFormat Heading = Outlined(52);
inline constexpr TextFormat Label = Outlined(42);
inline constexpr TextFormat Small = Outlined(32);
inline constexpr TextFormat Body{.size = 40, .shadow = 0.07f, .outlineColor = Palette::Ink.WithAlpha(0.7f)};
inline constexpr TextFormat Note{.size = 32, .shadow = 0.07f, .outlineColor = Palette::Ink.WithAlpha(0.7f)};
} // namespace Type

namespace Space {
inline constexpr float Tight = 10;
inline constexpr float Gap = 22;
inline constexpr float Wide = 40;
/// From the edge of the screen.
inline constexpr float Margin = 30;
/// The least side of anything that is tapped.
inline constexpr float Touch = 120;
} // namespace Space

/// The sorting orders of screen canvases; add a little to place one window over another of its kind.
namespace Order {
inline constexpr int WorldOverlay = 100;
inline constexpr int Hud = 200;
inline constexpr int Window = 300;
inline constexpr int Header = 400;
inline constexpr int Popup = 500;
inline constexpr int Banner = 600;
inline constexpr int Curtain = 700;
} // namespace Order

/// The surfaces. Each is a Sprite, so a sprite style can switch an image between them.
namespace Looks {
/// The body of a window.
Box Panel();
/// A raised item on a panel.
Box Card(const Tone& tone = Tones::Slate);
/// A sunken area that holds a list or a value.
Box Well(float radius = 32);
/// Dark glass for what floats over the world.
Box Glass(float radius = 28);
/// A white speech bubble; its text is Palette::Ink.
Box Bubble();
/// A thick shiny surface: a button, a title plate.
Box Raised(const Tone& tone, float radius = 34);
/// The frame behind an item's icon.
Box Tile(const Tone& tone, float radius = 30);
/// A small flat tag.
Box Pill(const Tone& tone);
Box BarTrack();
Box BarFill(const Tone& tone);
Box Flat(Color color, float radius = 0);
Box Ring(Color color, float width, float radius = Box::Round);
/// Fades from its middle to its edge.
Box Glow(Color color, float softness = 80);
} // namespace Looks

} // namespace Vardello::Kit
