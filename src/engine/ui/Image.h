#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// How an image shows only a share of itself.
enum class FillMethod { None, Horizontal, Vertical, Radial };
/// The side at which a fill begins.
enum class FillOrigin { Bottom, Right, Top, Left };

/// Shows a sprite, tinted by its colour; without one, a plain rectangle. An icon keeps its square shape.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Has an icon that this image will show painted ahead, at the size that the image shows it at its scale in the
    /// world, so that the frame that first shows it paints nothing. Any other sprite needs no painting.
    void PaintAhead(const Sprite& icon) const;

    /// A linear fill begins at the left or bottom unless the origin is the opposite side. Only a radial one turns.
    void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Bottom, bool clockwise = true);
    FillMethod GetFillMethod() const { return fillMethod; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    bool FillClockwise() const { return fillClockwise; }
    /// The share shown, clamped to [0, 1].
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    Texture* MeshTexture() const override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;
};

/// An image for pictures chosen while the game runs: a texture, an icon or a material. Without any it draws nothing.
class RawImage : public Image {
public:
    using Image::Image;

    /// Null unless it shows a texture.
    std::shared_ptr<Texture> GetTexture() const;
    /// Null clears the picture, an icon too.
    void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(Sprite(std::move(texture), uvRect)); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);
    /// Paints the rectangle in place of the sprite.
    const std::shared_ptr<UiMaterial>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<UiMaterial> value);

    UiMaterial* MeshMaterial() const override { return material.get(); }

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Rect uvRect{0, 0, 1, 1};
    std::shared_ptr<UiMaterial> material;
};

} // namespace Engine
