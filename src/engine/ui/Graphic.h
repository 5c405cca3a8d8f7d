#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Texture;
class UiMaterial;

/// Something drawn in its object's rectangle, one to an object. A class of its own fills a mesh in BuildMesh.
class Graphic : public UiComponent {
public:
    /// Whether a touch inside it stops here, however transparent it is.
    bool raycastTarget = true;
    /// A smaller rectangle takes touches as if it were this large.
    Vec2 minTouchSize;
    /// Raised with each fresh mesh, for an effect to change it.
    Event<UiMesh&> OnMeshBuilt;

    /// Multiplies the mesh's colours; changing it rebuilds nothing.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Has the mesh built again before it is next drawn, as a change of the rectangle does.
    void SetMeshDirty() { meshDirty = true; }
    /// The mesh, brought up to date. A run that draws nothing builds none.
    const UiMesh& Mesh();
    /// What the mesh's Texture brushes paint with, or null.
    virtual Texture* MeshTexture() const { return nullptr; }
    virtual UiMaterial* MeshMaterial() const { return nullptr; }

protected:
    /// Fills the empty mesh for the rectangle.
    virtual void BuildMesh(UiMesh& mesh, const Rect& rect) = 0;

private:
    Color color = Colors::White;
    UiMesh builtMesh;
    Rect builtRect;
    bool meshDirty = true;
};

} // namespace Engine
