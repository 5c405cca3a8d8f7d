#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Put on a camera's object: draws a line around the joint silhouette of some renderers, over the finished
/// picture. A camera may have several, each with its own colour. Mesh and skinned mesh renderers can be outlined.
class SilhouetteOutline : public Component {
public:
    /// Adding what is listed, or removing what is not, does nothing; a destroyed renderer leaves by itself.
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(const Renderer& renderer);
    /// The line is never drawn over an occluder.
    void AddOccluder(Renderer& renderer);
    void RemoveOccluder(const Renderer& renderer);
    std::vector<Renderer*> Renderers() const;
    std::vector<Renderer*> Occluders() const;

    Color outlineColor{1, 0.65f, 0, 1};
    /// How strong the line is; it is solid from 3 up.
    float intensity = 3;
    /// Scales the line's width, which at 1 is about a 250th of the picture's height.
    float blurRadius = 1;

private:
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Renderer>> occluders;
};

} // namespace Engine
