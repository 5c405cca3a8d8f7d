/*
 * Checks that work handed to a window for its background runs on another thread with a GL context
 * of its own, and that the window waits for it, whether drawing begins or the window is closed
 * first.
 */
#include "engine/platform/Window.h"
#include "engine/render/MeshPass.h"
#include "engine/ui/drawing/Batcher.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

#include <thread>

namespace {

using namespace Engine;
using BackgroundDrawingTest = Testing::EngineTest;

TEST_F(BackgroundDrawingTest, RehearsesTheFirstFrameOnAContextOfItsOwnAndLeavesTheWindowContextCurrent)
{
    Window window("", Vec2i(8, 8), Window::Kind::OffScreen);
    std::vector<Gl::Rehearsal> rehearsals = MeshPass::PlainRehearsals();
    std::ranges::move(Batcher::Rehearsals(), std::back_inserter(rehearsals));

    std::thread::id worker;
    bool hadContext = false;
    // Starts as a failure, so work that never runs cannot pass.
    std::string failure = "did not run";
    window.DrawInBackground([&] {
        worker = std::this_thread::get_id();
        // The window's context is current on the main thread, so one here is a context of its own.
        hadContext = glGetString(GL_RENDERER) != nullptr;
        // An exception is turned into text on the worker, so that the main thread can report it.
        try {
            Gl::Rehearse(rehearsals);
            failure = glGetError() == GL_NO_ERROR ? "" : "a GL error";
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    // The results are plain variables without a lock, so they may be read only after this call has
    // waited for the worker.
    window.BeginDrawing();

    EXPECT_EQ(failure, "");
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(hadContext);
    EXPECT_NE(glGetString(GL_RENDERER), nullptr);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(BackgroundDrawingTest, AWindowClosedBeforeItsFirstFrameWaitsForTheWork)
{
    bool finished = false;
    {
        Window window("", Vec2i(8, 8), Window::Kind::OffScreen);
        window.DrawInBackground([&] {
            // The pause makes it likely that a window which did not wait would be gone before the
            // flag is set.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}

} // namespace
