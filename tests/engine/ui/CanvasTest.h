/*
 * Sets up a screen of known size with one root canvas, and lends tests helpers that place images
 * by rectangle and check where they land. While the canvas is unscaled, a rectangle given to a
 * child of the root is also the one to expect on the screen.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Testing {

/// A screen of 1000 x 1000 pixels under a canvas whose units are pixels.
class CanvasTest : public EngineTest {
protected:
    CanvasTest()
    {
        Engine::Screen::SetSize({1000, 1000});
        canvas = AddCanvas("Canvas", 0);
    }

    static Engine::SceneObject& AddCanvas(std::string name, int order)
    {
        return Engine::SceneObject::Create(std::move(name))
            .Add<Engine::Canvas>(Engine::CanvasMode::Screen, order)
            .Object();
    }

    /// An image, placed from its parent's lower left corner.
    static Engine::RectTransform& AddImage(Engine::SceneObject& parent, std::string name, Engine::Rect area)
    {
        auto& rect = Engine::RectTransform::Create(std::move(name), parent);
        // Both anchors sit in the parent's lower left corner, so the offsets are plain corner
        // positions: {5, 5, 10, 10} spans (5, 5) to (15, 15).
        rect.SetAnchors({}, {});
        rect.SetOffsets(area.Min(), area.Max());
        rect.Object().Add<Engine::Image>();
        return rect;
    }

    static void ExpectOnScreenAt(const Engine::RectTransform& rect, Engine::Rect expected)
    {
        const Engine::Rect area = rect.ScreenRect();
        EXPECT_THAT((std::array{area.x, area.y, area.width, area.height}),
                    ::testing::Pointwise(::testing::FloatNear(0.01f),
                                         std::array{expected.x, expected.y, expected.width, expected.height}))
            << rect.Object().Name();
    }

    // Turns false once the canvas is destroyed, which a test may do and then check.
    Engine::Ref<Engine::SceneObject> canvas;
};

} // namespace Testing
