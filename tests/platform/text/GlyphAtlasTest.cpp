/*
 * Checks how GlyphAtlas draws the glyphs of a font face at one pixel size and packs them into
 * pages of coverage values. Find draws a character on its first use and returns its page,
 * rectangle and height above the baseline; later calls give the same place. The tests go from one
 * glyph to a page that grows, then to further pages, and last to an atlas that reaches its bound.
 * Comparing the ink of an early glyph before and after many others shows whether its pixels were
 * moved or overwritten.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/text/FontAsset.h"
#include "platform/text/GlyphAtlas.h"
#include "tests/support/EngineWorld.h"

using engine::GlyphAtlas;

namespace brenloch::test::glyph_atlas_test {
namespace {

// The coverage of the atlas pixel at (x, y) of a page, row 0 at the top.
std::uint8_t Coverage(const GlyphAtlas& atlas, int x, int y, int page = 0) {
    // Pixels are stored row by row, and at() throws for a place past the end of the page.
    return atlas.pixels(page).at(static_cast<std::size_t>(y * atlas.width() + x));
}

// The sum of the coverage inside a glyph's rectangle.
int Ink(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& glyph) {
    // The sum is 0 for a glyph without area. It is taken on the glyph's own page, so glyphs on
    // later pages are measured correctly.
    int ink = 0;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
            ink += Coverage(atlas, x, y, glyph.page);
    return ink;
}

bool Overlap(const GlyphAtlas::Glyph& a, const GlyphAtlas::Glyph& b) {
    // The right and bottom edges do not belong to a rectangle, so glyphs that merely touch do not
    // overlap: one from 0 with width 10 and one starting at 10 give 10 < 10, which is false.
    // Glyphs on different pages cannot overlap.
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The letters a to z and A to Z, each glyph as the atlas placed it.
std::vector<GlyphAtlas::Glyph> FindLetters(GlyphAtlas& atlas) {
    std::vector<GlyphAtlas::Glyph> glyphs;
    for (char32_t c = U'a'; c <= U'z'; ++c) {
        // The order is a, A, b, B and so on to z, Z, so front() is a and back() is Z; the test of
        // the atlas bound relies on that.
        glyphs.push_back(atlas.Find(c));
        glyphs.push_back(atlas.Find(c - U'a' + U'A'));
    }
    return glyphs;
}

TEST(GlyphAtlasTest, AnLIsAFullBarStandingOnTheBaseline) {
    GlyphAtlas atlas(engine::FontAsset::Sans()->face, 32);

    const GlyphAtlas::Glyph l = atlas.Find(U'l');

    ASSERT_GT(l.width, 0);
    EXPECT_GT(l.top, 20) << "an ascender's height above the baseline at 32 pixels";
    // top is the height of the glyph's first row above the baseline, so when it equals the height
    // the last row ends on the baseline.
    EXPECT_EQ(l.top, l.height) << "it stands on the baseline";
    for (int y = l.y; y < l.y + l.height; ++y)
        EXPECT_EQ(Coverage(atlas, l.x + l.width / 2, y), 255) << "row " << y - l.y;
    // The column just right of the rectangle must stay empty, or a neighbour would show at the
    // glyph's edge.
    EXPECT_EQ(Coverage(atlas, l.x + l.width, l.y + l.height / 2), 0) << "blank beside the glyph";
}

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceAndKeptApart) {
    GlyphAtlas atlas(engine::FontAsset::Sans()->face, 24);
    const GlyphAtlas::Glyph a = atlas.Find(U'A');
    // Taken after A is drawn, so the single step expected below can only come from B and not from
    // the second request for A.
    const int version = atlas.version();

    const GlyphAtlas::Glyph again = atlas.Find(U'A');
    const GlyphAtlas::Glyph b = atlas.Find(U'B');

    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(again.y, a.y);
    EXPECT_EQ(atlas.version(), version + 1) << "only B was new";
    EXPECT_FALSE(Overlap(a, b));
    EXPECT_GT(Ink(atlas, a), 0);
    EXPECT_GT(Ink(atlas, b), 0);
    const GlyphAtlas::Glyph space = atlas.Find(U' ');
    EXPECT_EQ(space.width * space.height, 0) << "a space has nothing to draw";
}

TEST(GlyphAtlasTest, AFullAtlasGrowsAndKeepsItsGlyphs) {
    // At 48 pixels the 52 letters need more rows than the atlas starts with at this width, which
    // forces it to grow.
    GlyphAtlas atlas(engine::FontAsset::Sans()->face, 48, 192);
    const GlyphAtlas::Glyph first = atlas.Find(U'@');
    const int firstInk = Ink(atlas, first);
    const int startHeight = atlas.height();

    const std::vector<GlyphAtlas::Glyph> glyphs = FindLetters(atlas);

    EXPECT_GT(atlas.height(), startHeight);
    EXPECT_EQ(Ink(atlas, first), firstInk) << "@ is where it was";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The rectangle of @ was returned before the growth, so it has to remain valid and free of
        // later glyphs.
        EXPECT_FALSE(Overlap(first, glyphs[i])) << i;
        EXPECT_LE(glyphs[i].y + glyphs[i].height, atlas.height());
    }
}

TEST(GlyphAtlasTest, GlyphsPastThePageHeightGoOnNewPagesThatKeepTheirInk) {
    // Pages of at most 128 rows: two rows of glyphs at 48 pixels.
    GlyphAtlas atlas(engine::FontAsset::Sans()->face, 48, 192, 128);
    // The @ goes on the first page and is measured before the other pages exist, to show that
    // adding them leaves the first page alone.
    const GlyphAtlas::Glyph first = atlas.Find(U'@');
    const int firstInk = Ink(atlas, first);

    const std::vector<GlyphAtlas::Glyph> glyphs = FindLetters(atlas);

    EXPECT_GT(atlas.pageCount(), 2);
    EXPECT_EQ(Ink(atlas, first), firstInk) << "@ is where it was";
    for (int page = 0; page < atlas.pageCount(); ++page)
        EXPECT_LE(atlas.height(page), 128) << "page " << page;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Ink(atlas, glyphs[i]), 0) << "every letter is drawn";
        EXPECT_LE(glyphs[i].y + glyphs[i].height, atlas.height(glyphs[i].page));
        EXPECT_FALSE(Overlap(first, glyphs[i]));
        // Each letter is compared with all before it, so every pair is checked once: 52 * 51 / 2 =
        // 1326 pairs.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(glyphs[j], glyphs[i])) << j;
    }
}

TEST(GlyphAtlasTest, GlyphsPastTheAtlasBoundAreBlankAndSaidOnce) {
    // The world supplies the log that is read at the end.
    brenloch::test::EngineWorld world;
    // Two pages of 192 by 128.
    GlyphAtlas atlas(engine::FontAsset::Sans()->face, 48, 192, 128, 2 * 192 * 128);

    const std::vector<GlyphAtlas::Glyph> glyphs = FindLetters(atlas);

    EXPECT_EQ(atlas.pageCount(), 2);
    EXPECT_TRUE(atlas.overflowed());
    EXPECT_GT(Ink(atlas, glyphs.front()), 0) << "the first glyphs are drawn";
    // Z is the last letter asked for, when both pages are full; Find still returns a glyph, but
    // one without area.
    EXPECT_EQ(glyphs.back().width * glyphs.back().height, 0) << "Z found no room";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "at 48 pixels fill their atlas"));
}

TEST(GlyphAtlasTest, EachSizeHasGlyphsOfItsOwnSize) {
    GlyphAtlas small(engine::FontAsset::Sans()->face, 16);
    GlyphAtlas large(engine::FontAsset::Sans()->face, 64);

    const int smallHeight = small.Find(U'H').height;
    const int largeHeight = large.Find(U'H').height;

    // 64 is four times 16. Heights are whole pixels, so a rounding of up to one pixel in the small
    // glyph counts four times here.
    EXPECT_NEAR(largeHeight, smallHeight * 4, 4);
    EXPECT_EQ(small.Find(U'I').height, smallHeight) << "the large atlas left the small one's size alone";
}

}  // namespace
}  // namespace brenloch::test::glyph_atlas_test
