#include "app/faults/LegacySave.h"
#include "engine/core/MessagePack.h"
#include "engine/core/MessagePackText.h"

#include <numeric>

namespace {

using namespace Vardello;
using namespace Testing;
namespace fs = std::filesystem;
namespace MessagePack = Engine::MessagePack;

/// One value of a file, where it lies and what it is.
struct Node {
    std::size_t at;
    std::size_t size;
    MessagePack::Type type;
};

void CollectNodes(MessagePack::Reader& reader, const std::uint8_t* origin, std::vector<Node>& nodes)
{
    const std::uint8_t* start = reader.Rest().data();
    const MessagePack::Type type = reader.NextType();
    if (type == MessagePack::Type::Array)
        for (std::uint32_t left = reader.ReadArrayHeader(); left > 0; --left)
            CollectNodes(reader, origin, nodes);
    else if (type == MessagePack::Type::Map)
        for (std::uint32_t left = 2 * reader.ReadMapHeader(); left > 0; --left)
            CollectNodes(reader, origin, nodes);
    else
        reader.Skip();
    nodes.push_back(
        {static_cast<std::size_t>(start - origin), static_cast<std::size_t>(reader.Rest().data() - start), type});
}

/// Every value of a sound file, the envelope and its keys among them, innermost first.
std::vector<Node> NodesOf(const Bytes& file)
{
    MessagePack::Reader reader(file);
    std::vector<Node> nodes;
    CollectNodes(reader, file.data(), nodes);
    return nodes;
}

/// The value that follows the key of that name, or the first element of that value.
const Node& FirstValueAfter(const std::vector<Node>& nodes, const Bytes& file, std::string_view key)
{
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const auto text = std::string_view(reinterpret_cast<const char*>(file.data()) + node.at + 1, node.size - 1);
        if (node.type == MessagePack::Type::String && text == key)
            return nodes[i + 1];
    }
    throw std::logic_error("no key " + std::string(key));
}

Bytes Spliced(const Bytes& file, const Node& node, std::span<const std::uint8_t> replacement)
{
    Bytes damaged(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(node.at));
    damaged.insert(damaged.end(), replacement.begin(), replacement.end());
    damaged.insert(damaged.end(), file.begin() + static_cast<std::ptrdiff_t>(node.at + node.size), file.end());
    return damaged;
}

/// A value of each kind, to stand where a value of another kind was.
struct StandIn {
    MessagePack::Type type;
    Bytes bytes;
};
const StandIn StandIns[] = {
    {MessagePack::Type::Nil, {0xC0}},
    {MessagePack::Type::Boolean, {0xC3}},
    {MessagePack::Type::Integer, {0xD3, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {MessagePack::Type::Float, {0xCB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}},
    {MessagePack::Type::String, {0xA1, 'x'}},
    {MessagePack::Type::Binary, {0xC4, 0x01, 0x00}},
    {MessagePack::Type::Array, {0x91, 0x80}},
    {MessagePack::Type::Map, {0x81, 0xA1, 'k', 0x90}},
    {MessagePack::Type::Extension, {0xD4, 0x05, 0x00}},
};

/// Headers of the widest lengths that the format has, 32 bits, at their largest: four thousand million elements or
/// bytes, which the file cannot hold; and the 64-bit integers at their ends, which no value of the file can take.
const Bytes HugeHeaders[] = {
    {0xDB, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xC6, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xDD, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xDF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xC9, 0xFF, 0xFF, 0xFF, 0xFF, 0x05},
    {0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xD3, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xD3, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
};

/// The bytes in hexadecimal, to name a value that may not read.
std::string Hex(std::span<const std::uint8_t> bytes)
{
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

Bytes DeeplyNested(std::uint8_t opening, std::span<const std::uint8_t> key)
{
    Bytes nest;
    for (int level = 0; level < 100'000; ++level) {
        nest.push_back(opening);
        nest.insert(nest.end(), key.begin(), key.end());
    }
    nest.push_back(0xC0);
    return nest;
}

/// What the game logs when a file's hash does not match its data.
constexpr std::string_view HashMismatch = "UdRoot - Hash mismatch";

/// Far longer than each takes, on a loaded machine and under the sanitizers too: a load of the tree alone, a start of
/// the older root, and a start of the whole older game that is then played a little.
const Watchdog::Seconds LoadLimit(UnderSanitizers ? 60 : 10), RootStartLimit(UnderSanitizers ? 120 : 20),
    GameStartLimit(UnderSanitizers ? 300 : 60);

/// One damaged copy of a sound file: what was done to it, and its bytes; a cut keeps only its length.
struct DamagedCopy {
    std::string how;
    Bytes bytes;
    std::optional<std::size_t> cut;

    std::span<const std::uint8_t> Of(const Bytes& sound) const
    {
        return cut ? std::span(sound).first(*cut) : std::span<const std::uint8_t>(bytes);
    }
};

/// The lengths at which a root's start meets a file cut short. A start costs a few milliseconds: every length of a file
/// as small as a new game's, and of a larger one each length at which a value begins or ends, where a shorter tree
/// might still parse, and as many again at random; in release, also a sample of every length, one in each stretch of
/// the file, which costs about a minute of a late game's starts.
std::vector<std::size_t> CutLengths(const Bytes& sound, const std::vector<Node>& nodes, RandomStream& random,
                                    int rounds)
{
    constexpr std::size_t EveryLengthUpTo = 4096;
    constexpr std::size_t SampledStretches = UnderSanitizers ? 0 : 8000;
    std::vector<std::size_t> lengths;
    if (sound.size() <= EveryLengthUpTo) {
        lengths.resize(sound.size());
        std::iota(lengths.begin(), lengths.end(), 0);
        return lengths;
    }
    for (const Node& node : nodes)
        lengths.insert(lengths.end(), {node.at, node.at + node.size - 1});
    for (std::size_t cut = nodes.size() * rounds; cut > 0; --cut)
        lengths.push_back(random.Range(0, static_cast<int>(sound.size())));
    const std::size_t stretches = std::min(sound.size(), SampledStretches * rounds);
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
        const std::size_t from = sound.size() * stretch / stretches, to = sound.size() * (stretch + 1) / stretches;
        lengths.push_back(from + random.Range(0, static_cast<int>(to - from)));
    }
    return lengths;
}

/// The copies of a sound file that cost a start each: cut short, bytes flipped, a value of another kind or a huge
/// header in place of each value, the tree nested past any depth, and, last, a hash that does not match.
std::vector<DamagedCopy> DamagedCopies(const Bytes& sound, const std::vector<Node>& nodes, RandomStream& random,
                                       int rounds)
{
    std::vector<DamagedCopy> damaged;
    for (const std::size_t length : CutLengths(sound, nodes, random, rounds))
        damaged.push_back({fmt::format("cut to {} of its {} bytes", length, sound.size()), {}, length});
    for (int flip = 0; flip < 200 * rounds; ++flip) {
        Bytes file = sound;
        std::vector<int> places;
        for (int count = random.Range(1, 17); count > 0; --count) {
            places.push_back(random.Range(0, static_cast<int>(file.size())));
            file[places.back()] ^= static_cast<std::uint8_t>(random.Range(1, 256));
        }
        damaged.push_back({fmt::format("with its bytes at {} flipped", fmt::join(places, ", ")), std::move(file)});
    }
    const auto splice = [&](const Node& node, std::span<const std::uint8_t> replacement) {
        damaged.push_back({fmt::format("with {} in place of its {} bytes at {}", Hex(replacement), node.size, node.at),
                           Spliced(sound, node, replacement)});
    };
    for (int round = 0; round < rounds; ++round)
        for (const Node& node : nodes) {
            if (random.Range(0, 2) == 0) {
                splice(node, HugeHeaders[random.Range(0, std::ssize(HugeHeaders))]);
                continue;
            }
            const StandIn* standIn = &StandIns[random.Range(0, std::ssize(StandIns))];
            if (standIn->type == node.type)
                standIn = &StandIns[(standIn - StandIns + 1) % std::ssize(StandIns)];
            splice(node, standIn->bytes);
        }
    const Node& data =
        *std::ranges::find_if(nodes, [](const Node& node) { return node.type == MessagePack::Type::Map; });
    const std::uint8_t key[] = {0xA1, 'k'};
    damaged.push_back({"with its data nested in arrays 100,000 deep", Spliced(sound, data, DeeplyNested(0x91, {}))});
    damaged.push_back({"with its data nested in maps 100,000 deep", Spliced(sound, data, DeeplyNested(0x81, key))});
    Bytes wrongHash = sound;
    wrongHash[wrongHash.size() - 1] = wrongHash.back() == 'A' ? 'B' : 'A';
    damaged.push_back({"with a hash that does not match", std::move(wrongHash)});
    return damaged;
}

/// Loads the tree alone from the file cut at every length, and with a value of every other kind and every huge header
/// in place of each of its values; the watchdog names a load that hangs.
void LoadEveryCutAndSplice(const Bytes& sound, const std::vector<Node>& nodes, Watchdog& watchdog,
                           const std::string& name)
{
    const auto load = [&](std::string how, std::span<const std::uint8_t> file) {
        watchdog.Watch(LoadLimit, name + "-load", std::move(how), file, [&] { TryLoad(file); });
    };
    for (std::size_t length = 0; length < sound.size(); ++length)
        load(fmt::format("cut to {} bytes", length), std::span(sound).first(length));
    for (const Node& node : nodes) {
        const auto splice = [&](std::span<const std::uint8_t> replacement) {
            load(fmt::format("with {} in place of its bytes at {}", Hex(replacement), node.at),
                 Spliced(sound, node, replacement));
        };
        for (const StandIn& standIn : StandIns)
            if (standIn.type != node.type)
                splice(standIn.bytes);
        for (const Bytes& header : HugeHeaders)
            splice(header);
    }
}

TEST_F(LegacySave, DamagedFilesNeitherCrashNorHangAndTheGameStillStarts)
{
    ExpectError("UdRoot");
    ExpectError("Failed to load UserData");
    // Without the backup beside it, a copy that does not load gives a new game.
    ExpectError("No UserData file loaded, so a new game starts");
    // A quest step whose owner key is damaged names no quest, and the game says so when it meets the step.
    AllowError("invalid owner key");
    for (const auto& [name, sound] : NewAndLateFiles()) {
        SCOPED_TRACE(name);
        const std::vector<Node> nodes = NodesOf(sound);
        // Under the sanitizers, the new game's only.
        const bool isLate = name == std::string_view("late");
        if (!isLate || !UnderSanitizers)
            LoadEveryCutAndSplice(sound, nodes, watchdog, name);

        // Through the game's own way in, every other one with the backup beside it.
        const std::vector<DamagedCopy> damaged = DamagedCopies(sound, nodes, random, rounds);
        const auto copyName = [&](std::size_t copy) { return fmt::format("{}-copy-{}", name, copy); };
        Restart();
        for (std::size_t copy = 0; copy < damaged.size() && !HasFailure(); ++copy)
            if (TakesThisStart()) {
                const auto file = damaged[copy].Of(sound);
                EXPECT_TRUE(watchdog.Watch(RootStartLimit, copyName(copy), damaged[copy].how, file,
                                           [&] { return RootStartsFrom(file, copy % 2 ? &sound : nullptr); }))
                    << copyName(copy) << ", " << damaged[copy].how;
            }

        // A few of them, each with and without the backup beside it, in the whole older game; and the last three,
        // nested and with a wrong hash, alone.
        const auto startGameFrom = [&](std::size_t copy, bool withBackup) {
            const auto file = damaged[copy].Of(sound);
            WriteBytes(Main(), file);
            fs::remove(Temp());
            if (withBackup)
                WriteBytes(Backup(), sound);
            else
                fs::remove(Backup());
            EXPECT_TRUE(watchdog.Watch(GameStartLimit, copyName(copy), damaged[copy].how, file,
                                       [this] { return StartsPlayable(); }))
                << copyName(copy) << ", " << damaged[copy].how;
            if (withBackup && !TryLoad(file)) {
                EXPECT_EQ(Coins(*TryLoad(ReadBytes(Main()))), Coins(*TryLoad(sound))) << "the backup loads";
            }
        };
        for (int trial = 0; trial < (isLate && UnderSanitizers ? 1 : 4) * rounds && !HasFailure(); ++trial)
            startGameFrom(random.Range(0, static_cast<int>(damaged.size())), trial % 2 == 0);
        for (std::size_t last = 2; last <= 3; ++last)
            startGameFrom(damaged.size() - last, false);
        // The wrong hash is noticed, and the data is kept: the start saves it again with a good hash, but makes no
        // backup of data whose hash did not hold.
        const int mismatches = CountLogged(HashMismatch);
        startGameFrom(damaged.size() - 1, false);
        EXPECT_EQ(CountLogged(HashMismatch), mismatches + 1) << "the start does not tell of the wrong hash";
        const std::shared_ptr<Root> resaved = TryLoad(ReadBytes(Main()));
        ASSERT_TRUE(resaved && resaved->HashMatched()) << "the start does not save the data again whole";
        EXPECT_EQ(Coins(*resaved), Coins(*TryLoad(sound))) << "the start does not keep the data";
        EXPECT_FALSE(fs::exists(Backup())) << "data whose hash did not hold became the backup";
    }
}

/// Numbers that no play reaches: below zero, beyond every table, at the ends of their ranges, and not a number.
const Bytes Extremes[] = {
    {0xFF},
    {0xD2, 0x7F, 0xFF, 0xFF, 0xFF},
    {0xD2, 0x80, 0x00, 0x00, 0x00},
    {0xCB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0},
    {0xCB, 0xFF, 0xF0, 0, 0, 0, 0, 0, 0},
};

TEST_F(LegacySave, AbsurdNumbersInAnyValueStillGiveAPlayableGame)
{
    ExpectError(std::string(HashMismatch));
    // A float where an integer belongs fails the file, and the game starts afresh.
    ExpectError("Failed to load UserData");
    ExpectError("No UserData file loaded, so a new game starts");
    // A saved place far off the map leaves the player where the scene puts him, and says so.
    ExpectError("cant validate saved pos");
    // A quest step whose saved numbers no longer fit its quest names no quest, and the game says so when it meets it.
    AllowError("invalid owner key");
    for (const auto& [name, sound] : NewAndLateFiles()) {
        SCOPED_TRACE(name);
        const std::vector<Node> nodes = NodesOf(sound);
        std::vector<Node> numbers;
        std::ranges::copy_if(nodes, std::back_inserter(numbers), [](const Node& node) {
            return node.type == MessagePack::Type::Integer || node.type == MessagePack::Type::Float;
        });
        // Each copy is named for the watchdog by the file, the place and the number.
        const auto copyName = [&](const Node& number, const Bytes& extreme) {
            return fmt::format("{}-number-at-{}-{}", name, number.at, &extreme - Extremes);
        };
        const auto how = [](const Bytes& extreme) { return "with " + MessagePack::Dump(extreme); };

        // Every one of them through the game's own way in.
        Restart();
        for (const Node& number : numbers)
            for (const Bytes& extreme : Extremes)
                if (TakesThisStart()) {
                    const Bytes file = Spliced(sound, number, extreme);
                    EXPECT_TRUE(watchdog.Watch(RootStartLimit, copyName(number, extreme), how(extreme), file,
                                               [&] { return RootStartsFrom(file); }))
                        << how(extreme) << " at byte " << number.at;
                }

        // A few in the whole older game. Whatever the seed, the new game's place of the player, a building's level and
        // a combo's rarity are among them, and the late game's step of a quest, wallet and upgrade's experience. Under
        // the sanitizers, whose every start of the whole game takes many seconds, both games have only those at first,
        // the late game's each with about one of the numbers, and the random ones join from the second round on.
        const bool isLate = name == std::string_view("late");
        random.Shuffle(numbers);
        const int sampledRounds = UnderSanitizers ? rounds - 1 : rounds;
        numbers.resize(std::min<std::size_t>(numbers.size(), 3 * sampledRounds));
        for (const char* key :
             isLate ? std::vector{"step_index", "amount", "exp"} : std::vector{"player_position", "level", "rarity"})
            numbers.push_back(FirstValueAfter(nodes, sound, key));
        for (const Node& number : numbers)
            for (const Bytes& extreme : Extremes) {
                if (isLate && UnderSanitizers && &extreme != &Extremes[random.Range(0, std::ssize(Extremes))])
                    continue;
                const Bytes file = Spliced(sound, number, extreme);
                WriteBytes(Main(), file);
                EXPECT_TRUE(watchdog.Watch(GameStartLimit, copyName(number, extreme), how(extreme), file,
                                           [this] { return StartsPlayable(); }))
                    << how(extreme) << " at byte " << number.at;
            }
    }
}

} // namespace
