#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    /// Covers the screen, over the world.
    Screen,
    /// Stands in the world with its object's pose, seen through a camera and drawn under the screen canvases.
    World,
};

/// The root of a tree of UI. Within it parents are drawn before children and siblings in order; what is drawn on top
/// takes the touch.
class Canvas final : public UiComponent {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Screen, int sortingOrder = 0) : mode(mode), sortingOrder(sortingOrder)
    {
    }

    /// A nested canvas follows the mode and camera of its root.
    CanvasMode mode;
    /// Higher is on top; of equal ones, the canvas enabled later.
    int sortingOrder;
    /// Makes a nested canvas take its own place by sortingOrder, clear of the masks above it.
    bool overrideSorting = false;
    /// False lets every touch pass through, without a search.
    bool receivesPointers = true;
    /// The main camera when empty.
    Ref<Camera> worldCamera;

    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }
    /// Pixels per canvas unit of a screen canvas; 1 in the world.
    float ScaleFactor() const;
    /// The camera that a world canvas is seen through; null for a screen canvas.
    Camera* ViewCamera() const;
    /// Sizes a root screen canvas to the screen now; it also does so by itself while enabled.
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Beside a root screen canvas: decides how many pixels a canvas unit covers.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        /// constantScale pixels a unit.
        Constant,
        /// The reference width (match 0) or height (match 1) spans the screen, or a blend of the two.
        MatchWidthOrHeight,
        /// The canvas is never smaller than the reference.
        Expand,
        /// The canvas is never larger than the reference.
        Shrink,
    };

    Mode mode = Mode::Expand;
    Vec2 referenceResolution{1080, 1920};
    float match = 0;
    float constantScale = 1;

    /// For the screen as it is now.
    float ScaleFactor() const;
};

} // namespace Engine
