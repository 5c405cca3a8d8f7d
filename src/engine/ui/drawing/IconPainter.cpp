/*
 * Builds an icon by drawing each layer of its table entry as a picture of its own and compositing
 * it onto a square that starts clear. IconPainting keeps the state between steps: a layer is drawn
 * and dyed, placed, outlined if it asks for it, and laid over the icon before the next one starts.
 * Colours are premultiplied by alpha, which the dyeing, sampling and blending rely on, and row 0
 * is the foot of a picture. PaintIcon runs the same steps in one go.
 */
#include "engine/ui/drawing/IconPainter.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/text/Typeface.h"
#include "engine/ui/IconModels.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/drawing/ModelPainter.h"

namespace Engine {

namespace {

using Source = IconLayer::Source;

/// As shares of the icon's side: the outline's width, and what is left inside it for a layer at full scale.
constexpr float OutlineWidth = 0.042f;
// With an outline on both sides, a layer at full scale takes 0.9 + 2 * 0.042 = 0.984 of the side,
// so it still fits.
constexpr float LayerSide = 0.9f;

Picture Whitened(const Coverage& shape)
{
    Picture picture(shape.size);
    std::ranges::transform(shape.pixels, picture.pixels.begin(), [](float alpha) { return Vec4(alpha); });
    return picture;
}

/// Symbols are drawn with a margin of a twelfth all round, part of which is cropped.
Picture DrawSymbol(unsigned glyph, int side)
{
    const FontFace& font = Global<IconTable>().symbols;
    const Rect ink = font.Measure(glyph).bounds;
    // Ink 0.8 of the font size across is enlarged to 0.8 * 1.14 = 0.912 of the side. From about
    // 0.86 on, the second term holds it at 0.98, so that it is not cut off.
    const float size = side * std::min(1.14f, 0.98f / std::max(ink.width, ink.height));
    Coverage shape{Vec2i(side)};
    font.Draw(glyph, size, Vec2(side / 2.f) - ink.Center() * size, shape);
    return Whitened(shape);
}

Picture DrawLetters(std::string_view letters, int side)
{
    const FontFace& font = Global<Typeface>().Face(true);
    std::vector<unsigned> glyphs;
    float width = 0;
    for (std::size_t offset = 0; offset < letters.size();)
        width += font.Measure(glyphs.emplace_back(font.GlyphOf(DecodeUtf8(letters, offset)))).advance;

    // Widths count in font sizes: letters 1.5 wide get two thirds of the side, while anything
    // narrower than 0.9 stops growing at side / 0.9.
    const float size = side / std::max(width, 0.9f);
    Coverage shape{Vec2i(side)};
    Vec2 pen = (Vec2(side) - Vec2(width, Typeface::CapHeight) * size) / 2.f;
    for (unsigned glyph : glyphs) {
        font.Draw(glyph, size, pen, shape);
        pen.x += font.Measure(glyph).advance * size;
    }
    return Whitened(shape);
}

/// How far a point of the square from -1 to 1 lies outside the shape.
float DistanceOutside(Source shape, Vec2 point)
{
    const auto roundedSquare = [](Vec2 p, float half, float radius) {
        const Vec2 beyond = glm::abs(p) - half + radius;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    };
    const Vec2 p = glm::abs(point);
    switch (shape) {
    case Source::Square:
        return roundedSquare(p, 0.97f, 0.4f);
    case Source::Diamond:
        return roundedSquare(Vec2(p.x + p.y, p.x - p.y) * 0.7071f, 0.76f, 0.24f);
    case Source::Hexagon:
        // The six straight sides alone would meet 0.9 / 0.866 = 1.04 from the middle, beyond the
        // square, so a circle of 0.99 trims the corners.
        return std::max({p.x - 0.9f, p.x * 0.5f + p.y * 0.866f - 0.9f, Length(p) - 0.99f});
    default:
        return Length(p) - 0.98f;
    }
}

Picture DrawShape(Source source, int side)
{
    Coverage shape{Vec2i(side)};
    const float half = side / 2.f;
    // A distance times half is in pixels, so a pixel whose middle lies on the edge is half
    // covered.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            shape.At(x, y) = Clamp01(0.5f - DistanceOutside(source, (Vec2(x, y) + 0.5f) / half - 1.f) * half);
    return Whitened(shape);
}

Picture Halved(const Picture& picture)
{
    Picture half(picture.size / 2);
    for (int y = 0; y < half.size.y * 2; ++y)
        for (int x = 0; x < half.size.x * 2; ++x)
            half.At(x / 2, y / 2) += picture.At(x, y) * 0.25f;
    return half;
}

Picture DrawModel(std::string_view name, int side)
{
    const auto& make = Global<IconModels>().make;
    if (!make)
        return Picture(Vec2i(side));
    // Placing it smooths a large one well enough, which spares most of the pixels.
    constexpr int Large = 200;
    // For a side of 200 this paints 250 * 250 = 62,500 pixels instead of 160,000. The result may
    // be larger than asked for, because Place scales a glyph by its own height.
    return side >= Large ? PaintModel(make(name), side * 5 / 4) : Halved(PaintModel(make(name), side * 2));
}

/// The layer's glyph, at about the size at which it will be shown.
Picture DrawGlyph(const IconLayer& layer, int side)
{
    if (layer.source == Source::Symbol)
        return DrawSymbol(layer.glyph, side);
    if (layer.source == Source::Letters)
        return DrawLetters(layer.text, side);
    if (layer.source == Source::Model)
        return DrawModel(layer.text, side);
    if (layer.source != Source::Emoji)
        return DrawShape(layer.source, side);
    Picture picture = Global<IconTable>().emoji.ColorPicture(layer.glyph);
    // Sample blends only four neighbours, so a picture shrunk much further would lose pixels
    // between them. For a side of 40, a picture 136 high goes to 68 and then 34.
    while (picture.size.y > side * 1.5f)
        picture = Halved(picture);
    return picture;
}

/// Multiplies by the layer's colours. An emoji gives up its own hues first, but keeps its shading.
void Dye(Picture& picture, const IconLayer& layer)
{
    if (!layer.color)
        return;
    for (int y = 0; y < picture.size.y; ++y) {
        const Color color = Lerp(layer.footColor.value_or(*layer.color), *layer.color, (y + 0.5f) / picture.size.y);
        for (int x = 0; x < picture.size.x; ++x) {
            Vec4& pixel = picture.At(x, y);
            // The weights add up to 1.3, which brightens: an opaque grey of 0.5 becomes 0.65. The
            // limit of alpha keeps the pixel validly premultiplied, and gives white shapes exactly
            // the layer's colour.
            const float light = std::min(pixel.a, glm::dot(Vec3(pixel), Vec3(0.42f, 0.66f, 0.22f)));
            pixel = Vec4(color.r * light, color.g * light, color.b * light, pixel.a) * color.a;
        }
    }
}

Vec4 Sample(const Picture& picture, Vec2 place)
{
    // Pixel middles lie at halves, so place 3.0 blends pixels 2 and 3 equally. Beyond the picture
    // all is clear, which softens its border.
    const Vec2 corner = glm::floor(place - 0.5f);
    const Vec2 blend = place - 0.5f - corner;
    const auto at = [&](int dx, int dy) {
        const int x = static_cast<int>(corner.x) + dx, y = static_cast<int>(corner.y) + dy;
        return x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y ? Vec4(0) : picture.At(x, y);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

/// A layer scaled, turned and moved into the icon's square, of which it holds only the part that it can reach.
struct PlacedLayer {
    Vec2i origin;
    Picture picture;
};

PlacedLayer Place(const Picture& glyph, const IconLayer& layer, int side)
{
    const float cos = std::cos(layer.angle * DegToRad), sin = std::sin(layer.angle * DegToRad);
    const Vec2 size(glyph.size);
    // Glyph pixels per icon pixel, so that the glyph's height fills its scale whatever its
    // resolution: 50 rows at scale 1 on a side of 100 give 50 / 90. A negative scale mirrors,
    // hence the abs below.
    const Vec2 toGlyph = std::max(size.y, 1.f) / (layer.scale * LayerSide * static_cast<float>(side));
    const Vec2 middle = (layer.offset + 0.5f) * static_cast<float>(side);
    const Vec2 half = glm::abs(size / toGlyph) / 2.f;
    const Vec2 reach = half * std::abs(cos) + Vec2(half.y, half.x) * std::abs(sin) + OutlineWidth * side + 2.f;
    // Both corners are kept inside the icon and at least a pixel apart, so even a layer wholly
    // outside yields a small picture that Lay can index without checks.
    const Vec2i min = glm::clamp(Vec2i(middle - reach), 0, side - 1);
    const Vec2i max = glm::clamp(Vec2i(middle + reach) + 1, min + 1, Vec2i(side));

    PlacedLayer placed{min, Picture(max - min)};
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f - middle;
            placed.picture.At(x - min.x, y - min.y) =
                Sample(glyph, Vec2(p.x * cos + p.y * sin, p.y * cos - p.x * sin) * toGlyph + size / 2.f);
        }
    return placed;
}

Vec4 Over(Vec4 above, Vec4 below)
{
    return above + below * (1 - above.a);
}

void PutOutlineBehind(Picture& picture, Color color, float width)
{
    Coverage shape(picture.size);
    std::ranges::transform(picture.pixels, shape.pixels.begin(), [](Vec4 pixel) { return pixel.a; });
    const Bitmap<float> distances = SignedDistances(shape);
    const Vec4 ink = Vec4(color.r, color.g, color.b, 1) * color.a;
    // With a width of 4.2 pixels the ink is full up to 3.7 pixels outside the shape and gone at
    // 4.7. It also lies under the shape itself, where translucent pixels let it show.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Over(picture.pixels[i], ink * Clamp01(distances.pixels[i] + width + 0.5f));
}

} // namespace

Picture PaintIcon(int index, int side)
{
    IconPainting painting(index, side);
    while (!painting.Step()) {
    }
    return painting.Take();
}

IconPainting::IconPainting(int index, int side) : index(index), side(side), icon(Vec2i(side)) {}

bool IconPainting::Step()
{
    const std::vector<IconLayer>& layers = Global<IconTable>().Layers(index);
    // An entry without layers ends here at once with a clear square, as does a further call after
    // the last layer.
    if (layer == layers.size())
        return true;
    const IconLayer& each = layers[layer];
    switch (stage) {
    case Stage::Draw: {
        const float scale = std::max(std::abs(each.scale.x), std::abs(each.scale.y));
        // Drawn a tenth larger than it is shown, since placing it blurs it.
        picture = DrawGlyph(each, Clamp(CeilToInt(side * scale), 4, side * 2));
        Dye(picture, each);
        stage = Stage::Place;
        break;
    }
    case Stage::Place: {
        PlacedLayer placed = Place(picture, each, side);
        origin = placed.origin;
        picture = std::move(placed.picture);
        stage = each.outline ? Stage::Outline : Stage::Lay;
        break;
    }
    case Stage::Outline:
        PutOutlineBehind(picture, *each.outline, OutlineWidth * side);
        stage = Stage::Lay;
        break;
    case Stage::Lay:
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x) {
                Vec4& pixel = icon.At(origin.x + x, origin.y + y);
                pixel = Over(picture.At(x, y), pixel);
            }
        ++layer;
        stage = Stage::Draw;
        break;
    }
    return layer == layers.size();
}

} // namespace Engine
