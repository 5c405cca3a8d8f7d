#pragma once

#include "engine/render/MeshPass.h"
#include "engine/render/OutlinePass.h"

namespace Engine {

class Camera;

/// What the cameras sent to be drawn in one frame, not counting outlines.
struct DrawStatistics {
    int draws = 0;
    int triangles = 0;
};

/// Draws every enabled camera in FramePhase::DrawWorld: culls, sorts, and runs the passes.
class WorldPainter {
public:
    /// Joins the frame, once in a run; the first camera does it.
    static void Install();
    /// Of the last drawn frame.
    static DrawStatistics Statistics();

    /// For FramePhase::BeforeDraw: whether something opaque will be drawn over the whole screen, so that only the
    /// cameras with a target need to draw.
    static void SetScreenCovered(bool covered);

    WorldPainter();

private:
    void DrawFrame();
    /// Has the software renderer compile the shaders of the common draws: the untextured ones for the screen in the
    /// first frame, the textured ones in the second, those for a texture in the third and the outlines in the fourth.
    void WarmUp();
    void Draw(const Camera& camera);

    MeshPass meshes;
    OutlinePass outlines;
    DrawStatistics statistics;
    static constexpr int WarmUpFrames = 4;
    int warmUps = 0;
};

} // namespace Engine
