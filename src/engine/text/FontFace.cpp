/*
 * Finds installed fonts by family and style and turns their glyphs into metrics, coverage or
 * colour pictures. Open faces share one Library, which joins Fontconfig's list of files to a
 * FreeType instance. Measure, Draw and ColorPicture each load a glyph into the face's single slot
 * and work on it there, so one face must not serve two threads at once. The first two load
 * outlines in unscaled font units, while colour pictures come in the fixed size that the
 * constructor selects.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <fmt/format.h>

namespace Engine {

/// FreeType and the list of installed fonts, for as long as any face is open.
struct FontFace::Library {
    Library()
    {
        // The members are initialised before this body, so config is released even though a throw
        // here skips the destructor.
        if (!config || FT_Init_FreeType(&freeType) != 0)
            throw std::runtime_error("The font libraries could not be started");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(freeType); }

    static std::shared_ptr<Library> Share()
    {
        // Only a weak pointer is kept globally, so the last face to close frees the library and a
        // later one starts it anew.
        auto& known = Global<std::weak_ptr<Library>>();
        const auto library = known.expired() ? std::make_shared<Library>() : known.lock();
        known = library;
        return library;
    }

    /// Empty when there is none; Fontconfig's own matching would offer some other font instead.
    std::string FileOf(const std::string& family, const std::string& style) const
    {
        const auto text = [](FcPattern* font, const char* property) {
            FcChar8* value = nullptr;
            FcPatternGetString(font, property, 0, &value);
            return std::string_view(value ? reinterpret_cast<const char*>(value) : "");
        };
        const FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetSystem);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            const std::string_view file = text(font, FC_FILE);
            // Both names must match in full, case included, and only the first family and style
            // that a font lists are compared.
            if (text(font, FC_FAMILY) == family && text(font, FC_STYLE) == style && !ContainsIgnoreCase(file, ".woff"))
                return std::string(file);
        }
        return {};
    }

    std::unique_ptr<FcConfig, void (*)(FcConfig*)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    FT_Library freeType = nullptr;
};

FontFace::FontFace(const std::string& family, const std::string& style)
    : library(Library::Share()), file(library->FileOf(family, style))
{
    // A throw here skips the destructor, so FT_Done_Face never gets a face that failed to open.
    if (FT_New_Face(library->freeType, file.c_str(), 0, &face) != 0)
        throw std::runtime_error(fmt::format("The font '{} {}' is not installed", family, style));
    if (FT_HAS_FIXED_SIZES(face))
        FT_Select_Size(face, 0);
}

FontFace::~FontFace()
{
    // Members are released after this body, so the face is closed while its FreeType instance
    // still exists.
    FT_Done_Face(face);
}

unsigned FontFace::GlyphOf(char32_t character) const
{
    return FT_Get_Char_Index(face, character);
}

unsigned FontFace::GlyphNamed(const std::string& name) const
{
    return FT_Get_Name_Index(face, name.c_str());
}

FontFace::Metrics FontFace::Measure(unsigned glyph) const
{
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    // Turns font units into font sizes: an advance of 1024 in a font of 2048 units per em becomes
    // 0.5.
    const float em = face->units_per_EM;
    return {face->glyph->metrics.horiAdvance / em,
            Rect::FromMinMax(Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em)};
}

void FontFace::Draw(unsigned glyph, float pixelSize, Vec2 pen, Coverage& canvas) const
{
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return;
    // Outlines are drawn in 64ths of a pixel, and matrices are in 65536ths.
    FT_Outline& outline = face->glyph->outline;
    // At 32 pixels and 2048 units per em this is 65536, a factor of one: each font unit is then a
    // 64th of a pixel, and the whole em 2048 / 64 = 32 pixels.
    const auto scale = static_cast<FT_Fixed>(pixelSize * 64 * 65536 / face->units_per_EM);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &matrix);
    FT_Outline_Translate(&outline, RoundToInt(pen.x * 64), RoundToInt(pen.y * 64));

    Bitmap<unsigned char> drawn(canvas.size);
    // The negative pitch tells FreeType that the buffer begins with the bottom row, as a Bitmap
    // does.
    const FT_Bitmap target{.rows = static_cast<unsigned>(drawn.size.y),
                           .width = static_cast<unsigned>(drawn.size.x),
                           .pitch = -drawn.size.x,
                           .buffer = drawn.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library->freeType, &outline, &target);
    // Coverage is added and capped at 1, so glyphs drawn earlier on the same canvas stay.
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
        canvas.pixels[i] = std::min(1.f, canvas.pixels[i] + drawn.pixels[i] / 255.f);
}

Picture FontFace::ColorPicture(unsigned glyph) const
{
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return Picture();
    const FT_Bitmap& source = face->glyph->bitmap;
    Picture picture(Vec2i(source.width, source.rows));
    for (int y = 0; y < picture.size.y; ++y) {
        // The source begins with its top row, so the rows are read in reverse.
        const unsigned char* bgra = source.buffer + (picture.size.y - 1 - y) * source.pitch;
        for (int x = 0; x < picture.size.x; ++x, bgra += 4)
            picture.At(x, y) = Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * (1 / 255.f);
    }
    return picture;
}

} // namespace Engine
