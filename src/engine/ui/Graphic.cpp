/*
 * Caches the mesh and rebuilds it when marked dirty or its rectangle changes; marking during a
 * build survives it.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

const UiMesh& Graphic::Mesh()
{
    const Rect rect = Rt().LocalRect();
    if (meshDirty || rect != builtRect) {
        meshDirty = false;
        builtRect = rect;
        builtMesh.Clear();
        BuildMesh(builtMesh, rect);
        OnMeshBuilt.Raise(builtMesh);
    }
    return builtMesh;
}

} // namespace Engine
