#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh whose vertices each follow one bone; bones are scene objects. The mesh is modelled in the space of this
/// renderer's object, around the bones as they stand when SetBones is called.
class SkinnedMeshRenderer : public Renderer {
public:
    explicit SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr,
                                 std::shared_ptr<const Material> material = Materials::DefaultLit());

    /// Binds the mesh to the bones in their present pose. Vertex::bone is an index into them.
    void SetBones(const std::vector<SceneObject*>& objects);
    /// A copy of the mesh in the present pose, in the space of this renderer's object: an afterimage.
    std::shared_ptr<Mesh> BakeMesh() const;

    /// The box of the unposed mesh, grown by boundsMargin.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    const Mesh* Silhouette() override;

    std::shared_ptr<const Mesh> mesh;
    /// How far poses may reach outside the unposed mesh.
    float boundsMargin = 1;

private:
    struct Bone {
        Ref<SceneObject> object;
        Mat4 meshToBone;
    };

    void Pose(const Mesh& source, Mesh& result) const;

    std::vector<Bone> bones;
    Mesh posed;
    Mesh posedSilhouette;
};

} // namespace Engine
