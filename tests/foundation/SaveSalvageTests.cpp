/*
 * Damages save texts in many ways and checks which members can still be salvaged from them. One
 * fixed list of sound members is written out either indented, with each member beginning a line,
 * or compact; a test then swaps a value, overwrites a byte or cuts the end. Kept salvages the
 * result and compares the members that the damage should have spared with the originals. The
 * functions under test take plain text, so no engine is started.
 */
#include "engine/core/Strings.h"
#include "engine/platform/JsonSalvage.h"
#include "foundation/Prelude.h"
#include "foundation/services/SaveDocument.h"
#include "support/SaveLines.h"

#include <gmock/gmock.h>

namespace Vardello {
namespace {

using Members = std::vector<Json::Member>;

/// A save with a value of every shape that the game stores.
const Members& SoundMembers()
{
    // Each member is parsed in an object of its own and then joined to the list, so an index means
    // the same member in the list, in the texts and in the line starts.
    static const Members members = [] {
        Members sound;
        for (const char* member : {
                 R"("quest_a_started": true)",
                 R"("quest_a_step_index": 3)",
                 R"("GOLD": 12345.5)",
                 R"("player.position": {"x": 1.0, "y": 0.5, "z": -2.0})",
                 R"("pending_rewards": [{"kind": "currency", "key": "GOLD", "amount": 30}, {"kind": "gems"}])",
                 R"("player.currentLocation": "the \"east\", {gate}\\")",
                 R"("minimap.fog": "AP8QAQ==")",
                 R"("nested": [[1, [2]], [], {}])",
                 R"("nothing": null)",
                 R"("combo_kick_level": 2)",
             })
            sound.push_back(std::move(Json::Parse("{" + std::string(member) + "}").AsObject().front()));
        return sound;
    }();
    return members;
}

/// The file as the game writes it, with each member's value given as raw text.
std::string Indented(const std::vector<std::pair<std::string, std::string>>& members)
{
    // Line breaks inside a value get two more blanks, so nested keys stand deeper than the save's
    // own. The comma after the last member is then turned into the final line break, which needs
    // at least one member: with none, the opening brace would be overwritten.
    std::string text = "{";
    for (const auto& [key, value] : members)
        text += "\n  " + Json(key).Dump() + ": " + ReplaceAll(value, "\n", "\n  ") + ",";
    text.back() = '\n';
    return text + "}";
}

std::string Compact(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string text = "{";
    for (const auto& [key, value] : members)
        text += Json(key).Dump() + ":" + value + ",";
    text.back() = '}';
    return text;
}

/// The sound members as text, indented by so many blanks, with one value replaced.
std::vector<std::pair<std::string, std::string>> Texts(int indent, std::size_t replaced = -1,
                                                       std::string_view value = {})
{
    std::vector<std::pair<std::string, std::string>> texts;
    // The size of the list so far is the index of the current member. The default of -1 becomes
    // the largest size_t and so matches none.
    for (const auto& [key, token] : SoundMembers())
        texts.emplace_back(key, texts.size() == replaced ? std::string(value) : token.Dump(indent));
    return texts;
}

/// Whether every sound member for which the predicate holds was salvaged with its own value.
::testing::AssertionResult Kept(std::string_view text, const std::function<bool(std::size_t member)>& spared)
{
    const SaveDocument salvaged = SaveDocument::Salvage(text);
    for (std::size_t i = 0; i < SoundMembers().size(); ++i) {
        const auto& [key, token] = SoundMembers()[i];
        const Json* kept = salvaged.Find(key);
        // A spared member fails both when it is missing and when it came back with another value.
        if (spared(i) && !(kept && *kept == token))
            return ::testing::AssertionFailure() << key << " is " << (kept ? kept->Dump() : "lost") << " in " << text;
    }
    return ::testing::AssertionSuccess();
}

TEST(SaveSalvage, AValueThatTheReaderRefusesCostsOnlyItsOwnKey)
{
    // Numbers out of range, broken UTF-8, lone surrogates, words that are no JSON, nesting that is
    // balanced but 100,000 deep, and a raw line break inside a string.
    const std::string refused[] = {"1e309",
                                   "-1e400",
                                   "\"\xff\"",
                                   "\"a\xc3\"",
                                   R"("\ud800")",
                                   R"("\udc00 x")",
                                   "NaN",
                                   "Infinity",
                                   std::string(100'000, '[') + std::string(100'000, ']'),
                                   "{\"x\": }",
                                   "tru",
                                   "01",
                                   "\"line\nbreak\""};
    for (std::size_t key = 0; key < SoundMembers().size(); ++key)
        for (const std::string& value : refused)
            for (const std::string& text : {Indented(Texts(2, key, value)), Compact(Texts(0, key, value))}) {
                // Makes sure that the strict reader does refuse the text, since salvaging a sound
                // one would prove nothing.
                EXPECT_THROW(SaveDocument::Parse(text), JsonError);
                EXPECT_TRUE(Kept(text, [key](std::size_t member) { return member != key; }));
                // Exactly one member fewer also means that no part of the broken value is passed
                // off as a member of its own.
                EXPECT_EQ(SalvageMembers(text).size(), SoundMembers().size() - 1) << text;
            }
}

TEST(SaveSalvage, AnOverwrittenByteCostsAtMostTheKeyOnWhoseLinesItLiesAndTheOneBeforeIt)
{
    const std::string sound = Indented(Texts(2));
    const std::vector<std::size_t> starts = Testing::KeyLineStarts(sound);
    for (std::size_t at = 0; at < sound.size(); ++at)
        for (const char byte : std::string_view(",}]{[\"\\\n: \xff"
                                                "0x\0",
                                                14)) {
            std::string text = sound;
            text[at] = byte;
            // Damage at the end of a member's lines can also upset where the next one begins, so
            // MayCost decides by position which members may be lost.
            EXPECT_TRUE(Kept(text, [&](std::size_t member) { return !Testing::MayCost(starts, member, at); }));
        }
}

TEST(SaveSalvage, ACutNeverYieldsAShortenedValueAndKeepsEveryMemberBeforeIt)
{
    const std::string sound = Indented(Texts(2));
    const std::vector<std::size_t> starts = Testing::KeyLineStarts(sound);
    for (std::size_t length = 0; length < sound.size(); ++length) {
        const std::string_view text = std::string_view(sound).substr(0, length);
        // A member has to survive once the cut lies at or beyond the start of the next one. The
        // last member needs an entry as well, so the starts hold one more than there are members.
        EXPECT_TRUE(Kept(text, [&](std::size_t member) { return starts[member + 1] <= length; }));
        // Whatever is salvaged must have its full value. A cut within 12345.5 could leave 123,
        // which is a valid number but not the one that was saved.
        for (const std::string& cut : {std::string(text), Compact(Texts(0)).substr(0, length)})
            for (const auto& [key, token] : SalvageMembers(cut))
                EXPECT_TRUE(*SaveDocument::Parse(sound).Find(key) == token) << key << " in " << cut;
    }
}

TEST(SaveSalvage, HostileTextsGiveOnlyTheMembersThatAreWhole)
{
    // Long enough to overflow the stack of a reader that recurses for each bracket, and to make
    // one that scans it again and again very slow.
    const std::string deep(20'000'000, '[');
    // A name that occurs twice is returned twice, in order, and members are found even when the
    // opening brace is lost.
    const struct {
        std::string text;
        std::vector<std::string> keys;
    } cases[] = {
        {"{\"a\": " + deep, {}},
        {"{\n  \"a\": " + deep + "\n  \"b\": 2\n}", {"b"}},
        {"{\"\xff\": 1, \"b\": 2, \"c\": \"\xed\xa0\x80\"}", {"b"}},
        {"[1, 2]", {}},
        {"{\"a\": 1, \"a\": 2}", {"a", "a"}},
        {[] {
             // Millions of empty lines before the only brace, and in the next case 200,000 arrays
             // that are never closed: searching anew to the end from each line would take
             // quadratic time.
             std::string lines(5'000'000, '\n');
             lines.back() = '{';
             return lines;
         }(),
         {}},
        {"{" + ReplaceAll(std::string(200'000, '.'), ".", "\n  \"k\": ["), {}},
        {"\n  \"a\": 1,\n  \"b\": [\n    2\n  ]\n}", {"a", "b"}},
    };
    for (const auto& [text, keys] : cases) {
        std::vector<std::string> salvaged;
        for (const auto& [key, token] : SalvageMembers(text))
            salvaged.push_back(key);
        // Only the start of the text is printed, since some of them run to millions of characters.
        EXPECT_EQ(salvaged, keys) << text.substr(0, 40);
    }
}

} // namespace
} // namespace Vardello
