#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class Camera;
class Text;
} // namespace Engine
namespace Vardello {
class LabelSpreader;
}

namespace Vardello::Utils {

/// A short text in the world that pops up, rises and fades while it faces the camera, and then pools itself. Texts
/// that show at once keep apart: a new one starts at its own place on the screen, clear of the others where it can,
/// and one that a newer text comes over fades out at once rather than lie under it.
class FloatingNumber : public Component {
public:
    /// Rectangles of the screen, in pixels, that a text rising from the world point keeps clear of, such as the
    /// numbers of the health bars over units nearer to the camera than the point.
    using Obstacles = std::function<std::vector<Rect>(Vec3 point)>;

    Ref<Text> label;
    float lifetime = 1.1f;
    /// In metres.
    float rise = 1.2f;
    /// Metres per canvas unit.
    float scale = 0.008f;

    /// Whether it takes its turn on the screen's board of labels among the texts over the fight, keeping off the HUD,
    /// the bars and what else was placed before it.
    bool takesBoardTurn = false;

    /// Bold, outlined type on a world canvas.
    static Template DefaultTemplate();
    /// The same, for a scene whose labels over the world share the screen's board: it takes its turn there.
    static Template BoardTemplate();
    /// Shows a text with an instance of the template, whose root carries a FloatingNumber, at so many times its
    /// template's size (a critical blow's number is larger). Nothing of an earlier showing of a pooled instance stays.
    static FloatingNumber& Spawn(const Template& source, Vec3 position, std::string_view text, Color color,
                                 float sizeFactor = 1);
    /// The texts on the screen now, in the order in which they were spawned.
    static const std::vector<FloatingNumber*>& Showing();
    /// Names what the texts keep clear of from now on; none clears it.
    static void KeepClearOf(Obstacles obstacles);

    /// Where its text shows on the screen at its full size, in pixels from the lower left: the room it keeps while it
    /// pops up too. Empty without a main camera.
    Rect ScreenRect() const;
    /// How opaque its text is now, from 0 to 1.
    float Opacity() const;
    /// The world point that it rises from.
    Vec3 Origin() const { return origin; }
    /// Whether it has faded out at once to make way for another text or an obstacle, rather than at its end.
    bool GaveWay() const;

private:
    void OnEnable() override;
    void OnAfterCamera() override;
    void OnDisable() override;

    void Pose();
    /// Moves its start to the first place near its point where it meets neither a text that shows nor, all the way up
    /// its rise, an obstacle; a little smaller where a crowd leaves no such place at its size.
    void Stagger();
    /// Fades out at once when a newer text has come over it, and fades an older text that it has come over; slides a
    /// step off an obstacle that has come over it, or fades out at once where no near step is clear.
    void GiveWay();
    /// Fades out within a moment, unless it is fading so already.
    void FadeAtOnce();
    /// Moves its start, by the least on the screen, to where it covers nothing placed on the board before it.
    void TakeBoardTurn(LabelSpreader& board);

    Vec3 origin;
    /// Its start's shift from the world point, to keep clear of the others.
    Vec3 offset;
    float age = 0;
    float sizeFactor = 1;
    /// The age at which it begins to fade, and how long that takes.
    float fadeFrom = 0;
    float fadeFor = 0;
    /// The order in which the texts that show were spawned.
    std::uint64_t serial = 0;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::FloatingNumber;
}
