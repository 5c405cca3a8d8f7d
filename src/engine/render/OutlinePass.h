#pragma once

#include "engine/render/Gl.h"

namespace Engine {

class Camera;

/// Draws a camera's SilhouetteOutlines. Each shape is stamped into the stencil buffer and then drawn again, inflated on
/// the screen, wherever it left no stamp; unlike a blurred picture this touches only the pixels near the shape.
class OutlinePass {
public:
    OutlinePass();

    /// The stencil buffer must be clear.
    void Draw(const Camera& camera);
    /// Draws nothing, so that the driver compiles the shader now.
    void WarmUp();

private:
    /// Sets up to draw each pixel at most once under this stamp.
    void Begin(int stamp);

    Gl::Program program;
};

} // namespace Engine
