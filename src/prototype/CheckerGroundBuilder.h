#pragma once

#include "foundation/Prelude.h"

namespace Engine {
struct Material;
class Texture;
} // namespace Engine

namespace Vardello::Prototype {

/// A developer command that lays a checkered ground plane under its object.
class CheckerGroundBuilder final : public Component {
public:
    std::string groundName = "CheckerGround";
    Vec2i tiles{32, 32};
    Vec2 tileWorldSize{1, 1};
    Color colorA{0.22f, 0.22f, 0.24f, 1};
    Color colorB{0.28f, 0.28f, 0.32f, 1};
    float y = 0;

    /// "Build Checker Ground": replaces the plane named groundName.
    void Build();
    /// Squares of 8 x 8 pixels, tilesX by tilesY of them, with colour a at the origin corner.
    static std::shared_ptr<Texture> GenerateCheckerTexture(int tilesX, int tilesY, Color a, Color b);
    /// A new unlit textured material.
    static std::shared_ptr<Material> CreateTexturedMaterial();
};

} // namespace Vardello::Prototype
