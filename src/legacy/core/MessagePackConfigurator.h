#pragma once

#include "legacy/core/FormatterResolvers.h"

namespace Content::Scripts::Utils {

/// Makes the serializer's default options know the program's own value types and the text-keyed dictionaries of every
/// plain value that the older user data may hold. A start-up hook of every start.
class MessagePackConfigurator {
public:
    /// The forms of a value type for which formatters are added.
    enum class Opt : std::int32_t { None = 0, Value = 1, Array = 2, Nullable = 4, List = 8, Dict = 16 };

    /// Builds the lookup, installs it, checks it and makes it the default.
    static void ConfigureMessagePack();
    /// The lookup of the program's formatters, then the resolvers'. Serialisation before the hook uses one of these
    /// too, so that the older root, which loads while the first scene is built, already reads its value types.
    static std::shared_ptr<CompositeResolver> BuildResolver();

    /// Appends the formatters that the flags ask for, in the order value, optional, array, list, dictionary. Throws
    /// std::invalid_argument, appending nothing, when Value is asked for without a formatter.
    template <class T>
    static void RegisterFormatters(FormatterList& formatters, std::shared_ptr<const Formatter<T>> formatter,
                                   Opt options);
    /// Looks up the five forms of T, logging each that is missing.
    template <class T>
    static void PreserveFormatter(const IFormatterResolver& resolver);
    /// Logs "[MessagePack] No formatter registered for '...'" for a missing formatter.
    template <class T>
    static void Verify(const IFormatter* formatter);

private:
    static void LogMissing(const std::type_info& type);
};

/// Whether the options hold the flag.
constexpr bool HasFlag(MessagePackConfigurator::Opt options, MessagePackConfigurator::Opt flag)
{
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) != 0;
}

/// Both sets of options.
constexpr MessagePackConfigurator::Opt operator|(MessagePackConfigurator::Opt a, MessagePackConfigurator::Opt b)
{
    return static_cast<MessagePackConfigurator::Opt>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

template <class T>
void MessagePackConfigurator::RegisterFormatters(FormatterList& formatters,
                                                 std::shared_ptr<const Formatter<T>> formatter, Opt options)
{
    if (HasFlag(options, Opt::Value) && !formatter)
        throw std::invalid_argument("formatter: " + Engine::FullTypeName(typeid(T)));
    if (HasFlag(options, Opt::Value))
        formatters.push_back(std::move(formatter));
    if (HasFlag(options, Opt::Nullable))
        formatters.push_back(std::make_shared<NullableFormatter<T>>());
    if (HasFlag(options, Opt::Array))
        formatters.push_back(std::make_shared<ArrayFormatter<T>>());
    if (HasFlag(options, Opt::List))
        formatters.push_back(std::make_shared<ListFormatter<T>>());
    if (HasFlag(options, Opt::Dict))
        formatters.push_back(std::make_shared<DictFormatter<T>>());
}

template <class T>
void MessagePackConfigurator::PreserveFormatter(const IFormatterResolver& resolver)
{
    Verify<T>(resolver.GetFormatter(typeid(T)));
    Verify<Nullable<T>>(resolver.GetFormatter(typeid(Nullable<T>)));
    Verify<Array<T>>(resolver.GetFormatter(typeid(Array<T>)));
    Verify<List<T>>(resolver.GetFormatter(typeid(List<T>)));
    Verify<Dict<T>>(resolver.GetFormatter(typeid(Dict<T>)));
}

template <class T>
void MessagePackConfigurator::Verify(const IFormatter* formatter)
{
    if (!formatter)
        LogMissing(typeid(T));
}

} // namespace Content::Scripts::Utils
