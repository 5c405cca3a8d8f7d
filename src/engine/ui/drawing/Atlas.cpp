#include "engine/ui/drawing/Atlas.h"

#include "engine/core/Color.h"
#include "engine/core/Global.h"
#include "engine/text/Typeface.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/drawing/IconPainter.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine {

namespace {

constexpr Vec2i AtlasSize{2048, 2048};
/// Icons are painted at the size nearest to their use, since mipmaps are slow without a GPU.
constexpr std::array IconSides{40, 78, 150, 254};
/// About a millisecond of painting.
constexpr int IconPixelsPerFrame = 8000;

} // namespace

Rect Atlas::GlyphRegion(int glyphId)
{
    const auto [entry, isNew] = glyphs.try_emplace(glyphId);
    if (isNew) {
        const Bitmap<float> field = Global<Typeface>().DistanceField(glyphId);
        Picture picture(field.size);
        std::ranges::transform(field.pixels, picture.pixels.begin(), [](float value) { return Vec4(value); });
        entry->second = Store(picture);
    }
    return entry->second;
}

Rect Atlas::IconRegion(int index, float pixelSize)
{
    constexpr float MostStretch = 1.15f;
    std::size_t level = 0;
    while (level + 1 < IconSides.size() && pixelSize > IconSides[level] * MostStretch)
        ++level;
    const auto find = [&](std::size_t wanted) { return icons.find(index * IconSides.size() + wanted); };
    if (const auto exact = find(level); exact != icons.end())
        return exact->second;
    if (iconPixelsThisFrame >= IconPixelsPerFrame)
        for (std::size_t other = IconSides.size(); other-- > 0;)
            if (const auto standIn = find(other); standIn != icons.end())
                return standIn->second;
    iconPixelsThisFrame += IconSides[level] * IconSides[level];
    return icons[index * IconSides.size() + level] = Store(PaintIcon(index, IconSides[level]));
}

void Atlas::BeginFrame()
{
    if (iconPixelsThisFrame == 0)
        PaintAhead();
    iconPixelsThisFrame = 0;
}

void Atlas::PaintAhead()
{
    const int step = paintedAhead;
    const char32_t character = U'!' + step;
    const bool hasIcon = step < Global<IconTable>().Count();
    if (hasIcon)
        IconRegion(step, IconSides[0]);
    if (character <= U'~')
        for (bool bold : {false, true})
            GlyphRegion(Global<Typeface>().Find(character, bold).id);
    paintedAhead += hasIcon || character <= U'~';
}

void Atlas::Clear()
{
    shelves.clear();
    glyphs.clear();
    icons.clear();
    full = false;
}

void Atlas::Bind()
{
    const bool isNew = texture.Create();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (!isNew)
        return;
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, AtlasSize.x, AtlasSize.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

Rect Atlas::Store(const Picture& picture)
{
    // A clear border keeps the filter from reading the neighbours.
    Bitmap<glm::u8vec4> cell(picture.size + 2);
    const std::optional<Vec2i> origin = Allocate(cell.size);
    if (!origin) {
        full = true;
        return {};
    }
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x)
            cell.At(x + 1, y + 1) = glm::u8vec4(glm::clamp(picture.At(x, y), 0.f, 1.f) * 255.f + 0.5f);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin->x, origin->y, cell.size.x, cell.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    cell.pixels.data());
    return Rect::FromMinMax(Vec2(*origin + 1) / Vec2(AtlasSize), Vec2(*origin + 1 + picture.size) / Vec2(AtlasSize));
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size)
{
    const int height = (size.y + 7) / 8 * 8;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& open) { return open.height == height && open.used + size.x <= AtlasSize.x; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > AtlasSize.y)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

} // namespace Engine
