#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/drawing/Batcher.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

namespace Engine {

/// Draws meshes straight through a batcher of its own, frame after frame, over a coloured background, and reads the
/// screen back.
class BatcherTest : public Testing::EngineTest {
protected:
    static constexpr Vec2i Size{400, 300};

    BatcherTest()
    {
        Screen::SetSize(Size);
        // The first frame opens the window, and with it the context.
        runtime->Draw();
    }

    struct Drawn {
        UiMesh mesh;
        MeshPlacement placement;
    };

    /// A mesh drawn opaque from a screen point that falls between pixels, turned by the angle, at the scale.
    static Drawn At(UiMesh mesh, float scale = 0.667f, float angle = 0)
    {
        Drawn drawn{std::move(mesh)};
        drawn.placement.toScreen =
            ComposeMatrix({13.37f, 21.6f, 0}, glm::angleAxis(angle, Vec3(0, 0, 1)), {scale, std::abs(scale), 1});
        drawn.placement.clip = {{0, 0, float(Size.x), float(Size.y)}};
        return drawn;
    }

    /// One frame as the overlay runs it, and the pixels that it leaves.
    std::vector<std::uint8_t> Frame(std::span<const Drawn> meshes) { return Frame(batcher, meshes); }
    static std::vector<std::uint8_t> Frame(Batcher& batcher, std::span<const Drawn> meshes)
    {
        batcher.BeginFrame();
        batcher.Begin();
        for (const Drawn& drawn : meshes)
            batcher.Add(drawn.mesh, drawn.placement);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.25f, 0.5f, 0.75f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        batcher.Draw();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Size.x * Size.y * 4));
        glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        batcher.PaintAhead();
        return pixels;
    }

    std::vector<std::uint8_t> Frames(std::span<const Drawn> meshes, int count)
    {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < count; ++i)
            pixels = Frame(meshes);
        return pixels;
    }

    /// The largest difference of a channel, and how many channels differ at all.
    static std::pair<int, int> Difference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
    {
        int most = 0, count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int difference = std::abs(a[i] - b[i]);
            most = std::max(most, difference);
            count += difference > 0;
        }
        return {most, count};
    }

    Batcher batcher;
};

} // namespace Engine
