#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextTest = Testing::EngineTest;

std::string Shown(std::string_view text)
{
    std::string shown;
    for (const RichCharacter& character : ParseRichText(text, 40, false))
        AppendUtf8(shown, character.code);
    return shown;
}

TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 room)
{
    return LayOutText(ParseRichText(text, format.size, format.bold), format, room);
}

TEST_F(TextTest, TagsNestAndEnd)
{
    const std::string sprite = "<sprite name=\"" + ToUpper(Icons::Keys().front()) + "\">";
    const auto text = ParseRichText("a<color=#FF000080><b>b<color=blue><size=150%>c</size></color>d</b></color>"
                                    "<voffset=-0.5em><space=10><size=+2>" +
                                        sprite + "</size></voffset>я",
                                    40, false);
    ASSERT_EQ(text.size(), 6u);
    EXPECT_TRUE(!text[0].color && !text[0].bold);
    EXPECT_TRUE(text[1].bold && text[1].color->ToHexRgba() == "FF000080");
    EXPECT_TRUE(text[2].color == Colors::Blue && Approximately(text[2].size, 60));
    EXPECT_TRUE(text[3].color == text[1].color && text[3].size == 40);
    EXPECT_TRUE(text[4].icon >= 0 && text[4].rise == -20 && text[4].lead == 10 && text[4].size == 42);
    EXPECT_TRUE(text[5].code == U'я' && text[5].rise == 0 && text[5].lead == 0 && !text[5].bold);

    const auto table = ParseRichText("<sprite=\"" + Icons::Keys().front() + "\" index=0>", 40, false);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].icon, text[4].icon);
}

TEST_F(TextTest, WhatIsMalformedShowsAsText)
{
    for (const char* text : {"a < b > c", "<color=#12>x", "<size=0>", "<size=nan>", "<size=1e30>", "<space=>", "<b",
                             "<sprite name=nothing>", "<sprite=\"nothing\" index=0>", "<sprite=>", "<>", "<unknown=1>"})
        EXPECT_EQ(Shown(text), text);
    const std::string secondPicture = "<sprite=\"" + Icons::Keys().front() + "\" index=1>";
    EXPECT_EQ(Shown(secondPicture), secondPicture);
    EXPECT_EQ(Shown("<<b>x</b></b></size>"), "<x");
    EXPECT_EQ(Shown("a\xFF\xD0"), "a\uFFFD\uFFFD");
}

TEST_F(TextTest, AnyMixOfScrapsIsLaidOut)
{
    const char* scraps[] = {"<",  ">", "<b>", "</size>",  "<size=300>", "<space=-90>",
                            "\n", " ", "-",   "\xF0\x9F", "ж",          "w"};
    auto& label = SceneObject::Create("Label").Add<Text>("", TextFormat{.wrap = true, .minSize = 10});
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i)
            text += scraps[Random().Range(0, static_cast<int>(std::size(scraps)))];
        label.SetText(text);
        label.Rt().SetSizeDelta(Vec2(round - 20));
        label.Mesh();
        ASSERT_EQ(std::ssize(label.Lines().pens), label.CharacterCount());
    }
}

TEST_F(TextTest, CyrillicIsSetInBothWeightsAndWrapsLikeLatin)
{
    const std::string alphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    for (const RichCharacter& character : ParseRichText(alphabet, 40, false))
        for (const bool bold : {false, true}) {
            const Glyph& glyph = Global<Typeface>().Find(character.code, bold);
            EXPECT_TRUE(glyph.id / 2 != 0 && glyph.cell.width > 0 && glyph.advance > 0)
                << static_cast<std::uint32_t>(character.code) << (bold ? " bold" : "");
        }

    auto& label = SceneObject::Create("Label").Add<Text>("Награда не получена", TextFormat{.size = 40, .wrap = true});
    const float width = LayOut("Награда не получена", {.size = 40}, {2000, 100}).size.x;
    EXPECT_GT(width, LayOut("Награда", {.size = 40}, {2000, 100}).size.x * 2);
    label.Rt().SetSizeDelta({width * 0.6f, 200});
    EXPECT_EQ(label.Mesh().quads.size(), 17u);
    EXPECT_EQ(label.Lines().lineCount, 2);
    EXPECT_EQ(label.CharacterCount(), 19);
}

TEST_F(TextTest, LinesWrapAtSpacesAndAlign)
{
    const TextFormat format{.size = 40, .alignment = Align::UpperRight, .wrap = true};
    const float word = LayOut("word", format, {1000, 0}).size.x;
    const TextLayout lines = LayOut("word word\nwordwordword", format, {word * 1.5f, 500});
    EXPECT_EQ(lines.lineCount, 5);
    EXPECT_NEAR(lines.pens[0].x, word * 0.5f, 0.01f);
    EXPECT_NEAR(lines.pens[5].x, word * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(lines.pens[0].y - lines.pens[5].y, 48);
}

TEST_F(TextTest, ItShrinksToFitButNotBelowItsLeastSize)
{
    const TextFormat format{.size = 40, .minSize = 20};
    const float width = LayOut("A long caption", format, {1000, 100}).size.x;
    EXPECT_EQ(LayOut("A long caption", format, {width, 100}).scale, 1);
    EXPECT_NEAR(LayOut("A long caption", format, {width * 0.8f, 100}).scale, 0.8f, 0.01f);
    EXPECT_EQ(LayOut("A long caption", format, {10, 100}).scale, 0.5f);
}

TEST_F(TextTest, RevealedCharactersStandWhereTheyWillStay)
{
    auto& label = SceneObject::Create("Label").Add<Text>("<b>Hi</b> there");
    const Vec2 first = label.Mesh().quads.front().corners[0].position;
    label.SetMaxVisibleCharacters(4);
    EXPECT_EQ(label.CharacterCount(), 8);
    ASSERT_EQ(label.Mesh().quads.size(), 3u);
    EXPECT_EQ(label.Mesh().quads.front().corners[0].position, first);
}

} // namespace
} // namespace Engine
