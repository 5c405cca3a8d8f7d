#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"

namespace Engine {

/// Draws meshes with their materials. All lighting happens at the vertices, so that a pixel costs next to nothing.
class MeshPass {
public:
    struct Light {
        Vec3 position;
        float range = 0;
        /// With its intensity.
        Color color;
    };

    MeshPass();

    /// Draws a camera's list into the current framebuffer, with at most PointLight::MaxInView lights. With flushMidway,
    /// which suits one list a frame, the driver starts on the first half of the opaque triangles while the rest are
    /// sent.
    void Draw(const DrawList& list, const Lighting& lighting, std::span<const Light> lights, bool flushMidway = false);
    /// The two programs, for those with a texture and those without.
    enum class Shading { Plain, Textured };

    /// Draws nothing with each kind of material of one program, so that the driver compiles it now and not in the
    /// middle of a fight.
    void WarmUp(Shading shading);
    /// What WarmUp draws for the plain program, for a context of another thread.
    static std::vector<Gl::Rehearsal> PlainRehearsals();

private:
    Gl::Program plain;
    Gl::Program textured;
};

} // namespace Engine
