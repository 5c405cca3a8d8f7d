#include "app/faults/LateOlderGame.h"
#include "app/faults/LegacySave.h"
#include "app/faults/Monkey.h"
#include "engine/core/MessagePack.h"
#include "engine/core/MessagePackText.h"
#include "support/Program.h"

#include <thread>

namespace {

using namespace Vardello;
using namespace Testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace MessagePack = Engine::MessagePack;

/// The tree of a file, as the MessagePack reads it.
Json TreeOf(const Bytes& file)
{
    MessagePack::Reader reader(file);
    return MessagePack::ToJson(reader);
}

/// The envelope's salt is drawn for each write, and its hash covers the data's clock stamps with the rest; its time,
/// the moment of the write, is where those stamps are read from.
const std::initializer_list<std::string_view> EnvelopeDraws = {"salt", "hash"};
constexpr std::string_view WrittenAt = "time";

TEST_F(LegacySave, TheSameSeedAndInputGiveTheSameFileApartFromTheEnvelope)
{
    // The monkey's taps, drags and pauses are the input, after a late game made by the same seed; the game draws from
    // the test's one seed in both plays. What the program's bot plays from an empty folder is compared across
    // processes below; this one covers a late tree and rough input in one process.
    const auto play = [this](std::uint64_t seed) {
        EraseData();
        Launch("legacy");
        RandomStream lateGame(seed);
        PlayTheOlderGameFarOn(lateGame);
        Coin().AddCurrency(40, true);
        Monkey(*runtime, seed).Play(30);
        Quit();
        return TreeOf(ReadBytes(Main()));
    };
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::uint64_t seed = random.NextBits();
        const Json first = play(seed);
        EXPECT_TRUE(AlikeButForTheClockStart(first, play(seed), WrittenAt, EnvelopeDraws)) << "in round " << round;
    }
}

TEST_F(LegacySave, TheSameSeedGivesTheSameFileInEveryProcess)
{
    // The real program, twice at once with one seed, each from an empty data folder of its own: its bot plays the
    // older scene until the run ends, and the game quits and saves. The second starts a little later, so that the two
    // clocks start on different seconds of the wall clock, which every stamp of its file then follows.
    const double seconds = (UnderSanitizers ? 60 : 450) * rounds;
    const std::string seed = std::to_string(random.NextBits());
    const auto launch = [&](const std::string& name) {
        const fs::path folder = options.dataFolder / name;
        fs::create_directories(folder);
        return std::make_unique<Program>(std::vector<std::string>{"--headless", "--scene", "legacy-autoplay", "--seed",
                                                                  seed, "--seconds", fmt::format("{}", seconds),
                                                                  "--data-dir", folder},
                                         options.dataFolder / (name + ".log"));
    };
    const std::unique_ptr<Program> first = launch("first");
    std::this_thread::sleep_for(1100ms);
    const std::unique_ptr<Program> second = launch("second");

    std::vector<Json> trees;
    for (const auto& [name, game] : {std::pair{"first", first.get()}, std::pair{"second", second.get()}}) {
        ASSERT_EQ(game->Wait(), 0) << game->Output();
        EXPECT_THAT(game->Output(), ::testing::Not(::testing::HasSubstr("error: "))) << name;
        const Bytes file = ReadBytes(options.dataFolder / name / "user_data_storage" / "ud_data.dat");
        const std::shared_ptr<Root> saved = TryLoad(file);
        ASSERT_TRUE(saved && saved->HashMatched()) << "the " << name << " file does not load whole";
        // The bot got into the story, so that the file holds more than a new game's.
        const auto& quests = saved->Value().Quests->Lookup();
        EXPECT_TRUE(std::ranges::any_of(quests, [](const auto& quest) { return quest.second->Started->Value(); }))
            << name;
        trees.push_back(TreeOf(file));
    }
    EXPECT_TRUE(AlikeButForTheClockStart(trees[0], trees[1], WrittenAt, EnvelopeDraws)) << "with seed " << seed;
}

} // namespace
