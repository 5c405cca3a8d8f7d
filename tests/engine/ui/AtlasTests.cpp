/*
 * Exercises the atlas texture that holds painted icons and glyphs: how it grows, replaces stale
 * pictures, falls back to another size and paints ahead of need. The tests ask for regions, with
 * BeginFrame marking where one frame ends and the next starts, then compare places or read texels
 * back and match them with an earlier reading or a fresh atlas. Regions are fractions of the
 * texture, so growth changes them and they have to be asked for again. FullAtlasTest reserves the
 * whole height first, so that its tests meet a shortage without growth.
 */
#include "engine/core/Global.h"
#include "engine/text/Typeface.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/drawing/Atlas.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>
#include <map>

namespace Engine {
namespace {

/// Through a real GL context, so that what the atlas holds can be read back.
class AtlasTest : public Testing::EngineTest {
protected:
    /// The first frame opens the window, and with it the context.
    AtlasTest() { runtime->Draw(); }

    /// The pixels of a region, bottom row first.
    std::vector<std::uint8_t> Read(const Rect& region) { return Read(region, atlas); }
    // Takes the texture's name from the binding that Bind leaves behind, attaches it to a
    // temporary framebuffer and reads from that. The region must have been given at the atlas's
    // present height, because it is scaled by that height here; one from before a growth would
    // select the wrong rows.
    std::vector<std::uint8_t> Read(const Rect& region, Atlas& from)
    {
        from.Bind();
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        Gl::Name reader{Gl::Name::Kind::Framebuffer};
        reader.Create();
        glBindFramebuffer(GL_FRAMEBUFFER, reader.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), 0);
        const Vec2 size(2048, from.Height());
        // Rounding removes the float error of the fractions, so that the extent is a whole number
        // of texels. A region 40 texels square gives 40 * 40 * 4 = 6400 bytes.
        const Vec2i min(glm::round(region.Min() * size)), extent(glm::round(region.Size() * size));
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(extent.x * extent.y * 4));
        glReadPixels(min.x, min.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // GL keeps an error until it is asked for, so this one check covers the calls above,
        // including a read from an incomplete framebuffer.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return pixels;
    }

    // A member is built before the constructor's body runs, hence before the first frame has
    // opened the context; building an atlas must not need one.
    Atlas atlas;
};

TEST_F(AtlasTest, GrowingKeepsWhatItHoldsAndMovesItsRegionsWithIt)
{
    constexpr float Large = 254;
    const Rect first = atlas.IconRegion(0, Large).uv;
    const std::vector<std::uint8_t> painted = Read(first);
    // Without some ink here, the comparison at the end would also pass for two blank readings.
    ASSERT_THAT(painted, ::testing::Contains(::testing::Gt(0)));

    const int height = atlas.Height();
    // Asks for new icons until one of them makes the atlas grow; the table's length bounds the
    // loop, and the check after it tells which of the two ended it.
    for (int icon = 1; atlas.Height() == height && icon < Global<IconTable>().Count(); ++icon)
        atlas.IconRegion(icon, Large);
    ASSERT_GT(atlas.Height(), height);
    EXPECT_FALSE(atlas.IsFull());
    const Rect moved = atlas.IconRegion(0, Large).uv;
    // The fraction shrinks as the texture grows while the size in texels stays. A place 254 texels
    // high would go from 254/1024 to 254/2048 if the height doubled from 1024.
    EXPECT_FLOAT_EQ(moved.height * atlas.Height(), first.height * height);
    EXPECT_EQ(Read(moved), painted);
}

TEST_F(AtlasTest, AnAtlasReservedWholeHoldsWhatWouldHaveGrownAnotherWithoutMovingIt)
{
    constexpr float Large = 254;
    atlas.ReserveWholeHeight();
    const int height = atlas.Height();
    const Rect first = atlas.IconRegion(0, Large).uv;
    const std::vector<std::uint8_t> painted = Read(first);
    ASSERT_THAT(painted, ::testing::Contains(::testing::Gt(0)));

    Atlas growing;
    growing.IconRegion(0, Large);
    const int startHeight = growing.Height();
    ASSERT_LT(startHeight, height);
    // Both atlases get the same icons until the growing one has to grow. The reserved one then
    // holds the load that forced a growth, and its first region must still be the same fraction.
    for (int icon = 1; growing.Height() == startHeight && icon < Global<IconTable>().Count(); ++icon) {
        growing.IconRegion(icon, Large);
        atlas.IconRegion(icon, Large);
    }
    ASSERT_EQ(growing.Height(), height);
    EXPECT_EQ(atlas.Height(), height);
    EXPECT_FALSE(atlas.IsFull());
    EXPECT_EQ(atlas.IconRegion(0, Large).uv, first);
    EXPECT_EQ(Read(first), painted);
}

TEST_F(AtlasTest, AFrameThatPaintsNothingIsAdvisedToGrowOnceALargeIconWouldFindNoRoom)
{
    constexpr float Large = 150;
    const int startHeight = atlas.Height();
    EXPECT_FALSE(atlas.WillGrowAhead()) << "an empty atlas has room";
    // An icon a frame, as windows ask for them, each followed by a frame that paints nothing.
    int icon = 0;
    // The advice is read twice a round: inside the body just after painting, where it must be
    // false, and in the loop's condition after an empty BeginFrame, where it may turn true. On
    // leaving, icon is the first one not yet asked for, which the requests further down rely on.
    for (; !atlas.WillGrowAhead() && icon < Global<IconTable>().Count(); ++icon) {
        atlas.BeginFrame();
        atlas.IconRegion(icon, Large);
        ASSERT_FALSE(atlas.WillGrowAhead()) << "a frame that painted has done enough";
        atlas.BeginFrame();
    }
    ASSERT_TRUE(atlas.WillGrowAhead());
    EXPECT_EQ(atlas.Height(), startHeight) << "advised before any frame had to grow";

    atlas.ReserveWholeHeight();
    EXPECT_FALSE(atlas.WillGrowAhead());
    atlas.BeginFrame();
    const int grownHeight = atlas.Height();
    for (int more = 0; more < 4; ++more)
        atlas.IconRegion(icon + more, Large);
    EXPECT_EQ(atlas.Height(), grownHeight) << "the frames that paint next need not grow";
    EXPECT_FALSE(atlas.IsFull());
}

TEST_F(AtlasTest, GrowingAheadMakesTheTextureInOneFrameAndCopiesWhatIsHeldInALaterOne)
{
    constexpr float Large = 254;
    const int startHeight = atlas.Height();
    const Rect first = atlas.IconRegion(0, Large).uv;
    const std::vector<std::uint8_t> painted = Read(first);
    ASSERT_THAT(painted, ::testing::Contains(::testing::Gt(0)));

    atlas.BeginFrame();
    atlas.GrowAhead();
    EXPECT_EQ(atlas.Height(), startHeight) << "the first step only makes the texture";
    EXPECT_EQ(atlas.IconRegion(0, Large).uv, first);
    EXPECT_TRUE(atlas.WillGrowAhead()) << "the next frame that paints nothing takes the second step";
    // Stored between the steps, in the rows held, which the copy takes along.
    atlas.BeginFrame();
    const std::vector<std::uint8_t> paintedBetween = Read(atlas.IconRegion(1, Large).uv);
    EXPECT_FALSE(atlas.WillGrowAhead()) << "a frame that painted leaves the step to a later one";

    // The frame before painted an icon and so declined the step; a new frame that has painted
    // nothing is needed before the copy is due.
    atlas.BeginFrame();
    atlas.GrowAhead();
    ASSERT_GT(atlas.Height(), startHeight);
    EXPECT_FALSE(atlas.WillGrowAhead());
    // Both regions are asked for anew, since the greater height has changed their fractions. The
    // second icon was stored after the new texture was made, so it shows that the copy takes in
    // late arrivals too.
    EXPECT_EQ(Read(atlas.IconRegion(0, Large).uv), painted);
    EXPECT_EQ(Read(atlas.IconRegion(1, Large).uv), paintedBetween);
}

/// A window of three large icons, one of them new each frame, shown over the whole height until the atlas has been
/// full for a while.
class FullAtlasTest : public AtlasTest {
protected:
    static constexpr float Large = 254;
    static constexpr int Shown = 3;

    // With the whole height taken from the start, growth cannot make room, and a new icon has to
    // take the place of a stale one.
    FullAtlasTest() { atlas.ReserveWholeHeight(); }

    /// The regions that a frame showed, by icon.
    using Frame = std::map<int, Rect>;

    /// Shows the next frame of the window.
    Frame ShowNext()
    {
        atlas.BeginFrame();
        Frame frame;
        // The window slides by one icon a frame and is shorter at the start: with next at 0 it
        // shows icon 0 alone, with next at 5 it shows 3, 4 and 5.
        for (int icon = std::max(next - Shown + 1, 0); icon <= next; ++icon)
            frame[icon] = atlas.IconRegion(icon, Large).uv;
        ++next;
        return frame;
    }

    /// Shows frames until so many icons have given their places up; the last frame shown.
    Frame ShowUntilReplaced(int count)
    {
        Frame last = ShowNext();
        while (atlas.Replaced() < count && next < Global<IconTable>().Count()) {
            Frame frame = ShowNext();
            EXPECT_FALSE(atlas.IsFull()) << "at icon " << next;
            // An icon that the last frame did not show has no earlier region, so it is compared
            // with itself and passes.
            for (const auto& [icon, region] : frame)
                EXPECT_EQ(region, last.contains(icon) ? last[icon] : region)
                    << "icon " << icon << " moved from one frame to the next";
            for (auto one = frame.begin(); one != frame.end(); ++one)
                for (auto other = std::next(one); other != frame.end(); ++other)
                    EXPECT_FALSE(one->second.Overlaps(other->second)) << one->first << " and " << other->first;
            last = std::move(frame);
        }
        // Each frame brings one new icon, so the number replaced is expected to arrive at the
        // count exactly and not to skip past it.
        EXPECT_EQ(atlas.Replaced(), count) << "the icon table is too short to fill the atlas";
        return last;
    }

    /// What a fresh atlas paints for the icon.
    std::vector<std::uint8_t> Painted(int icon, float side)
    {
        Atlas fresh;
        return Read(fresh.IconRegion(icon, side).uv, fresh);
    }

    // The newest icon of the coming frame. It only counts up, so after ShowUntilReplaced it is
    // also the first icon that has not been asked for at any size.
    int next = 0;
};

TEST_F(FullAtlasTest, ANewIconTakesThePlaceOfTheOneUnshownLongestAndNothingShownMoves)
{
    const Frame last = ShowUntilReplaced(10);
    for (const auto& [icon, region] : last)
        EXPECT_EQ(Read(region), Painted(icon, Large)) << icon;

    atlas.BeginFrame();
    // The newest icon is asked for first, while nothing has been painted in this frame, so a pixel
    // count of 0 proves that it was still held. Only then is icon 0 requested, which has to be
    // painted again and costs one more place.
    atlas.IconRegion(last.rbegin()->first, Large);
    EXPECT_EQ(atlas.IconPixelsThisFrame(), 0) << "what the last frame showed is held";
    const int replaced = atlas.Replaced();
    const Rect again = atlas.IconRegion(0, Large).uv;
    EXPECT_GT(atlas.IconPixelsThisFrame(), 0) << "the first icon, unshown longest, was replaced";
    EXPECT_EQ(atlas.Replaced(), replaced + 1);
    EXPECT_EQ(Read(again), Painted(0, Large));
}

TEST_F(FullAtlasTest, WhatIsLeftOfAReplacedPlaceHoldsSmallerPicturesWithoutOverlapping)
{
    constexpr float Small = 40;
    const Frame last = ShowUntilReplaced(1);
    atlas.BeginFrame();
    std::vector<Rect> shown;
    // The large icons are asked for again in this frame so that they count as shown; otherwise
    // their places could be given up to the small pictures.
    for (const auto& [icon, region] : last)
        shown.push_back(atlas.IconRegion(icon, Large).uv);
    // About as many small icons and glyphs as one large place holds, of icons that no other size stands in for.
    constexpr int SmallIcons = 20;
    const int firstSmall = next;
    ASSERT_LT(firstSmall + SmallIcons, Global<IconTable>().Count());
    for (int icon = firstSmall; icon < firstSmall + SmallIcons; ++icon)
        shown.push_back(atlas.IconRegion(icon, Small).uv);
    for (char32_t character = U'A'; character <= U'J'; ++character)
        shown.push_back(atlas.GlyphRegion(Global<Typeface>().Find(character, true).id));
    EXPECT_FALSE(atlas.IsFull());
    // One place had been given up before, so the 20 icons and 10 glyphs together may free one or
    // two more, far fewer than one for each picture.
    EXPECT_THAT(atlas.Replaced(), ::testing::AllOf(::testing::Gt(1), ::testing::Le(3)))
        << "what a place leaves over is taken before another is freed";

    for (std::size_t one = 0; one < shown.size(); ++one)
        for (std::size_t other = one + 1; other < shown.size(); ++other)
            EXPECT_FALSE(shown[one].Overlaps(shown[other])) << one << " and " << other;
    // The large regions come first in the list, so with three of them this reads entries 3 and 22,
    // the first and the last small icon.
    for (const int icon : {0, SmallIcons - 1})
        EXPECT_EQ(Read(shown[last.size() + icon]), Painted(firstSmall + icon, Small)) << icon;
}

TEST_F(FullAtlasTest, WhereNoPlaceIsStaleAnIconShowsAtAnotherSizeAndWhatIsPaintedAheadIsLetGo)
{
    constexpr float Small = 40;
    // Every icon, at both sizes, is shown in every frame, so that none is stale.
    const auto showAll = [&](int upTo) {
        for (int icon = 0; icon < upTo; ++icon) {
            atlas.IconRegion(icon, Small);
            atlas.IconRegion(icon, Large);
        }
    };
    int icon = 0;
    Atlas::Place large;
    for (; icon < Global<IconTable>().Count(); ++icon) {
        atlas.BeginFrame();
        showAll(icon);
        // The small size is asked for first, so that a picture of this icon exists to stand in
        // when the large one finds no place. Equal regions mean that this has happened.
        const Atlas::Place small = atlas.IconRegion(icon, Small);
        large = atlas.IconRegion(icon, Large);
        ASSERT_FALSE(atlas.IsFull()) << "at icon " << icon;
        if (large.uv == small.uv)
            break;
    }
    ASSERT_LT(icon, Global<IconTable>().Count()) << "the icon table is too short to fill the atlas";
    EXPECT_EQ(large.texels, Vec2(Small));
    EXPECT_EQ(atlas.Replaced(), 0);

    // This icon is in none of the frames that follow, and those keep every other one in use. Its
    // painting ahead therefore finds no place, and must not mark the atlas as full.
    atlas.Foresee(icon + 1, Large);
    for (int frame = 0; frame < 40; ++frame) {
        atlas.PaintAhead();
        atlas.BeginFrame();
        showAll(icon + 1);
    }
    EXPECT_FALSE(atlas.IsFull()) << "what found no place was let go";
}

TEST_F(AtlasTest, AnIconsInkedPartHoldsEveryTexelThatIsNotClearAndATexelMore)
{
    for (int icon = 0; icon < Global<IconTable>().Count(); icon += 7)
        for (const float side : {40.f, 150.f}) {
            atlas.BeginFrame();
            const Atlas::Place place = atlas.IconRegion(icon, side);
            const Vec2i size(place.texels);
            ASSERT_EQ(size, Vec2i(glm::round(place.uv.Size() * Vec2(2048, atlas.Height()))));
            const std::vector<std::uint8_t> texels = Read(place.uv);
            // The corners of each texel that is not clear, a texel further out.
            Vec2 min(1e9f), max(-1e9f);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) {
                    const auto texel = texels.begin() + (y * size.x + x) * 4;
                    if (std::all_of(texel, texel + 4, [](std::uint8_t channel) { return channel == 0; }))
                        continue;
                    // The far corner of a texel is at x + 1, so one texel further out is x + 2. A
                    // single inked texel at (5, 7) gives the corners (4, 6) and (7, 9), a box of 3
                    // by 3.
                    min = glm::min(min, Vec2(x - 1, y - 1));
                    max = glm::max(max, Vec2(x + 2, y + 2));
                }
            // A model's icon is clear where no model is made.
            if (min.x > max.x) {
                EXPECT_LE(place.inked.box.width, 0) << icon;
                continue;
            }
            // The extra texel is cut off at the edge of the place: ink in column 0 gives a minimum
            // of -1, which becomes 0.
            EXPECT_EQ(place.inked.box, Rect::FromMinMax(glm::max(min, 0.f), glm::min(max, Vec2(size))))
                << icon << " at " << side;
        }
}

TEST_F(AtlasTest, PicturesOfEverySizeGetPlacesOfTheirOwn)
{
    // The same walk serves twice: storing, with a new frame before each icon, and then only
    // looking up, in the same order. The largest size goes to even icons alone, so icon 0 has
    // three regions and icon 3 has two.
    const auto regions = [&](bool store) {
        std::vector<Rect> found;
        for (int icon = 0; icon < Global<IconTable>().Count(); icon += 3)
            for (const float side : {40.f, 78.f, 150.f})
                if (side < 150 || icon % 2 == 0) {
                    // A new frame's share for each, so that no icon makes do with another size.
                    if (store)
                        atlas.BeginFrame();
                    found.push_back(atlas.IconRegion(icon, side).uv);
                }
        for (char32_t character = U'A'; character <= U'z'; ++character)
            found.push_back(atlas.GlyphRegion(Global<Typeface>().Find(character, false).id));
        return found;
    };
    regions(true);
    // Asked again once all are stored, since a growth moves the regions given before it.
    const std::vector<Rect> placed = regions(false);
    ASSERT_FALSE(atlas.IsFull());
    ASSERT_GT(atlas.Height(), 1024);

    for (std::size_t one = 0; one < placed.size(); ++one) {
        EXPECT_GE(placed[one].Min().y, 0);
        EXPECT_LE(placed[one].Max().y, 1);
        for (std::size_t other = one + 1; other < placed.size(); ++other)
            EXPECT_FALSE(placed[one].Overlaps(placed[other])) << one << " and " << other;
    }
}

TEST_F(AtlasTest, WhatIsPaintedAheadIsStoredAtTheNextFrameAsItWouldBeWhenAskedFor)
{
    constexpr float Small = 40;
    atlas.PaintAhead();
    atlas.BeginFrame();
    // Stored by the frame's start, after the icon; asked for first, the glyph would have taken the first place.
    const Rect glyph = atlas.GlyphRegion(Global<Typeface>().Find(U'!', false).id);
    const Rect icon = atlas.IconRegion(0, Small).uv;
    // Had PaintAhead not stored this icon at this size, it would have been painted after the glyph
    // and placed behind it.
    EXPECT_LT(icon.Min().x, glyph.Min().x);

    Atlas asked;
    const std::vector<std::uint8_t> painted = Read(asked.IconRegion(0, Small).uv, asked);
    ASSERT_THAT(painted, ::testing::Contains(::testing::Gt(0)));
    EXPECT_EQ(Read(icon), painted);
}

TEST_F(AtlasTest, ForeseenIconsArePaintedAheadAStepAFrameBeforeTheSmallOnes)
{
    constexpr float Portrait = 245, Small = 40;
    // A failed ASSERT_TRUE returns from this lambda only, so the test itself carries on after it.
    const auto endFrame = [](Atlas& ending) {
        ASSERT_TRUE(ending.WillPaintAhead());
        ending.PaintAhead();
        ending.BeginFrame();
    };

    Atlas hurried;
    hurried.Foresee(1, Portrait);
    endFrame(hurried);
    hurried.IconRegion(1, Portrait);
    EXPECT_GT(hurried.IconPixelsThisFrame(), 0) << "one end of a frame paints only a step of it";
    EXPECT_FALSE(hurried.WillPaintAhead()) << "a frame that painted leaves the slot alone";

    // A repeated icon and the indices just outside either end of the table must do no harm: the
    // slot still has to reach both portraits and the small icons.
    for (int icon : {1, 2, 1, -1, Global<IconTable>().Count()})
        atlas.Foresee(icon, Portrait);
    for (int frame = 0; frame < 40; ++frame)
        endFrame(atlas);
    const Rect shown = atlas.IconRegion(1, Portrait).uv;
    atlas.IconRegion(2, Portrait);
    // Then the slot went on to the small icons, the first of which is the first.
    atlas.IconRegion(0, Small);
    // The count covers all three requests of this frame, so 0 means that both portraits and the
    // first small icon had been finished ahead.
    EXPECT_EQ(atlas.IconPixelsThisFrame(), 0);

    Atlas asked;
    const std::vector<std::uint8_t> painted = Read(asked.IconRegion(1, Portrait).uv, asked);
    ASSERT_THAT(painted, ::testing::Contains(::testing::Gt(0)));
    // A portrait painted in steps over several frames must match one painted in a single request,
    // byte for byte.
    EXPECT_EQ(Read(shown), painted);
}

} // namespace
} // namespace Engine
