/*
 * Supplies the formatters that serialisation looks up by C++ type, and keeps the default options
 * that hold a resolver. Two fixed tables, one for plain values and one for vectors, are built on
 * first request and then shared. A composite searches its own formatters before its resolvers and
 * remembers what it found, while options keep a second, faster table indexed by type slot. A
 * lookup therefore passes from the options to their resolver only when the slot is still empty.
 */
#include "legacy/core/FormatterResolvers.h"

#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "legacy/core/MessagePackConfigurator.h"

#include <atomic>

namespace Content::Scripts::Utils {

namespace {

using Engine::Time::TickTime;

/// A resolver over a fixed table of formatters.
class TableResolver final : public IFormatterResolver {
public:
    template <class T, class Form>
    void Add()
    {
        // Options cast the answer for T to Formatter<T>, so Form must derive from exactly that.
        // Adding a type twice keeps the first formatter, as emplace doesn't replace an entry.
        table.emplace(typeid(T), std::make_shared<Form>());
    }
    /// The value with its optional, array and list forms.
    template <class T, class Form>
    void AddWithForms()
    {
        Add<T, Form>();
        // These three forms fetch the formatter of T through the options while they run, so the
        // options' resolver must also answer for T itself.
        Add<Nullable<T>, NullableFormatter<T>>();
        Add<Array<T>, ArrayFormatter<T>>();
        Add<List<T>, ListFormatter<T>>();
    }

    const IFormatter* GetFormatter(std::type_index type) const override
    {
        const auto found = table.find(type);
        // Null means that the type isn't in this table, which lets a composite go on to its next
        // resolver.
        return found == table.end() ? nullptr : found->second.get();
    }

private:
    std::map<std::type_index, std::shared_ptr<const IFormatter>> table;
};

void WriteText(MessagePack::Writer& writer, const Text& text)
{
    if (text)
        writer.WriteString(*text);
    else
        writer.WriteNil();
}

Text ReadText(MessagePack::Reader& reader)
{
    // Nil has to be tried first, since a none text is written as nil and not as an empty string.
    if (reader.TryReadNil())
        return std::nullopt;
    return reader.ReadString();
}

void WriteDateTime(MessagePack::Writer& writer, const TickTime& time)
{
    writer.WriteTimestamp(MessagePack::Timestamp::From(time));
}

TickTime ReadDateTime(MessagePack::Reader& reader)
{
    const MessagePack::Timestamp stamp = reader.ReadTimestamp();
    // Beyond year 9999 either way would overflow the ticks.
    constexpr std::int64_t Limit = 300'000'000'000;
    if (stamp.seconds > Limit || stamp.seconds < -Limit)
        throw MessagePack::Error("timestamp out of range");
    // The nanoseconds are rounded down to whole ticks, so a remainder smaller than one tick is
    // lost.
    return TickTime(std::chrono::seconds(stamp.seconds)) +
           std::chrono::floor<Engine::Time::Ticks>(std::chrono::nanoseconds(stamp.nanoseconds));
}

/// Vectors as arrays of their components.
template <class Vector>
void WriteVector(MessagePack::Writer& writer, const Vector& vector)
{
    writer.WriteArrayHeader(static_cast<std::uint32_t>(Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) {
        if constexpr (std::is_floating_point_v<typename Vector::value_type>)
            writer.WriteFloat(vector[i]);
        else
            writer.WriteInteger(vector[i]);
    }
}

template <class Vector>
Vector ReadVector(MessagePack::Reader& reader)
{
    // The count must match exactly: a Vec3 accepts only a header of 3, and a header of 2 throws
    // before any component is read.
    if (reader.ReadArrayHeader() != static_cast<std::uint32_t>(Vector::length()))
        throw MessagePack::Error("a vector of another size");
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) {
        if constexpr (std::is_floating_point_v<typename Vector::value_type>)
            vector[i] = static_cast<float>(reader.ReadFloat());
        else
            vector[i] = reader.ReadInt32();
    }
    return vector;
}

std::shared_ptr<TableResolver> MakeBuiltin()
{
    using namespace MessagePack;
    auto resolver = std::make_shared<TableResolver>();
    resolver->AddWithForms<bool, PlainFormatter<bool, &Writer::WriteBool, &Reader::ReadBool>>();
    resolver->AddWithForms<
        std::int32_t,
        PlainFormatter<std::int32_t, [](Writer& w, std::int32_t v) { w.WriteInteger(v); }, &Reader::ReadInt32>>();
    resolver->AddWithForms<
        std::int64_t,
        PlainFormatter<std::int64_t, [](Writer& w, std::int64_t v) { w.WriteInteger(v); }, &Reader::ReadInteger>>();
    resolver->AddWithForms<float, PlainFormatter<float, &Writer::WriteFloat,
                                                 [](Reader& r) { return static_cast<float>(r.ReadFloat()); }>>();
    resolver->AddWithForms<double, PlainFormatter<double, &Writer::WriteDouble, &Reader::ReadFloat>>();
    resolver->AddWithForms<TickTime, PlainFormatter<TickTime, &WriteDateTime, &ReadDateTime>>();
    // A text is optional already; its array and list forms hold texts that may be none.
    resolver->Add<Text, PlainFormatter<Text, &WriteText, &ReadText>>();
    resolver->Add<Array<Text>, ArrayFormatter<Text>>();
    resolver->Add<List<Text>, ListFormatter<Text>>();
    return resolver;
}

std::shared_ptr<TableResolver> MakeEngineTypes()
{
    using namespace Engine;
    auto resolver = std::make_shared<TableResolver>();
    resolver->AddWithForms<Vec2, PlainFormatter<Vec2, &WriteVector<Vec2>, &ReadVector<Vec2>>>();
    resolver->AddWithForms<Vec3, PlainFormatter<Vec3, &WriteVector<Vec3>, &ReadVector<Vec3>>>();
    resolver->AddWithForms<Vec4, PlainFormatter<Vec4, &WriteVector<Vec4>, &ReadVector<Vec4>>>();
    resolver->AddWithForms<Vec2i, PlainFormatter<Vec2i, &WriteVector<Vec2i>, &ReadVector<Vec2i>>>();
    resolver->AddWithForms<glm::ivec3, PlainFormatter<glm::ivec3, &WriteVector<glm::ivec3>, &ReadVector<glm::ivec3>>>();
    return resolver;
}

} // namespace

void CompositeResolver::Install(FormatterList newFormatters, ResolverList newResolvers)
{
    // A remembered null counts as an answer too, so even a failed lookup closes the composite to
    // new lists.
    if (!answers.empty())
        throw std::logic_error("The composite resolver has answered a lookup already and takes no other lists");
    formatters = std::move(newFormatters);
    resolvers = std::move(newResolvers);
}

const IFormatter* CompositeResolver::GetFormatter(std::type_index type) const
{
    // The test is on the entry and not on its pointer, so a type known to have no formatter isn't
    // searched for again.
    if (const auto known = answers.find(type); known != answers.end())
        return known->second;
    const IFormatter* answer = nullptr;
    for (const auto& formatter : formatters)
        if (formatter->Type() == type) {
            answer = formatter.get();
            break;
        }
    // The loop doesn't run when a listed formatter matched, and it stops at the first resolver
    // that gives a non-null answer.
    for (auto resolver = resolvers.begin(); !answer && resolver != resolvers.end(); ++resolver)
        answer = (*resolver)->GetFormatter(type);
    // The stored pointer is not owning; the formatters and resolvers held by this object keep its
    // target alive.
    answers.emplace(type, answer);
    return answer;
}

std::shared_ptr<const IFormatterResolver> BuiltinResolver()
{
    static const std::shared_ptr<const IFormatterResolver> resolver = MakeBuiltin();
    return resolver;
}

std::shared_ptr<const IFormatterResolver> EngineTypesResolver()
{
    static const std::shared_ptr<const IFormatterResolver> resolver = MakeEngineTypes();
    return resolver;
}

std::size_t SerializerOptions::NextTypeSlot()
{
    // One counter serves all types, and being atomic it gives two types first asked about on
    // different threads different numbers.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

const IFormatter& SerializerOptions::Resolve(const std::type_info& type, std::size_t slot) const
{
    const IFormatter* formatter = resolver->GetFormatter(type);
    // Throwing before the table is touched leaves the slot null, so the next request for this type
    // asks the resolver again.
    if (!formatter)
        throw MissingFormatterError("No formatter registered for '" + Engine::FullTypeName(type) + "'");
    // Slots are numbered across all options, so this table may lag behind: with size 2 and slot 5
    // it grows to 6, and slots 2 to 4 stay null, meaning not asked yet.
    if (slot >= found->size())
        found->resize(slot + 1);
    (*found)[slot] = formatter;
    return *formatter;
}

namespace {

// An empty optional marks that no default has been set or built yet.
struct DefaultOptions {
    std::optional<SerializerOptions> options;
};

} // namespace

const SerializerOptions& SerializerOptions::Default()
{
    auto& held = Engine::Global<DefaultOptions>().options;
    // The resolver is built only if SetDefault hasn't supplied options before the first use.
    if (!held)
        held = SerializerOptions(MessagePackConfigurator::BuildResolver());
    return *held;
}

void SerializerOptions::SetDefault(SerializerOptions options)
{
    Engine::Global<DefaultOptions>().options = std::move(options);
}

} // namespace Content::Scripts::Utils
