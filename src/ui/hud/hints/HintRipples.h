#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"

namespace Vardello::UI {

/// The picture of a white ring with soft edges, in pixels. Each is painted once, and shared.
struct RingPicture {
    int size;
    float innerRadius;
    float outerRadius;
    float edge;

    Sprite Get() const;
};

/// The rings that a tutorial hint sends out from a button, in pairs, on unscaled time.
class HintRipples {
public:
    struct Settings {
        const char* name;
        RingPicture picture;
        float startDiameter;
        float endScale;
        float alpha;
        float duration;
        /// From the first ring of a pair to the second.
        float echoDelay;
        /// Above, or below, the canvas that holds the button.
        int sortingOffset;
    };

    explicit HintRipples(const Settings& settings) : settings(settings) {}

    /// The centre is an anchored position from the middle of the parent.
    void EmitPair(RectTransform& parent, Vec2 center);
    /// Removes every ring, also one that has yet to start.
    void Clear();

private:
    void Emit(RectTransform& parent, Vec2 center);

    Settings settings;
    std::vector<Ref<SceneObject>> activeRipples;
    Scope pending;
};

/// What the parts of a hint need in order to float over a layout.
namespace HintLayout {

/// Takes the object out of its parent's row or column.
void AddIgnoreLayout(SceneObject& object);
/// Draws the object clear of masks and siblings, so far above the order of the canvas that holds it.
void AddMaskBreaker(SceneObject& object, int sortingOffset);
/// The middle of the target, as an anchored position from the middle of the parent.
Vec2 GetCenterInParentSpace(const RectTransform& target, const RectTransform& parent);
Vec2 LocalPointToAnchoredPosition(const RectTransform& parent, Vec2 localPoint, Vec2 anchor);
/// A picture that does all of the above and takes no touches.
RectTransform& AddFloatingImage(RectTransform& parent, std::string name, Sprite sprite, int sortingOffset);

} // namespace HintLayout

} // namespace Vardello::UI
