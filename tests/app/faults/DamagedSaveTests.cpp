#include "app/faults/FaultTest.h"
#include "engine/platform/Files.h"

namespace {

using namespace Vardello;

/// What a damaged save holds in place of every number, every time and the player's position.
struct Extreme {
    const char* name;
    const char* number;
    const char* time;
    const char* position;
};

constexpr Extreme Extremes[] = {
    {"Negative", "-7", "0001-01-01T00:00:00", "[-500, -3, -500]"},
    {"OutOfRange", "99", "2999-01-01T00:00:00Z", "[1, 0, 1]"},
    {"LargestInteger", "2147483647", "9999-12-31T23:59:59Z", "[50, 9000, 50]"},
    {"SmallestInteger", "-2147483648", "1969-12-31T23:59:59Z", "[99999, 0, 0]"},
    {"LargestFloat", "3.4e38", "2026-13-45T99:00:00Z", "[3e38, 3e38, -3e38]"},
};
/// So much gold has no short name, which the number formatter reports.
constexpr Extreme LargestDouble{"LargestDouble", "1e308", "", "[1e308, 0, 0]"};

constexpr const char* WrongTypes[] = {
    "null", "true", "0.5", R"("")", R"("NaN")", R"("{0} <b")", "[]", "[[1], null]", R"({"kind": 3, "x": []})"};

class DamagedSave : public Testing::FaultTest {
protected:
    /// A save from somewhere in the story, as the game leaves it.
    Json SoundSave()
    {
        EraseData();
        LaunchPartWay(random.Range(0.2f, 0.9f));
        Quit();
        return ReadSave();
    }

    void ExpectPlayable(std::string_view save)
    {
        WriteSave(save);
        Relaunch();
        ASSERT_TRUE(PlayerCanWalk());
        RunMonkey(20);
    }

    static Json MadeExtreme(const std::string& key, const Json& value, const Extreme& extreme)
    {
        if (value.IsNumber())
            return Json::Parse(extreme.number);
        if (value.IsString())
            return extreme.time;
        if (key == "pending_rewards")
            return Json::Array{
                Json::Object{{"kind", "currency"}, {"key", "GOLD"}, {"amount", Json::Parse(extreme.number)}}};
        return key == "player.position" ? Json::Parse(extreme.position) : value;
    }

    void ExpectPlayableWithEveryValue(const Extreme& extreme)
    {
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            Json save = SoundSave();
            for (auto& [key, value] : save.AsObject())
                value = MadeExtreme(key, value, extreme);
            ExpectPlayable(save.Dump());
        }
    }

    template <class Table>
    auto AnyOf(const Table& table)
    {
        return table[random.Range(0, static_cast<int>(std::size(table)))];
    }
};

TEST_F(DamagedSave, ATruncatedOneIsKeptAsideAndANewGameStarts)
{
    ExpectError("Failed to load save file");
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        std::string text = SoundSave().Dump();
        text.resize(random.Range(1, static_cast<int>(text.size())));
        ExpectPlayable(text);
        EXPECT_TRUE(Files::Read(options.dataFolder / "save.json.damaged") == text);
    }
}

TEST_F(DamagedSave, WrongTypesAndExtremesAmongSoundValuesLeaveItPlayable)
{
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        Json save = SoundSave();
        for (auto& [key, value] : save.AsObject())
            if (const int fate = random.Range(0, 4); fate < 2)
                value = fate == 0 ? Json::Parse(AnyOf(WrongTypes)) : MadeExtreme(key, value, AnyOf(Extremes));
        ExpectPlayable(save.Dump());
    }
}

TEST_F(DamagedSave, NumbersTooLargeToNameLeaveItPlayable)
{
    ExpectError("e+308");
    ExpectPlayableWithEveryValue(LargestDouble);
}

class ExtremeSave : public DamagedSave, public ::testing::WithParamInterface<Extreme> {};

TEST_P(ExtremeSave, IsPlayable)
{
    ExpectPlayableWithEveryValue(GetParam());
}

void PrintTo(const Extreme& extreme, std::ostream* out)
{
    *out << extreme.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, ExtremeSave, ::testing::ValuesIn(Extremes), ::testing::PrintToStringParamName());

} // namespace
