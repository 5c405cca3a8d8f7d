#pragma once

#include "content/ui/kit/Elements.h"

/// Canvases, and the frames that windows stand in.
namespace Vardello::Kit {

/// Makes a window's root a scaled screen canvas with a CanvasGroup. Returns its child that covers the safe area, which
/// is at least 1080 x 1920 less any notch, and grows in one direction with the screen's shape.
Node MakeScreen(SceneObject& root, int order);
/// Makes an object a canvas in the world, of a size in canvas units, each of which is so many metres.
Node MakeWorldCanvas(SceneObject& object, Vec2 size, float metresPerUnit = 0.01f);
/// Covers the whole screen behind everything else of this window, and stops touches. A window with one covers the
/// play, which keeps the player's fighter out of the fight while it is open.
Node AddBackdrop(Node screen, Sprite look = Looks::Flat(Palette::Dim));

/// The round red "Close" button, on its parent's upper right corner.
Node AddCloseButton(Node parent);

/// Who handles a frame's close button.
enum class Closing {
    /// It closes the window that it is in.
    ClosesWindow,
    /// The window wires `close` and listens to it.
    ByOwner,
    /// It is hidden.
    None,
};

/// The parts of a window's frame.
struct Frame {
    /// All of it, but for the backdrop.
    Node panel;
    /// The column to fill.
    Node body;
    Node title;
    Node close;
};

struct FrameOptions {
    Closing closing = Closing::ClosesWindow;
    /// Of the title's plate.
    Tone tone = Tones::Orange;
    /// Of a dialog. With a height of 0 it fits its body.
    float width = 960;
    float height = 0;
};

/// A panel that pops up in the middle of the dimmed screen, under a title plate.
Frame AddDialog(Node screen, const Caption& title, const FrameOptions& options = {});
/// The same, as tall as the screen allows below the header: for lists and tabs. Its body has room to fill.
Frame AddSheet(Node screen, const Caption& title, const FrameOptions& options = {});
/// An opaque page over the whole screen, with a title bar. Its body has room to fill, and is never wider than 1080.
Frame AddPage(Node screen, const Caption& title, const FrameOptions& options = {});

} // namespace Vardello::Kit
