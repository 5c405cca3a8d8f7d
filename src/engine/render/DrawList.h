#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"

#include <functional>
#include <vector>

namespace Engine {

class Mesh;
class Renderer;

/// What one camera is about to draw. Renderers add to it; a mesh must stay as it is until the camera has finished.
class DrawList {
public:
    struct Item {
        const Mesh* mesh = nullptr;
        Mat4 transform{1};
        Material material;
        int sortingOrder = 0;
        /// Draws in place of a mesh.
        std::function<void()> custom;
        /// Filled in by the list.
        Bounds worldBounds;
        float distance = 0;
    };

    explicit DrawList(const CameraView& view) : view(view) {}

    const CameraView& View() const { return view; }
    /// Adds a mesh with the renderer's material, overrides and sorting order.
    void Add(const Renderer& renderer, const Mesh& mesh, const Mat4& transform = Mat4(1));
    void Add(const Mesh& mesh, const Mat4& transform, Material material, int sortingOrder);
    /// Has the function called among the blended things, sorted as if it stood at the position. It sets its own program
    /// and Gl::State, and must leave the framebuffer and viewport as they are.
    void AddCustom(Vec3 position, int sortingOrder, std::function<void()> draw);

    /// Opaque things by shader and from near to far, then blended things by sorting order and from far to near.
    std::vector<const Item*> Sorted() const;
    int DrawCount() const { return static_cast<int>(items.size()); }
    /// Of the meshes.
    int TriangleCount() const;

private:
    const CameraView& view;
    std::vector<Item> items;
};

} // namespace Engine
