#include "engine/ui/DevGuiFonts.h"

#include "engine/platform/Files.h"

#include <imgui/imgui.h>

#include <stdexcept>

namespace Engine {

namespace {

/// The first is ImGui's own, for its stock widgets.
constexpr float LineHeights[] = {15, 13, 18, 22};
constexpr float EmojiSide = 22;
/// Latin, Cyrillic, punctuation, arrows, geometric shapes and a tick.
constexpr ImWchar Characters[] = {0x20,   0xFF,   0x400,  0x45F,  0x2010, 0x2027, 0x2190,
                                  0x2193, 0x25A0, 0x25CF, 0x2713, 0x2713, 0};

/// The picture upside down, as ImGui has its images, each pixel the mean of those that it covers.
std::shared_ptr<Texture> Shrink(const Picture& picture, int side)
{
    const Vec2 reach = Vec2(picture.size) / (2.f * side);
    return Texture::Paint(Vec2i(side), [&](Vec2 uv) {
        const Vec2 center = Vec2(uv.x, 1 - uv.y) * Vec2(picture.size);
        Vec4 sum{};
        int count = 0;
        for (int y = std::max(FloorToInt(center.y - reach.y), 0); y < picture.size.y && y < center.y + reach.y; ++y)
            for (int x = std::max(FloorToInt(center.x - reach.x), 0); x < picture.size.x && x < center.x + reach.x;
                 ++x, ++count)
                sum += picture.At(x, y);
        return sum.w > 0 ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / count} : Colors::Clear;
    });
}

} // namespace

DevGuiFonts::DevGuiFonts(ImFontAtlas& atlas, float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit)
{
    ImFontConfig config;
    config.OversampleH = 2;
    // ImGui takes its own copy of the file for each size, and lets them go when its input data is cleared below.
    config.FontDataOwnedByAtlas = false;
    for (const bool bold : {false, true}) {
        const FontFace face("Inter", bold ? "Bold" : "Medium");
        std::optional<std::string> file = Files::Read(face.File());
        if (!file)
            throw std::runtime_error("Cannot read the font " + face.File());
        for (const float height : LineHeights)
            fonts[bold][height] = atlas.AddFontFromMemoryTTF(file->data(), static_cast<int>(file->size()),
                                                             height * pixelsPerUnit, &config, Characters);
    }

    unsigned char* pixels = nullptr;
    Vec2i size;
    atlas.GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    glyphs.emplace(size, TextureFormat::Alpha);
    glyphs->Write({}, size, {pixels, static_cast<std::size_t>(size.x * size.y)});
    // The texture has its own copy, and the fonts are never built again, so neither ImGui's pixels nor the font
    // files that it built them from are needed.
    atlas.ClearTexData();
    atlas.ClearInputData();
    atlas.SetTexID(&*glyphs);
}

const ImFont& DevGuiFonts::Find(float lineHeight, bool bold) const
{
    const auto large = fonts[bold].lower_bound(lineHeight);
    return *(large != fonts[bold].end() ? large->second : fonts[bold].rbegin()->second);
}

const Texture* DevGuiFonts::Emoji(char32_t character)
{
    const auto [entry, isNew] = emoji.try_emplace(character);
    if (const unsigned glyph = isNew ? emojiFace.GlyphOf(character) : 0)
        entry->second = Shrink(emojiFace.ColorPicture(glyph), CeilToInt(EmojiSide * pixelsPerUnit));
    return entry->second.get();
}

} // namespace Engine
