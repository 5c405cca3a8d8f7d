#pragma once

#include "devtools/gui/GuiText.h"

#include <functional>
#include <optional>

/// What the developer tools are drawn with, from DevOverlay::Draw. Lengths are in GUI units, of which the screen's
/// shorter side has 540; y runs down, so a Rect's (x, y) is its upper left corner. Texts take <b> and <color> tags.
namespace Vardello::Gui {

namespace Styles {
inline constexpr TextStyle Row{};
inline constexpr TextStyle Small{11};
inline constexpr TextStyle Heading{13, {1, 0.85f, 0.35f}, true};
} // namespace Styles

namespace Palette {
inline constexpr Color Panel{0.05f, 0.05f, 0.07f, 0.92f};
inline constexpr Color Button{0.28f, 0.30f, 0.34f};
inline constexpr Color Danger{0.75f, 0.24f, 0.24f};
inline constexpr Color Accent{0.16f, 0.45f, 0.80f};
} // namespace Palette

/// A number with up to two decimals, as the tools show most.
std::string Number(float value);
Vec2 ScreenSize();

// Panels, and the rows inside them, from top to bottom.

struct PanelLook {
    /// Where it first appears; it is kept on the screen. A height of 0 fits the content.
    Rect rect;
    Color background = Palette::Panel;
    /// How much of its top it can be dragged by. With 0 it stays at rect.
    float handleHeight = 26;
    float padding = 10;
    /// Without this, touches reach the game beneath.
    bool takesTouches = true;
};

/// The id is never shown; each panel has its own.
void Panel(const char* id, const PanelLook& look, const std::function<void()>& content);
/// Scrolls by its bar, the wheel or a drag. A height of 0 takes the rest of the panel, a negative one all but so much.
void ScrollArea(const char* id, float height, const std::function<void()>& content);
/// Wraps at the panel's edge.
void Label(std::string_view text, const TextStyle& style = Styles::Row);
void Gap(float height);
/// The next widget joins the last row, so far from its left end.
void Beside(float x);
/// Takes a row of the panel's width, to be drawn in freely.
Rect Reserve(float height);
void ProgressBar(float fraction);

struct ButtonLook {
    Color color = Palette::Button;
    float height = 24;
    /// 0 is the rest of the row.
    float width = 0;
    TextStyle text{12, {0.92f, 0.94f, 0.98f}, true};
    bool alignLeft = false;
    /// Under the pointer; by default a lighter colour.
    std::optional<Color> hotColor{};
};

/// True when it has just been clicked. The label may change from frame to frame: a button is known by its place.
bool Button(std::string_view label, const ButtonLook& look = {});
/// So many cells of equal width side by side; each draws one widget of the width that it is given.
void Columns(int count, const std::function<void(int index, float width)>& cell);
/// A bare track; a width of 0 is the rest of the row. True when the value has just changed.
bool Slider(float& value, float min, float max, float width = 0);
/// The label, a slider, and the value with its unit.
bool SliderRow(std::string_view label, float& value, float min, float max, std::string_view unit);

// Free drawing: inside a panel on that panel, and elsewhere on the screen, beneath all panels.

void Fill(Rect rect, Color color, float rounding = 0);

struct TagLook {
    /// The point of the tag that lies on the given position, from (0, 0) at its upper left to (1, 1).
    Vec2 pivot{0, 0};
    Color background = Colors::Clear;
    /// Between the text and the edge of the background.
    Vec2 padding{0, 0};
};

/// A text at a position, on a box if the look has a background.
void Tag(Vec2 position, std::string_view text, const TextStyle& style = Styles::Row, const TagLook& look = {});
/// A notice low on the screen, over all panels, for this frame.
void Toast(std::string_view text);
/// Where the main camera shows a point; nothing when it is behind the camera or there is none.
std::optional<Vec2> Project(Vec3 worldPoint);

} // namespace Vardello::Gui
