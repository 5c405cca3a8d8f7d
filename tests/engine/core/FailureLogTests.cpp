/*
 * Checks a log helper that keeps repeated failures from flooding the log, and the quoting of text
 * for log lines. A run begins with the first failure and ends with a success or with the helper's
 * destruction; within it each kind of failure is logged once, and the end is logged with the
 * number of tries. The counts are taken over everything logged so far in the test, so later
 * expectations include earlier lines.
 */
#include "engine/core/FailureLog.h"
#include "support/EngineTest.h"

#include <system_error>

namespace {

using Engine::Log::FailureLog;

class FailureLogTest : public Testing::EngineTest {};

TEST_F(FailureLogTest, LogsTheFirstFailureOfEachKindInARunAndItsRecoveryOrItsEndWithTheCount)
{
    FailureLog failures("[Store] Failed to save:", "[Store] Saving works again");
    // The first two errors share a code and differ in text; the third shares its text with the
    // first but has another code. The code decides the kind.
    const std::system_error full(std::make_error_code(std::errc::no_space_on_device), "cannot write a");
    const std::system_error fullElsewhere(std::make_error_code(std::errc::no_space_on_device), "cannot write b");
    const std::system_error denied(std::make_error_code(std::errc::permission_denied), "cannot write a");
    ExpectError("[Store] Failed to save:");

    // A success with no failure before it logs nothing.
    failures.Succeeded();
    EXPECT_FALSE(WasLogged("[Store]"));
    // Five failures of two kinds make two lines. The last one is not logged again although another
    // kind came in between, so every kind seen in the run is remembered, not just the latest.
    for (const std::system_error* error : {&full, &full, &fullElsewhere, &denied, &full})
        failures.Failed(*error);
    EXPECT_TRUE(failures.IsFailing());
    EXPECT_EQ(CountLogged("[Store] Failed to save: cannot write a: No space left on device"), 1);
    EXPECT_EQ(CountLogged("[Store] Failed to save: cannot write a: Permission denied"), 1);
    EXPECT_EQ(CountLogged("[Store] Failed to save:"), 2);

    std::vector<Engine::Log::Level> recoveryLevels;
    Engine::Scope recoveries;
    Engine::Log::OnMessage().Subscribe(recoveries, [&](Engine::Log::Level level, std::string_view message) {
        if (message.find("works again") != std::string_view::npos)
            recoveryLevels.push_back(level);
    });
    failures.Succeeded();
    // The run has already ended, so the second success adds no line.
    failures.Succeeded();
    EXPECT_EQ(CountLogged("[Store] Saving works again after 5 failed tries"), 1);
    // The terminal, which shows warnings and errors alone unless asked for more, shows the recovery of what it showed.
    EXPECT_THAT(recoveryLevels, ::testing::ElementsAre(Engine::Log::Level::Warning));
    EXPECT_FALSE(failures.IsFailing());
    // A new run logs its first failure again, and a failure without a code is of the kind that its text names.
    failures.Failed(full);
    failures.Failed(std::runtime_error("the folder is gone"));
    failures.Failed(std::runtime_error("the folder is gone"));
    failures.Succeeded();
    // Two lines from the first run and two from this one: the full device again, and the missing
    // folder once for its two failures.
    EXPECT_EQ(CountLogged("[Store] Failed to save:"), 4);
    EXPECT_EQ(CountLogged("[Store] Saving works again after 3 failed tries"), 1);
    // A run that lasts to the end tells its count all the same.
    {
        // The inner block ends this helper's life while it is still failing, and its destructor
        // writes the closing line.
        FailureLog lasting("[Store] Failed to save:", "[Store] Saving works again");
        lasting.Failed(full);
        lasting.Failed(full);
    }
    EXPECT_EQ(CountLogged("[Store] Failed to save: still failing at the end, after 2 failed tries"), 1);
}

TEST(LogQuoted, ShowsPrintableAsciiAsItIsAndEveryOtherByteEscaped)
{
    // Quotes and backslashes get a backslash, other bytes outside printable ASCII become \x and
    // two hex digits. The case with a zero byte states its length, since the text would otherwise
    // end there.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"quest_prison_bus", R"("quest_prison_bus")"},
        {"ques\xF4_prison_bus", R"("ques\xF4_prison_bus")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string_view("\n\0\x7F", 3), R"("\x0A\x00\x7F")"},
        {"\xD0\x9B", R"("\xD0\x9B")"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Engine::Log::Quoted(text), shown);
}

} // namespace
