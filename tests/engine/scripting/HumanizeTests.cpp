/*
 * Checks a table of code names: capitals, digits and separators start new words, repeated
 * separators give one space, and a run of capitals stays together, as in "HTTP Server".
 */
#include "engine/scripting/Humanize.h"

#include <gtest/gtest.h>

namespace {

TEST(Humanize, SplitsCodeNamesIntoWords)
{
    const struct {
        std::string_view name;
        std::string_view words;
    } cases[] = {
        {"FinishStrike", "Finish Strike"},
        {"FinishRecovery", "Finish Recovery"},
        {"heavy_punch2", "Heavy Punch 2"},
        {"HTTPServer", "HTTP Server"},
        {"Skill-Jab  01", "Skill Jab 01"},
        {"", ""},
        {"x", "X"},
    };
    for (const auto& [name, words] : cases)
        EXPECT_EQ(Engine::Scripting::Humanize(name), words) << name;
}

} // namespace
