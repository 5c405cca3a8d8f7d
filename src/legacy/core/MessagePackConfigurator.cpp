/*
 * Builds the formatters of the program's value types and installs them, with two resolvers behind
 * them, in a composite that becomes the serializer's default. One walk over the value types drives
 * both the registration and the check, so a type added to the walk is covered by both. A form that
 * no formatter serves is logged during start-up, not thrown.
 */
#include "legacy/core/MessagePackConfigurator.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "foundation/services/NumericsFormatters.h"

namespace Content::Scripts::Utils {

namespace {

using Quillmore::Numerics::BigDouble;
using Quillmore::Numerics::GameTime;

/// One of the foundation's plain formatters, seen as a formatter of the older serializer.
template <class Plain>
class AdaptedFormatter final : public Formatter<typename Plain::Value> {
public:
    using T = typename Plain::Value;
    // The options go unused, as the plain formatters take none.
    void Serialize(MessagePack::Writer& writer, const T& value, const SerializerOptions&) const override
    {
        Plain::Serialize(writer, value);
    }
    T Deserialize(MessagePack::Reader& reader, const SerializerOptions&) const override
    {
        return Plain::Deserialize(reader);
    }
};

/// The program's value types, in the order in which they are registered and checked.
template <class Each>
void ForEachValueType(Each&& each)
{
    using namespace Engine;
    // The callback takes no arguments from which a type could be deduced, so each type is passed
    // by naming operator() explicitly.
    each.template operator()<bool>();
    each.template operator()<std::int32_t>();
    each.template operator()<float>();
    each.template operator()<double>();
    each.template operator()<Time::TickTime>();
    each.template operator()<Vec2>();
    each.template operator()<Vec3>();
    each.template operator()<Vec4>();
    each.template operator()<Vec2i>();
    each.template operator()<glm::ivec3>();
    each.template operator()<BigDouble>();
    each.template operator()<GameTime>();
}

FormatterList BuildFormatters()
{
    using Opt = MessagePackConfigurator::Opt;
    constexpr auto All = Opt::Value | Opt::Array | Opt::Nullable | Opt::List | Opt::Dict;
    // Text is not part of the walk below, so its dictionary formatter is added by hand.
    FormatterList formatters{std::make_shared<DictFormatter<Text>>()};
    ForEachValueType([&formatters]<class T>() {
        // Only BigDouble and GameTime bring a value formatter and get all five forms. The other
        // types get a dictionary formatter alone, so their value, optional, array and list forms
        // have to come from the resolvers. Null is accepted there because Opt::Value is not asked
        // for; with that flag RegisterFormatters would throw.
        if constexpr (std::is_same_v<T, BigDouble>)
            MessagePackConfigurator::RegisterFormatters<T>(
                formatters, std::make_shared<AdaptedFormatter<Quillmore::Numerics::BigDoubleFormatter>>(), All);
        else if constexpr (std::is_same_v<T, GameTime>)
            MessagePackConfigurator::RegisterFormatters<T>(
                formatters, std::make_shared<AdaptedFormatter<Quillmore::Numerics::GameTimeFormatter>>(), All);
        else
            MessagePackConfigurator::RegisterFormatters<T>(formatters, nullptr, Opt::Dict);
    });
    return formatters;
}

} // namespace

std::shared_ptr<CompositeResolver> MessagePackConfigurator::BuildResolver()
{
    auto composite = std::make_shared<CompositeResolver>();
    composite->Install(BuildFormatters(), {BuiltinResolver(), EngineTypesResolver()});
    return composite;
}

void MessagePackConfigurator::ConfigureMessagePack()
{
    auto composite = BuildResolver();

    // The first lookups: from here on the composite is fixed, and every formatter of the save is in its cache.
    Verify<Text>(composite->GetFormatter(typeid(Text)));
    Verify<Array<Text>>(composite->GetFormatter(typeid(Array<Text>)));
    Verify<List<Text>>(composite->GetFormatter(typeid(List<Text>)));
    Verify<Dict<Text>>(composite->GetFormatter(typeid(Dict<Text>)));
    ForEachValueType([&composite]<class T>() { PreserveFormatter<T>(*composite); });

    // Comes last because the composite is moved away here, and the checks above still need it.
    SerializerOptions::SetDefault(SerializerOptions(std::move(composite)));
}

void MessagePackConfigurator::LogMissing(const std::type_info& type)
{
    Engine::Log::Error("[MessagePack] No formatter registered for '{}'", Engine::FullTypeName(type));
}

} // namespace Content::Scripts::Utils
