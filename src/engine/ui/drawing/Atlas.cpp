/*
 * Packs glyph fields and painted icons into one GL texture and hands out their coordinates.
 * GlyphRegion and IconRegion look a picture up by key, or paint it and pass it to Store, which
 * tries a freed cell, then the skyline, growing the texture if need be, then the cell of a picture
 * long unshown. BeginFrame has to open each frame: it advances the counter by which FindStale
 * judges age, stores what PaintAhead left, and renews the budget of icon pixels. Growth changes
 * the height that coordinates are divided by, so those given earlier no longer hold.
 */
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

constexpr int Width = 2048;
/// Enough for the town and its windows; each 128 rows more is a megabyte.
constexpr int StartHeight = 1024;
/// Icons are painted at the size nearest to their use, since mipmaps are slow without a GPU.
constexpr std::array IconSides{40, 78, 150, 254};
/// About a millisecond of painting.
constexpr int IconPixelsPerFrame = 8000;
/// The side of the pictures, border included, that the rows held must still have room for: a window shows its larger
/// icons at 150 pixels, and only a few portraits at the largest size, which would have the atlas grow in scenes that
/// never fill it.
constexpr int RoomKeptSide = IconSides[2] + 2;

} // namespace

// The skyline starts as one span over the whole width at row 0. The texture itself is made by the
// first Bind.
Atlas::Atlas() : skyline{{0, 0, Width}}, height(StartHeight) {}

Rect Atlas::GlyphRegion(int glyphId)
{
    const auto [entry, isNew] = glyphs.try_emplace(glyphId);
    if (isNew) {
        // Store may erase other entries of this table, which leaves this iterator valid. It cannot
        // pick the new entry, whose cell is still empty and so fits no picture.
        entry->second = Store(GlyphPicture(glyphId));
        paintedThisFrame = true;
    }
    entry->second.lastShown = frame;
    return InTexture(entry->second.stored.pixels);
}

Picture Atlas::GlyphPicture(int glyphId)
{
    const Bitmap<float> field = Global<Typeface>().DistanceField(glyphId);
    Picture picture(field.size);
    std::ranges::transform(field.pixels, picture.pixels.begin(), [](float value) { return Vec4(value); });
    return picture;
}

int Atlas::IconKey(int index, std::size_t level)
{
    // Icon 5 at level 2 has the key 5 * 4 + 2 = 22. PaintForeseen takes it apart again by
    // division, so both must use the same number of sides.
    return static_cast<int>(index * IconSides.size() + level);
}

std::size_t Atlas::IconLevel(float pixelSize)
{
    // A picture is stretched by up to 15% before the next size is taken: 45 pixels still use the
    // side of 40, whose limit is 46, and 100 pixels pass 89.7 and use 150. Beyond the last side
    // the largest is stretched further.
    constexpr float MostStretch = 1.15f;
    std::size_t level = 0;
    while (level + 1 < IconSides.size() && pixelSize > IconSides[level] * MostStretch)
        ++level;
    return level;
}

Atlas::Place Atlas::IconRegion(int index, float pixelSize)
{
    const std::size_t level = IconLevel(pixelSize);
    const auto shown = [&](Held& held) {
        held.lastShown = frame;
        return PlaceOf(held.stored);
    };
    const auto find = [&](std::size_t wanted) { return icons.find(IconKey(index, wanted)); };
    if (const auto exact = find(level); exact != icons.end())
        return shown(exact->second);
    // Where it would find no place without emptying the atlas, another size of it is better than painting the screen
    // again.
    if (iconPixelsThisFrame >= IconPixelsPerFrame || !HasRoomFor(Vec2i(IconSides[level] + 2)))
        for (std::size_t other = IconSides.size(); other-- > 0;)
            if (const auto standIn = find(other); standIn != icons.end())
                return shown(standIn->second);
    // The budget is compared before this sum, so one large icon may overrun it: a side of 254 adds
    // 64516 to a limit of 8000. Five icons of side 40 use it up exactly, and the sixth makes do
    // with another size if one is held. An icon held in no size is painted regardless.
    iconPixelsThisFrame += IconSides[level] * IconSides[level];
    paintedThisFrame = true;
    Held painted = Store(PaintIcon(index, IconSides[level]));
    return shown(icons[IconKey(index, level)] = painted);
}

Atlas::Place Atlas::PlaceOf(const Stored& stored) const
{
    return {InTexture(stored.pixels), stored.pixels.Size(), stored.inked};
}

void Atlas::BeginFrame()
{
    // Counted up before anything is stored, so that pictures painted ahead carry the new frame's
    // number and are not stale at once. Room is asked for anew for each, since the one before may
    // have taken it.
    ++frame;
    // What was painted ahead is let go rather than empty the atlas.
    for (PaintedAhead& painted : std::exchange(paintedAhead, {}))
        if (!painted.regions->contains(painted.key) && HasRoomFor(painted.picture.size + 2))
            (*painted.regions)[painted.key] = Store(painted.picture);
    iconPixelsThisFrame = 0;
    paintedThisFrame = false;
}

bool Atlas::WillPaintAhead() const
{
    // Pictures still waiting for BeginFrame hold back further painting. The steps go on until both
    // the icons and the characters from ! to ~ are done.
    return iconPixelsThisFrame == 0 && paintedAhead.empty() &&
           (painting || !foreseen.empty() || aheadStep < Global<IconTable>().Count() || U'!' + aheadStep <= U'~');
}

void Atlas::Foresee(int index, float pixelSize)
{
    if (index < 0 || index >= Global<IconTable>().Count())
        return;
    const int key = IconKey(index, IconLevel(pixelSize));
    if (!icons.contains(key) && std::ranges::find(foreseen, key) == foreseen.end() &&
        (!painting || painting->key != key))
        foreseen.push_back(key);
}

bool Atlas::PaintForeseen()
{
    // A frame may have painted the icon itself since the last step, in which case the rest of the
    // work is dropped.
    if (painting && icons.contains(painting->key))
        painting.reset();
    std::erase_if(foreseen, [&](int key) { return icons.contains(key); });
    if (!painting && !foreseen.empty()) {
        const int key = foreseen.front();
        foreseen.erase(foreseen.begin());
        const auto sides = static_cast<int>(IconSides.size());
        painting.emplace(key, IconPainting(key / sides, IconSides[static_cast<std::size_t>(key % sides)]));
    }
    if (!painting)
        return false;
    if (painting->steps.Step()) {
        paintedAhead.push_back({&icons, painting->key, painting->steps.Take()});
        painting.reset();
    }
    // True even if the icon is only part painted: the step was this frame's work, and PaintAhead
    // does no more.
    return true;
}

void Atlas::PaintAhead()
{
    if (!WillPaintAhead() || PaintForeseen())
        return;
    const int step = aheadStep;
    const char32_t character = U'!' + step;
    const bool hasIcon = step < Global<IconTable>().Count();
    // Only the smallest size is made ahead. Once held, it can stand in for a larger one when a
    // frame's budget is spent.
    if (hasIcon && !icons.contains(IconKey(step, 0)))
        paintedAhead.push_back({&icons, IconKey(step, 0), PaintIcon(step, IconSides[0])});
    if (character <= U'~')
        for (bool bold : {false, true})
            if (const int id = Global<Typeface>().Find(character, bold).id; !glyphs.contains(id))
                paintedAhead.push_back({&glyphs, id, GlyphPicture(id)});
    aheadStep += hasIcon || character <= U'~';
}

void Atlas::Clear()
{
    // Only the record of places is reset. The texture keeps its height and its old texels, which
    // StoreAt overwrites cell by cell.
    skyline = {{0, 0, Width}};
    glyphs.clear();
    icons.clear();
    freeCells.clear();
    full = false;
}

void Atlas::Bind()
{
    const bool isNew = texture.Create();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (isNew)
        Gl::MakeClampedStorage(Width, height);
}

void Atlas::ReserveWholeHeight()
{
    if (height < MostRows)
        Grow();
}

bool Atlas::WillGrowAhead() const
{
    return height < MostRows && !paintedThisFrame && (larger.Exists() || !FindSpot(Vec2i(RoomKeptSide), height));
}

void Atlas::GrowAhead()
{
    if (height == MostRows)
        return;
    // The first call makes the larger texture and a later one copies into it. With no texture yet
    // there is nothing to copy, and Grow merely sets the height.
    if (texture.Exists() && !larger.Exists())
        MakeLarger();
    else
        Grow();
}

void Atlas::MakeLarger()
{
    larger.Create();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, larger.Id());
    Gl::MakeClampedStorage(Width, MostRows);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

void Atlas::Grow()
{
    // Kept for the copy, which must read only the rows that the old texture has. Pixel places stay
    // the same, but row 512 moves from 0.5 of the height to 0.25.
    const int heldRows = height;
    height = MostRows;
    if (!texture.Exists())
        return;
    if (!larger.Exists())
        MakeLarger();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, larger.Id());
    // The driver copies between textures of one format without drawing.
    Gl::Name reader{Gl::Name::Kind::Framebuffer};
    reader.Create();
    // The caller may be in the midst of drawing, so its read framebuffer is put back after the
    // copy.
    GLint boundReader = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &boundReader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width, heldRows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(boundReader));
    // The larger texture is still bound and now is the atlas; Release lets the old one go.
    texture.Swap(larger);
    larger.Release();
}

Rect Atlas::InTexture(const Rect& pixels) const
{
    const Vec2 size(Width, height);
    return Rect::FromMinMax(pixels.Min() / size, (pixels.Min() + pixels.Size()) / size);
}

Atlas::Held Atlas::Store(const Picture& picture)
{
    const Vec2i size = picture.size + 2;
    std::optional<Vec2i> origin = TakeFreeCell(size);
    if (!origin)
        origin = Allocate(size);
    if (!origin && FreeStaleCell(size))
        origin = TakeFreeCell(size);
    // Callers keep the empty result in their tables, so the picture is not tried again until
    // Clear.
    if (!origin) {
        full = true;
        return {};
    }
    return {StoreAt(picture, *origin), {*origin, size}, frame};
}

std::optional<Vec2i> Atlas::TakeFreeCell(Vec2i size)
{
    const auto area = [](Vec2i sides) { return sides.x * sides.y; };
    auto best = freeCells.end();
    for (auto cell = freeCells.begin(); cell != freeCells.end(); ++cell)
        if (cell->size.x >= size.x && cell->size.y >= size.y &&
            (best == freeCells.end() || area(cell->size) < area(best->size)))
            best = cell;
    if (best == freeCells.end())
        return std::nullopt;
    const Cell taken = *best;
    freeCells.erase(best);
    // What is left is cut in two rectangles, along the side of the picture that leaves the larger of them larger.
    const Vec2i left = taken.size - size;
    const Vec2i right = taken.origin + Vec2i(size.x, 0), above = taken.origin + Vec2i(0, size.y);
    // Example: a picture of 60 by 60 in a cell of 100 by 80 leaves 40 by 20. A tall right piece
    // has 40 * 80 = 3200 texels, against 100 * 20 = 2000 or 40 * 60 = 2400 in the other cut, so
    // the pieces are 40 by 80 and 60 by 20.
    const bool tallRight =
        std::max(left.x * taken.size.y, size.x * left.y) >= std::max(taken.size.x * left.y, left.x * size.y);
    const std::array<Cell, 2> pieces =
        tallRight ? std::array{Cell{right, {left.x, taken.size.y}}, Cell{above, {size.x, left.y}}}
                  : std::array{Cell{above, {taken.size.x, left.y}}, Cell{right, {left.x, size.y}}};
    // A sliver holds no glyph.
    constexpr int LeastSide = 8;
    for (const Cell& piece : pieces)
        if (piece.size.x >= LeastSide && piece.size.y >= LeastSide)
            freeCells.push_back(piece);
    return taken.origin;
}

std::optional<Atlas::Stale> Atlas::FindStale(Vec2i size)
{
    std::optional<Stale> stalest;
    for (Table* table : {&glyphs, &icons})
        for (auto entry = table->begin(); entry != table->end(); ++entry) {
            const Held& held = entry->second;
            // In frame 12 a picture last shown in frame 11 stays, and one from frame 10 may go.
            if (held.lastShown < frame - 1 && held.cell.size.x >= size.x && held.cell.size.y >= size.y &&
                (!stalest || held.lastShown < stalest->entry->second.lastShown))
                stalest = Stale{table, entry};
        }
    return stalest;
}

bool Atlas::FreeStaleCell(Vec2i size)
{
    const std::optional<Stale> stalest = FindStale(size);
    if (!stalest)
        return false;
    // The cell is copied out before the erase destroys its entry. It fits the size, so the
    // TakeFreeCell that follows in Store finds a place.
    freeCells.push_back(stalest->entry->second.cell);
    stalest->table->erase(stalest->entry);
    ++replaced;
    return true;
}

bool Atlas::HasRoomFor(Vec2i size)
{
    // Looks in the same three places as Store, changing nothing. Rows not yet grown count as room.
    return std::ranges::any_of(freeCells,
                               [&](const Cell& cell) { return cell.size.x >= size.x && cell.size.y >= size.y; }) ||
           FindSpot(size, MostRows) || FindStale(size);
}

std::optional<Atlas::Stored> Atlas::StoreInRoom(const Picture& picture)
{
    // With the present height as the limit, Allocate never reaches Grow. The picture enters
    // neither table, so FindStale cannot give its place away.
    const std::optional<Vec2i> origin = Allocate(picture.size + 2, height);
    return origin ? std::optional(StoreAt(picture, *origin)) : std::nullopt;
}

Atlas::Stored Atlas::StoreAt(const Picture& picture, Vec2i origin)
{
    // A clear border keeps the filter from reading the neighbours.
    Bitmap<glm::u8vec4> cell(picture.size + 2);
    constexpr int Far = std::numeric_limits<int>::max() / 4;
    Vec2i least(Far), most(-Far);
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            // Rounds to the nearest byte. The test for ink uses the rounded texel, so a value too
            // faint to be stored counts as clear.
            const glm::u8vec4 texel(glm::clamp(picture.At(x, y), 0.f, 1.f) * 255.f + 0.5f);
            cell.At(x + 1, y + 1) = texel;
            if (texel == glm::u8vec4(0))
                continue;
            // The texel's corners, a texel further out.
            least = glm::min(least, Vec2i(x, y) - 1);
            // A lone inked texel at (5, 5) gives the box from (4, 4) to (7, 7). It is cut to the
            // picture's sides below.
            most = glm::max(most, Vec2i(x, y) + 2);
        }
    Bind();
    // The whole cell is sent, border included, since a reused cell still holds the texels of its
    // former picture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, cell.size.x, cell.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    cell.pixels.data());
    const Vec2i corner = origin + 1;
    const Rect pixels = Rect::FromMinMax(Vec2(corner), Vec2(corner + picture.size));
    // Without ink the bounds keep their starting order, least above most, and the inked box stays
    // empty.
    if (least.x > most.x)
        return {pixels, {}};
    return {pixels, {Rect::FromMinMax(Vec2(glm::max(least, 0)), Vec2(glm::min(most, picture.size)))}};
}

std::optional<Atlas::Spot> Atlas::FindSpot(Vec2i size, int topRow) const
{
    std::optional<Spot> best;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= Width; ++first) {
        int y = 0;
        // The picture rests on the highest span beneath it. With spans of 100 columns at row 50
        // and the rest at row 20, one 120 wide lies at row 50 from column 0, but at row 20 from
        // column 100, which wins. On a tie the leftmost stays.
        for (std::size_t span = first; span < skyline.size() && skyline[span].x < skyline[first].x + size.x; ++span)
            y = std::max(y, skyline[span].y);
        if (y + size.y <= topRow && (!best || y < best->origin.y))
            best = Spot{Vec2i(skyline[first].x, y), first};
    }
    return best;
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size, int topRow)
{
    const std::optional<Spot> spot = FindSpot(size, topRow);
    if (!spot)
        return std::nullopt;
    if (spot->origin.y + size.y > height)
        Grow();
    Take(spot->span, spot->origin, size);
    return spot->origin;
}

// Keeps the skyline ordered from left to right, without gaps or overlaps, and with no neighbours
// at the same row. Hollows beneath the picture are lost until Clear.
void Atlas::Take(std::size_t first, Vec2i origin, Vec2i size)
{
    const int right = origin.x + size.x;
    auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = covered;
    while (end != skyline.end() && end->x + end->width <= right)
        ++end;
    // A span that sticks out past the picture keeps its right part: 120 columns placed over spans
    // of 100 and 1948 swallow the first and cut the second to 1928, starting at 120.
    if (end != skyline.end() && end->x < right) {
        end->width -= right - end->x;
        end->x = right;
    }
    auto taken = skyline.insert(skyline.erase(covered, end), {origin.x, origin.y + size.y, size.x});
    if (auto next = taken + 1; next != skyline.end() && next->y == taken->y) {
        taken->width += next->width;
        // Erasing from the vector invalidates the iterator, so it is taken anew from the result.
        taken = skyline.erase(next) - 1;
    }
    if (taken != skyline.begin() && (taken - 1)->y == taken->y) {
        (taken - 1)->width += taken->width;
        skyline.erase(taken);
    }
}

} // namespace Engine
