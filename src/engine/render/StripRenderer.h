#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a strip of quads between pairs of points in the world, wherever its own object stands; its owner rebuilds it
/// as often as it likes, every frame for a weapon's trail. Unlit and blended unless given another material.
class StripRenderer : public Renderer {
public:
    StripRenderer() : Renderer(Materials::DefaultTransparent()) {}

    /// Empties the strip, and keeps its memory.
    void Clear();
    /// Adds the next pair, joined to the one before by two triangles. The texture's v is 1 at a and 0 at b, and u runs
    /// along the strip.
    void AddPair(Vec3 a, Vec3 b, float u);
    int PairCount() const { return static_cast<int>(mesh.Vertices().size() / 2); }
    const Mesh& GetMesh() const { return mesh; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// Multiplies the alpha of the material's colour: a fade.
    float alpha = 1;

private:
    Mesh mesh;
};

} // namespace Engine
