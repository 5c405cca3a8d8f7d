/*
 * Checks how formatters are registered, looked up and cached, and what bytes the program's value
 * types become. The first tests build their own formatter lists and resolvers, with a formatter
 * whose output differs visibly from the built-in one, so the text that is read back shows which
 * formatter answered. The last test runs the real set-up and works through the default options.
 * Values come back from a writer in the order they went in, so the reads of a test must mirror its
 * writes.
 */
#include "engine/core/Log.h"
#include "foundation/services/BigDouble.h"
#include "foundation/services/GameTime.h"
#include "legacy/core/MessagePackConfigurator.h"

#include <gmock/gmock.h>

namespace Content::Scripts::Utils {
namespace {

using Opt = MessagePackConfigurator::Opt;
using Quillmore::Numerics::BigDouble;
using Quillmore::Numerics::GameTime;

/// Writes an int as the text "seven", whatever it is, to tell it from the built-in form.
class SevenFormatter final : public Formatter<std::int32_t> {
public:
    void Serialize(MessagePack::Writer& writer, const std::int32_t&, const SerializerOptions&) const override
    {
        writer.WriteString("seven");
    }
    std::int32_t Deserialize(MessagePack::Reader& reader, const SerializerOptions&) const override
    {
        // The value must still be consumed, or the reader would stand before it when the next
        // value is asked for.
        reader.Skip();
        return 7;
    }
};

// Formatters are held by pointer, so the type that each one serves is what can be compared, in
// list order.
std::vector<std::type_index> TypesOf(const FormatterList& formatters)
{
    std::vector<std::type_index> types;
    for (const auto& formatter : formatters)
        types.push_back(formatter->Type());
    return types;
}

TEST(SerializerSetUpTest, RegistrationsAppendTheAskedFormsInTheirFixedOrder)
{
    FormatterList formatters;
    // No flags means no entries, and a null formatter is accepted as long as Opt::Value is not
    // asked for.
    MessagePackConfigurator::RegisterFormatters<float>(formatters, nullptr, Opt::None);
    EXPECT_TRUE(formatters.empty());
    MessagePackConfigurator::RegisterFormatters<float>(formatters, nullptr, Opt::Dict);
    EXPECT_THAT(TypesOf(formatters), ::testing::ElementsAre(std::type_index(typeid(Dict<float>))));

    formatters.clear();
    // The flags are named in another order than the expected list below, which shows that the
    // order comes from the registration and not from the caller.
    const auto all = Opt::Dict | Opt::List | Opt::Nullable | Opt::Array | Opt::Value;
    MessagePackConfigurator::RegisterFormatters<std::int32_t>(formatters, std::make_shared<SevenFormatter>(), all);
    EXPECT_THAT(TypesOf(formatters), ::testing::ElementsAre(std::type_index(typeid(std::int32_t)),
                                                            std::type_index(typeid(Nullable<std::int32_t>)),
                                                            std::type_index(typeid(Array<std::int32_t>)),
                                                            std::type_index(typeid(List<std::int32_t>)),
                                                            std::type_index(typeid(Dict<std::int32_t>))));
    EXPECT_THROW(MessagePackConfigurator::RegisterFormatters<std::int32_t>(formatters, nullptr, Opt::Value),
                 std::invalid_argument);
    // The refused call left nothing behind: the five entries from before are still the whole list.
    EXPECT_EQ(formatters.size(), 5u);
}

TEST(SerializerSetUpTest, TheFormatterListComesBeforeTheResolversAndTheFirstMatchWins)
{
    CompositeResolver composite;
    // Two formatters for one type are no error here; the later one is simply not reached.
    composite.Install({std::make_shared<SevenFormatter>(), std::make_shared<SevenFormatter>()}, {BuiltinResolver()});
    // The composite lives on the stack, so the shared pointer gets a deleter that does nothing.
    // The composite is declared before the options and therefore outlives them.
    const SerializerOptions options(std::shared_ptr<const IFormatterResolver>(&composite, [](auto*) {}));
    MessagePack::Writer writer;
    options.Write(writer, std::int32_t{3});
    // The list has no formatter for bool, so the lookup goes on to the built-in resolver.
    options.Write(writer, true);
    MessagePack::Reader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), "seven");
    EXPECT_TRUE(reader.ReadBool());
    // A composite is installed once; a second call throws even with empty lists.
    EXPECT_THROW(composite.Install({}, {}), std::logic_error);
    EXPECT_THROW(options.FormatterOf<std::string>(), MissingFormatterError);
}

TEST(SerializerSetUpTest, OptionsKeepTheAnswersOfTheirOwnResolverAndCopiesShareThem)
{
    CompositeResolver sevens;
    sevens.Install({std::make_shared<SevenFormatter>()}, {BuiltinResolver()});
    const SerializerOptions seven(std::shared_ptr<const IFormatterResolver>(&sevens, [](auto*) {}));
    const SerializerOptions builtin(BuiltinResolver());
    const SerializerOptions copy = seven;
    MessagePack::Writer writer;
    // Interleaved, as a save with options of its own beside the default ones would ask.
    for (int round = 0; round < 2; ++round) {
        // Each round writes "seven", 3, "seven". An answer cached per type alone, and not per
        // resolver, would let one of these options take the other's formatter.
        seven.Write(writer, std::int32_t{3});
        builtin.Write(writer, std::int32_t{3});
        copy.Write(writer, std::int32_t{3});
    }
    MessagePack::Reader reader(writer.Bytes());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(reader.ReadString(), "seven");
        EXPECT_EQ(reader.ReadInteger(), 3);
        EXPECT_EQ(reader.ReadString(), "seven");
    }
    // A type without a formatter fails every time it is asked for, and what was found before still serves.
    for (int round = 0; round < 2; ++round)
        EXPECT_THROW(builtin.FormatterOf<std::vector<std::int8_t>>(), MissingFormatterError);
    // Equal addresses show that repeated lookups give the same formatter object.
    EXPECT_EQ(&builtin.FormatterOf<std::int32_t>(), &builtin.FormatterOf<std::int32_t>());
}

TEST(SerializerSetUpTest, SetUpKnowsEveryFormOfTheProgramsValueTypes)
{
    std::vector<std::string> errors;
    Engine::Scope listener;
    // Subscribed before the set-up runs, so that an error logged during it is caught. The lambda
    // refers to the error list, which is declared first and so outlives the listener.
    Engine::Log::OnMessage().Subscribe(listener, [&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error)
            errors.emplace_back(message);
    });
    MessagePackConfigurator::ConfigureMessagePack();
    EXPECT_THAT(errors, ::testing::IsEmpty());

    const auto& options = SerializerOptions::Default();
    MessagePack::Writer writer;
    // An absent dictionary and a present but empty one are different values, and both must survive
    // the round trip.
    options.Write(writer, Dict<BigDouble>{});
    options.Write(writer, Dict<BigDouble>(std::in_place));
    Dict<GameTime> times(std::in_place);
    // "b" goes in before "a", so a form that sorted its keys would be noticed when the first entry
    // is read back.
    times->insert("b", GameTime::FromUtc(std::chrono::system_clock::from_time_t(86400)));
    times->insert("a", GameTime());
    options.Write(writer, times);
    options.Write(writer, BigDouble(1e300) * BigDouble(1e300));
    // Written straight through the writer to get the float 64 form. Narrowed to a float 32, 1e300
    // would become infinite and 0.1 would lose digits.
    writer.WriteDouble(1e300);
    writer.WriteDouble(0.1);

    MessagePack::Reader reader(writer.Bytes());
    EXPECT_EQ(options.Read<Dict<BigDouble>>(reader), std::nullopt);
    EXPECT_TRUE(options.Read<Dict<BigDouble>>(reader)->empty());
    const auto reread = options.Read<Dict<GameTime>>(reader);
    ASSERT_EQ(reread->size(), 2u);
    EXPECT_EQ(reread->begin()->first, "b");
    EXPECT_EQ(reread->at("b"), times->at("b"));
    EXPECT_EQ(reader.NextType(), MessagePack::Type::String) << "beyond a float, a big number is its text";
    reader.Skip();
    EXPECT_EQ(options.Read<BigDouble>(reader), BigDouble(1e300)) << "a float 64 is read whole, not as a float 32";
    EXPECT_EQ(options.Read<BigDouble>(reader), BigDouble(0.1));
}

} // namespace
} // namespace Content::Scripts::Utils
