#include "app/faults/FaultTest.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "foundation/services/SavableCache.h"
#include "support/SaveLines.h"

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

/// Values that the JSON reader refuses: too large a number, invalid UTF-8, a lone surrogate, NaN, too deep an array.
/// The array is far deeper than the reader goes, and short enough that one in every few keys of a late save holding it
/// leaves the file within a save's length.
const std::string Refused[] = {"1e309", "\"gold\xff\"", R"("\ud83d")", "NaN",
                               std::string(10'000, '[') + std::string(10'000, ']')};

bool ParsesWhole(std::string_view text)
{
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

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

    /// The save's text as the game writes it, with the values of some keys replaced by raw text.
    static std::string WithValues(const Json& save, const std::function<std::optional<std::string>(std::size_t)>& value)
    {
        std::string text = "{";
        for (std::size_t i = 0; i < save.AsObject().size(); ++i) {
            const auto& [key, token] = save.AsObject()[i];
            text += (i == 0 ? "\n  " : ",\n  ") + Json(key).Dump() + ": " +
                    value(i).value_or(ReplaceAll(token.Dump(2), "\n", "\n  "));
        }
        return text + "\n}";
    }

    /// Checks that every key that the damage spared loads with its value, and plays on. With the last good copy, play
    /// then lowers no progress of the keys spared, nor of the copy: without it, a quest whose start was lost begins
    /// again.
    void ExpectProgressKept(const Json& sound, const std::string& damaged,
                            const std::function<bool(std::size_t key)>& spared, bool withLastGood)
    {
        const Json lastGood = withLastGood ? ReadLastGood() : Json::Object();
        if (!withLastGood)
            std::filesystem::remove(options.dataFolder / "save.json.bak");
        WriteSave(damaged);
        Boot();
        for (std::size_t i = 0; i < sound.AsObject().size(); ++i)
            if (const auto& [key, value] = sound.AsObject()[i]; spared(i)) {
                const Json* loaded = SavableCache::Find(key);
                EXPECT_TRUE(loaded && *loaded == value) << key << " was " << value.Dump();
            }

        Relaunch();
        ASSERT_TRUE(PlayerCanWalk());
        RunMonkey(20);
        Quit();
        EXPECT_TRUE(Files::Read(options.dataFolder / "save.json.damaged") == damaged);
        std::filesystem::remove(options.dataFolder / "save.json.damaged");
        if (!withLastGood)
            return;
        const Json after = ReadSave();
        const auto expectNoLower = [&after](const std::string& key, const Json& value) {
            const Json* now = after.Find(key);
            EXPECT_TRUE(now && Amount(*now) >= Amount(value)) << key << " was " << value.Dump();
        };
        for (std::size_t i = 0; i < sound.AsObject().size(); ++i)
            if (const auto& [key, value] = sound.AsObject()[i]; spared(i) && IsProgress(key))
                expectNoLower(key, value);
        for (const auto& [key, value] : lastGood.AsObject())
            if (IsProgress(key))
                expectNoLower(key, value);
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

TEST_F(DamagedSave, ACutOneKeepsTheProgressBeforeTheCutAndTakesTheRestFromTheLastGoodCopy)
{
    ExpectError("Failed to load save file");
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        for (const bool withLastGood : {true, false}) {
            const Json sound = SoundSave();
            const std::string text = WithValues(sound, [](std::size_t) { return std::nullopt; });
            const std::vector<std::size_t> starts = Testing::KeyLineStarts(text);
            const std::size_t length = random.Range(1, static_cast<int>(text.size()));
            ExpectProgressKept(
                sound, text.substr(0, length), [&](std::size_t key) { return starts[key + 1] <= length; },
                withLastGood);
        }
}

TEST_F(DamagedSave, FlippedBytesCostOnlyTheKeysOnWhoseLinesTheyLie)
{
    ExpectError("Failed to load save file");
    for (int round = 0; round < 2 * rounds && !HasFailure(); ++round) {
        const Json sound = SoundSave();
        std::string text = WithValues(sound, [](std::size_t) { return std::nullopt; });
        const std::vector<std::size_t> starts = Testing::KeyLineStarts(text);
        std::vector<std::size_t> flipped;
        for (int flips = random.Range(1, 17); flips > 0; --flips) {
            flipped.push_back(random.Range(0, static_cast<int>(text.size())));
            text[flipped.back()] ^= static_cast<char>(random.Range(1, 256));
        }
        if (ParsesWhole(text))
            continue;
        const auto spared = [&](std::size_t key) {
            return std::ranges::none_of(flipped, [&](std::size_t at) { return Testing::MayCost(starts, key, at); });
        };
        ExpectProgressKept(sound, text, spared, round % 2 == 0);
    }
}

TEST_F(DamagedSave, AKeyWhoseNameOneFlippedBitChangedKeepsItsValueUnderItsOwnName)
{
    for (int round = 0; round < (Testing::UnderSanitizers ? 1 : 2) * rounds && !HasFailure(); ++round) {
        SoundSave();
        // One more start, so that the last good copy holds the save's keys as the save does.
        Boot();
        SavableCache::EnsureLoaded();
        Quit();
        const Json sound = ReadSave();
        Json renamed = sound;
        for (bool flipped = false; !flipped;) {
            std::string& name = renamed.AsObject()[random.Range(0, static_cast<int>(sound.AsObject().size()))].first;
            const std::string was = name;
            name[random.Range(0, static_cast<int>(name.size()))] ^= static_cast<char>(1 << random.Range(0, 7));
            // A flip that the text can hold whole, into a name that the save does not hold.
            flipped =
                ParsesWhole(Json(name).Dump()) && Json(name).Dump().size() == name.size() + 2 && !sound.Find(name);
            if (!flipped)
                name = was;
        }
        const std::string text = WithValues(renamed, [](std::size_t) { return std::nullopt; });
        ExpectProgressKept(
            sound, text, [](std::size_t) { return true; }, true);
        EXPECT_TRUE(WasLogged("under a damaged name"));
    }
}

TEST_F(DamagedSave, EachValueThatTheReaderRefusesCostsOnlyTheKeysThatHoldIt)
{
    ExpectError("Failed to load save file");
    constexpr std::size_t Kinds = std::size(Refused);
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        for (std::size_t kind = 0; kind < Kinds && !HasFailure(); ++kind) {
            // Each round, every key holds each refused value in turn.
            const std::size_t turn = (kind + round) % Kinds;
            const Json sound = SoundSave();
            const auto damaged = [turn](std::size_t key) { return key % Kinds == turn; };
            const std::string text = WithValues(
                sound, [&](std::size_t key) { return damaged(key) ? std::optional(Refused[kind]) : std::nullopt; });
            ExpectProgressKept(sound, text, std::not_fn(damaged), kind % 2 == 0);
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
