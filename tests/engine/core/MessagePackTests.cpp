/*
 * Checks a MessagePack writer, reader and JSON dump, first against hand-written bytes and then
 * against each other. A long mixed stream is compared with the same values encoded one at a time,
 * which shows that the writer's gathering of bytes never changes its output. Document builds a
 * nested message, with one writer's bytes embedded raw in another's, and the tests for skipping,
 * dumping and truncation share it. Malformed input must end in Error from both the reader and the
 * dump. The last test ties timestamps to the engine clock.
 */
#include "engine/core/MessagePack.h"
#include "engine/core/MessagePackText.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <functional>

namespace {

using namespace Engine;
using namespace Engine::MessagePack;
using Bytes = std::vector<std::uint8_t>;

// Runs one action on a fresh writer, so the result holds the bytes of that action and nothing
// else.
Bytes Written(const std::function<void(Writer&)>& write)
{
    Writer writer;
    write(writer);
    return writer.Bytes();
}

// Takes head by value, so a caller can move a growing buffer in and have it extended without
// copying it at each step.
Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(MessagePack, EachFormHasItsExactBytes)
{
    // With 47 characters the text is past the 31 that the fixed form can hold, so it needs the
    // form with a length byte, 0x2f.
    const std::string hash(47, 'F');
    const Bytes three{1, 2, 3};
    const std::tuple<const char*, std::function<void(Writer&)>, Bytes> cases[] = {
        {"nil", [](Writer& w) { w.WriteNil(); }, {0xc0}},
        {"booleans", [](Writer& w) { w.WriteBool(false), w.WriteBool(true); }, {0xc2, 0xc3}},
        {"fixed integers",
         [](Writer& w) { w.WriteInteger(0), w.WriteInteger(127), w.WriteInteger(-32); },
         {0, 0x7f, 0xe0}},
        {"uint 8", [](Writer& w) { w.WriteInteger(128); }, {0xcc, 0x80}},
        {"uint 16", [](Writer& w) { w.WriteInteger(256); }, {0xcd, 1, 0}},
        {"uint 32", [](Writer& w) { w.WriteInteger(65536); }, {0xce, 0, 1, 0, 0}},
        {"uint 64",
         [](Writer& w) { w.WriteUnsigned(UINT64_MAX); },
         {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {"int 8", [](Writer& w) { w.WriteInteger(-33); }, {0xd0, 0xdf}},
        {"int 16", [](Writer& w) { w.WriteInteger(-129); }, {0xd1, 0xff, 0x7f}},
        {"int 32", [](Writer& w) { w.WriteInteger(-32769); }, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
        {"int 64",
         [](Writer& w) { w.WriteInteger(INT32_MIN - 1LL); },
         {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
        {"forced int 32", [](Writer& w) { w.WriteInteger(2, IntegerForm::Int32); }, {0xd2, 0, 0, 0, 2}},
        {"forced int 64",
         [](Writer& w) { w.WriteInteger(-5, IntegerForm::Int64); },
         {0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfb}},
        {"float 32", [](Writer& w) { w.WriteFloat(1.5f); }, {0xca, 0x3f, 0xc0, 0, 0}},
        {"float 64", [](Writer& w) { w.WriteDouble(1.5); }, {0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}},
        {"fixed string", [](Writer& w) { w.WriteString("data"); }, {0xa4, 'd', 'a', 't', 'a'}},
        {"string 8", [&](Writer& w) { w.WriteString(hash); }, Concat({0xd9, 0x2f}, Bytes(47, 'F'))},
        {"string 16", [](Writer& w) { w.WriteString(std::string(256, 'x')); }, Concat({0xda, 1, 0}, Bytes(256, 'x'))},
        {"binary 8", [&](Writer& w) { w.WriteBinary(three); }, {0xc4, 3, 1, 2, 3}},
        {"arrays", [](Writer& w) { w.WriteArrayHeader(15), w.WriteArrayHeader(16); }, {0x9f, 0xdc, 0, 16}},
        {"maps", [](Writer& w) { w.WriteMapHeader(5), w.WriteMapHeader(70000); }, {0x85, 0xdf, 0, 1, 0x11, 0x70}},
        {"fixed extension", [&](Writer& w) { w.WriteExtension(7, std::span(three).first(1)); }, {0xd4, 7, 1}},
        {"extension 8", [&](Writer& w) { w.WriteExtension(-2, three); }, {0xc7, 3, 0xfe, 1, 2, 3}},
        {"raw", [&](Writer& w) { w.WriteRaw(three); }, three},
        {"timestamp of 4",
         [](Writer& w) {
             // Whole seconds that fit 32 bits, with no nanoseconds, take the shortest form:
             // extension type -1, written 0xff, and four bytes of seconds.
             w.WriteTimestamp({1, 0});
         },
         {0xd6, 0xff, 0, 0, 0, 1}},
        {"timestamp of 8",
         [](Writer& w) {
             // The nanoseconds fill the upper 30 bits of the eight bytes and the seconds the lower
             // 34. 500,000,000 shifted left by two is 0x77359400, and 1740824430 is 0x67c2df6e.
             w.WriteTimestamp({1740824430, 500'000'000});
         },
         {0xd7, 0xff, 0x77, 0x35, 0x94, 0x00, 0x67, 0xc2, 0xdf, 0x6e}},
        {"timestamp of 12 at year 1",
         [](Writer& w) {
             // Negative seconds fit neither shorter form, so the body is twelve bytes: four of
             // nanoseconds, then the seconds as a signed 64-bit number.
             w.WriteTimestamp({-62135596800, 0});
         },
         {0xc7, 12, 0xff, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xf1, 0x88, 0x6e, 0x09, 0x00}},
        {"timestamp carrying its nanoseconds",
         [](Writer& w) {
             // Two thousand million nanoseconds are two whole seconds. They are carried over
             // before the form is chosen, so the result is the four-byte form with a 2.
             w.WriteTimestamp({0, 2'000'000'000});
         },
         {0xd6, 0xff, 0, 0, 0, 2}},
    };
    for (const auto& [name, write, expected] : cases)
        EXPECT_EQ(Written(write), expected) << name;
    // A forced form must refuse a number it can't hold; cutting it to 32 bits would silently turn
    // INT32_MAX + 1 into INT32_MIN.
    EXPECT_THROW(Writer().WriteInteger(INT32_MAX + 1LL, IntegerForm::Int32), Error);
}

TEST(MessagePack, ALongStreamHoldsEachValueAsItWouldAlone)
{
    // Far past the run of bytes that the writer gathers, with bodies too long for it, and looked at between writes.
    const std::string longText(3000, 'q');
    const std::vector<std::function<void(Writer&)>> values{
        [](Writer& w) { w.WriteString("progress"); },
        [](Writer& w) { w.WriteFloat(0.25f); },
        [](Writer& w) { w.WriteInteger(-70000); },
        [&](Writer& w) { w.WriteString(longText); },
        [](Writer& w) {
            w.WriteTimestamp({-62135596800, 0});
        },
        [](Writer& w) { w.WriteMapHeader(3); },
        [](Writer& w) { w.WriteString(std::string(200, 'w')); },
    };
    Writer stream;
    Bytes expected;
    // The expected bytes come from a new writer for each value, so nothing gathered from earlier
    // values can affect them. The assertions stop at the first difference, since all later sizes
    // would differ as well.
    for (std::size_t i = 0; i < 2000; ++i) {
        const auto& write = values[i % values.size()];
        write(stream);
        expected = Concat(std::move(expected), Written(write));
        ASSERT_EQ(stream.Size(), expected.size()) << "after value " << i;
        // Dividing 333 by 7 leaves 4, so the seven full comparisons, at i = 0, 333 and on to 1998,
        // each follow a different kind of value.
        if (i % 333 == 0) {
            ASSERT_EQ(stream.Bytes(), expected) << "after value " << i;
        }
    }
    // Every length of the fixed form, whose characters are copied by sizes of their own.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz012345";
    // The alphabet has 32 characters and the loop stops before 32, so the lengths run from 0 to
    // 31, the whole range that fits the low five bits of the header byte.
    for (std::size_t length = 0; length < alphabet.size(); ++length) {
        stream.WriteString(std::string_view(alphabet).substr(0, length));
        expected.push_back(static_cast<std::uint8_t>(0xa0 | length));
        expected.insert(expected.end(), alphabet.begin(), alphabet.begin() + static_cast<std::ptrdiff_t>(length));
    }
    ASSERT_EQ(stream.Bytes(), expected);
    stream.WriteNil();
    // Nothing has asked the stream for its bytes since the nil was written, so the copy must also
    // take over whatever the writer is still gathering.
    const Writer copy = stream;
    EXPECT_EQ(copy.Bytes(), Concat(expected, {0xc0}));
    // Clear must drop finished and still gathered bytes alike, or some of the old stream would
    // come before the single 0xc3.
    stream.Clear();
    stream.WriteBool(true);
    EXPECT_EQ(stream.Bytes(), Bytes{0xc3});
}

TEST(MessagePack, EveryFormReadsBack)
{
    // The values sit on both sides of the limits where the encoding changes: 127 is a fixed
    // integer and 128 is not, -32 is fixed and -33 is not, and so on up to both ends of 64 bits.
    const std::vector<std::int64_t> integers{0,  127, 128, 255,  256,  65535,  65536,  1LL << 40, INT64_MAX,
                                             -1, -32, -33, -128, -129, -32768, -32769, INT32_MIN, INT64_MIN};
    // These cover all three lengths of timestamp. 1LL << 34 is the first count of seconds too
    // large for the eight-byte form, and {-1, 999'999'999} is one nanosecond before 1970, as the
    // nanoseconds count forward from the second.
    const std::vector<Timestamp> times{{0, 0},
                                       {1, 0},
                                       {1740824430, 500'000'000},
                                       {1LL << 34, 1},
                                       {-62135596800, 0},
                                       {253402300799, 999'999'999},
                                       {-1, 999'999'999}};
    // Three hundred bytes are too many for a one-byte length, so this takes the next larger binary
    // form.
    const Bytes blob(300, 0xab);
    Writer writer;
    for (const std::int64_t value : integers)
        writer.WriteInteger(value);
    writer.WriteInteger(7, IntegerForm::Int32);
    writer.WriteInteger(-7, IntegerForm::Int64);
    writer.WriteUnsigned(UINT64_MAX);
    writer.WriteFloat(0.1f);
    writer.WriteDouble(0.1);
    writer.WriteString("Тренироваться");
    writer.WriteBinary(blob);
    for (const Timestamp time : times)
        writer.WriteTimestamp(time);
    writer.WriteBool(true);
    writer.WriteNil();

    Reader reader(writer.Bytes());
    // Values carry no names in the stream, so the reads must follow the exact order of the writes
    // above.
    for (const std::int64_t value : integers)
        EXPECT_EQ(reader.ReadInteger(), value);
    EXPECT_EQ(reader.ReadInt32(), 7);
    EXPECT_EQ(reader.ReadInteger(), -7);
    EXPECT_EQ(reader.ReadUnsigned(), UINT64_MAX);
    EXPECT_EQ(reader.ReadFloat(), 0.1f);
    // This value was written as a double and must come back with all its digits; narrowed to a
    // float, it would no longer equal 0.1.
    EXPECT_EQ(reader.ReadFloat(), 0.1);
    EXPECT_EQ(reader.ReadString(), "Тренироваться");
    EXPECT_TRUE(std::ranges::equal(reader.ReadBinary(), blob));
    for (const Timestamp time : times)
        EXPECT_EQ(reader.ReadTimestamp(), time) << time.seconds;
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.TryReadNil());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(MessagePack, AReadOfTheWrongTypeOrRangeFailsAndLeavesTheReaderInPlace)
{
    const Bytes bytes = Written([](Writer& w) {
        w.WriteUnsigned(UINT64_MAX);
        w.WriteInteger(INT32_MAX + 1LL);
        w.WriteInteger(-1);
        w.WriteString("x");
    });
    Reader reader(bytes);
    // The value has the right kind but is too large for a signed result. Both failed reads must
    // leave the position unchanged, as ReadUnsigned then takes the same value.
    EXPECT_THROW(reader.ReadInteger(), Error);
    EXPECT_THROW(reader.ReadString(), Error);
    EXPECT_EQ(reader.ReadUnsigned(), UINT64_MAX);
    EXPECT_THROW(reader.ReadInt32(), Error);
    EXPECT_EQ(reader.ReadInteger(), INT32_MAX + 1LL);
    EXPECT_THROW(reader.ReadUnsigned(), Error);
    // An integer is accepted where a float is asked for, though the unsigned read of the same -1
    // has just failed.
    EXPECT_EQ(reader.ReadFloat(), -1);
    EXPECT_THROW(reader.ReadTimestamp(), Error);
    EXPECT_THAT([&] { reader.ReadMapHeader(); },
                ::testing::ThrowsMessage<Error>(::testing::StrEq("expected map, found string")));
    EXPECT_EQ(reader.NextType(), Type::String);
    EXPECT_EQ(reader.ReadString(), "x");
}

// Builds a map of three entries: a forced 32-bit integer, a nested map and a binary. The tests
// below rely on this order of keys and on the sizes of the values.
Bytes Document()
{
    Writer data;
    data.WriteMapHeader(2);
    data.WriteString("list");
    data.WriteArrayHeader(3);
    data.WriteFloat(2.5f);
    data.WriteNil();
    data.WriteTimestamp({0, 100});
    data.WriteString("amount");
    data.WriteInteger(-3);

    Writer document;
    document.WriteMapHeader(3);
    document.WriteString("version");
    document.WriteInteger(2, IntegerForm::Int32);
    document.WriteString("data");
    // The inner map is already encoded, so it goes in as it is and counts as the one value of
    // "data".
    document.WriteRaw(data.Bytes());
    document.WriteString("hash");
    document.WriteBinary(Bytes{0xde, 0xad});
    return document.Bytes();
}

TEST(MessagePack, SkipsAndTakesTheRawBytesOfAWholeValue)
{
    const Bytes document = Document();
    Reader reader(document);
    ASSERT_EQ(reader.ReadMapHeader(), 3u);
    EXPECT_EQ(reader.ReadString(), "version");
    reader.Skip();
    EXPECT_EQ(reader.ReadString(), "data");
    const std::span<const std::uint8_t> raw = reader.ReadRaw();
    EXPECT_EQ(reader.ReadString(), "hash");

    Reader data(raw);
    // One Skip must pass over the map with its nested array, so the raw span has to end exactly
    // where the value does.
    data.Skip();
    EXPECT_TRUE(data.AtEnd());
    // In order: the map header, "list", the array header, the float, nil, the eight-byte timestamp
    // with its two-byte header, "amount" and -3, which makes 31 bytes.
    EXPECT_EQ(raw.size(), 1 + 5 + 1 + 5 + 1 + 10 + 7 + 1);
    EXPECT_EQ(Reader(raw).ReadMapHeader(), 2u);
}

TEST(MessagePack, DumpsAsJson)
{
    EXPECT_EQ(Dump(Document()), R"({"version":2,"data":{"list":[2.5,null,"1970-01-01T00:00:00.0000001Z"],"amount":-3},)"
                                R"("hash":"DEAD"})");
    // JSON keys must be strings, so the integer and boolean keys are quoted in the dump. The float
    // prints as 0.1, without the digits that widening it to a double would show.
    const Bytes odd = Written([](Writer& w) {
        w.WriteMapHeader(2);
        w.WriteInteger(1);
        w.WriteFloat(0.1f);
        w.WriteBool(false);
        w.WriteExtension(5, Bytes{0x0f});
    });
    EXPECT_EQ(Dump(odd), R"({"1":0.1,"false":{"extension":5,"data":"0F"}})");
}

TEST(MessagePack, HostileDataIsAnErrorNeverACrashOrAHugeAllocation)
{
    const Bytes document = Document();
    // A document cut off at any point, the empty span included, is incomplete, so both the skip
    // and the dump must notice that the bytes run out.
    for (std::size_t length = 0; length < document.size(); ++length) {
        const std::span<const std::uint8_t> cut(document.data(), length);
        EXPECT_THROW(Reader(cut).Skip(), Error) << length;
        EXPECT_THROW(Dump(cut), Error) << length;
    }
    // Each entry but the last claims more content than its few bytes hold, so a length has to be
    // checked against what remains before it is used to allocate or advance.
    const std::pair<const char*, Bytes> lies[] = {
        {"string of 4 GiB", {0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}},
        {"binary of 4 GiB", {0xc6, 0xff, 0xff, 0xff, 0xff, 0}},
        {"extension of 4 GiB", {0xc9, 0xff, 0xff, 0xff, 0xff, 1, 0}},
        {"array of 4 billion", {0xdd, 0xff, 0xff, 0xff, 0xff, 0, 0}},
        {"map of 65535", {0xde, 0xff, 0xff, 0, 0}},
        {"arrays inside arrays", {0x92, 0x92, 0x92, 0x92}},
        {"reserved byte", {0xc1}},
    };
    for (const auto& [name, bytes] : lies) {
        EXPECT_THROW(Reader(bytes).Skip(), Error) << name;
        EXPECT_THROW(Dump(bytes), Error) << name;
    }
    // A skip passes over any extension; reading one as a timestamp checks its body.
    for (const Bytes& time :
         {Bytes{0xc7, 5, 0xff, 0, 0, 0, 0, 0}, Bytes{0xd7, 0xff, 0xff, 0xff, 0xff, 0xfc, 0, 0, 0, 0}}) {
        EXPECT_THROW(Reader(time).ReadTimestamp(), Error);
        EXPECT_THROW(Dump(time), Error);
    }
    // Index 3 is the array of 4 billion, so the order of the table matters here. The header read
    // itself must fail, before a caller can reserve room for that count.
    EXPECT_THROW(Reader(lies[3].second).ReadArrayHeader(), Error);

    // Nesting that the depth guard refuses to follow, yet a skip passes over without recursing.
    Bytes deep(100'000, 0x91);
    // Each 0x91 opens an array of one element; this zero is the innermost element and completes
    // them all.
    deep.push_back(0);
    Reader reader(deep);
    reader.Skip();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THAT([&] { Dump(deep); }, ::testing::ThrowsMessage<Error>(::testing::HasSubstr("too deep")));
    Reader shallow(deep, 2);
    // Both steps are named so that they live to the end of the scope and hold the two levels
    // allowed; the third then exceeds the limit.
    const NestingStep first(shallow);
    const NestingStep second(shallow);
    EXPECT_THROW(NestingStep{shallow}, Error);
}

class UtcClock : public Testing::EngineTest {};

TEST_F(UtcClock, TheClockCountsTicksFromYearOneAndWritesItsTimestamp)
{
    using namespace std::chrono;
    // A tick is 100 ns. The count below less TicksAt1970 is 17,408,244,305,000,000 ticks, which is
    // 1740824430.5 seconds, the timestamp expected further down.
    const auto at = sys_days{2025y / March / 1} + hours(10) + minutes(20) + seconds(30) + milliseconds(500);
    Time::SimulateUtcFrom(time_point_cast<Time::UtcTime::duration>(at));
    EXPECT_EQ(Time::UtcTicks(), 638764212305000000);
    EXPECT_EQ(Time::TicksAt1970, 621355968000000000);

    Writer writer;
    writer.WriteTimestamp(Timestamp::From(Time::UtcNow()));
    // Minus TicksAt1970 leads back to the first moment of year 1, so this also covers a time
    // before 1970.
    writer.WriteTimestamp(Timestamp::From(Time::TickTime(Time::Ticks(-Time::TicksAt1970))));
    Reader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadTimestamp(), (Timestamp{1740824430, 500'000'000}));
    EXPECT_EQ(Dump(reader.ReadRaw()), R"("0001-01-01T00:00:00Z")");
}

} // namespace
