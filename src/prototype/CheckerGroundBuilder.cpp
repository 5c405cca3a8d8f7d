/*
 * Builds the ground from a plane primitive and a texture generated pixel by pixel. The tile counts
 * set both the plane's size and the number of squares in the texture, so one copy of the texture
 * spans the plane.
 */
#include "prototype/CheckerGroundBuilder.h"

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Vardello::Prototype {

namespace {

/// Pixels along each side of one square.
constexpr int SquarePixels = 8;

} // namespace

std::shared_ptr<Texture> CheckerGroundBuilder::GenerateCheckerTexture(int tilesX, int tilesY, Color a, Color b)
{
    const Vec2i size{SquarePixels * tilesX, SquarePixels * tilesY};
    auto texture = std::make_shared<Texture>(size);
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // Goes row by row and picks the colour by the parity of the square's column plus row: pixel
    // (8, 0) gives 1 + 0 and colour b, pixel (8, 8) gives 1 + 1 and colour a.
    for (int j = 0; j < size.y; ++j)
        for (int i = 0; i < size.x; ++i)
            pixels.push_back((i / SquarePixels + j / SquarePixels) % 2 == 0 ? a : b);
    texture->SetPixels(pixels);
    return texture;
}

std::shared_ptr<Material> CheckerGroundBuilder::CreateTexturedMaterial()
{
    return Materials::UnlitTextured(nullptr);
}

void CheckerGroundBuilder::Build()
{
    // Removed at once, before the new plane takes the same name.
    if (SceneObject* old = Object().FindChild(groundName))
        old->DestroyNow();
    SceneObject& plane = Primitives::Create(PrimitiveType::Plane, &Object());
    plane.SetName(groundName);
    plane.SetPosition({0, y, 0});
    // The division by 10 treats the plane mesh as 10 units wide: 32 tiles of 1 unit give a scale
    // of 3.2.
    plane.SetLocalScale(
        {tileWorldSize.x * static_cast<float>(tiles.x) / 10, 1, tileWorldSize.y * static_cast<float>(tiles.y) / 10});

    std::shared_ptr<Material> material = CreateTexturedMaterial();
    std::shared_ptr<Texture> texture =
        GenerateCheckerTexture(std::max(tiles.x, 2), std::max(tiles.y, 2), colorA, colorB);
    texture->wrap = TextureWrap::Repeat;
    // Keeps the edges between squares sharp instead of blending them.
    texture->filter = TextureFilter::Nearest;
    material->texture = std::move(texture);
    // The texture already holds one square per tile, so it covers the plane once.
    material->textureScale = {1, 1};
    plane.Get<Renderer>().material = std::move(material);
}

} // namespace Vardello::Prototype
