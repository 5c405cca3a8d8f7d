#pragma once

#include "engine/core/MessagePack.h"
#include "engine/core/TypeName.h"
#include "foundation/core/OrderedDictionary.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Content::Scripts::Utils {

namespace MessagePack = Engine::MessagePack;

/// Text that may be none, as the older data holds it: none is nil in MessagePack.
using Text = std::optional<std::string>;
/// The five forms in which a value type may be written: itself, optional, array, list and text-keyed dictionary.
template <class T>
using Nullable = std::optional<T>;
template <class T>
using Array = std::optional<std::vector<T>>;
template <class T>
using List = std::optional<std::list<T>>;
template <class T>
using Dict = std::optional<Vardello::OrderedDictionary<std::string, T>>;

class SerializerOptions;

/// Writes and reads the values of one type.
class IFormatter {
public:
    /// A formatter is held through this interface.
    virtual ~IFormatter() = default;
    /// The type that it handles.
    virtual std::type_index Type() const = 0;
};

template <class T>
/// The formatter of values of T.
class Formatter : public IFormatter {
public:
    /// T, and T's values written and read.
    std::type_index Type() const final { return typeid(T); }
    virtual void Serialize(MessagePack::Writer& writer, const T& value, const SerializerOptions& options) const = 0;
    /// Throws MessagePack::Error for data of another form.
    virtual T Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) const = 0;
};

/// Answers the formatter of a type, or null.
class IFormatterResolver {
public:
    /// A resolver is held through this interface.
    virtual ~IFormatterResolver() = default;
    /// The formatter of the type, or null.
    virtual const IFormatter* GetFormatter(std::type_index type) const = 0;
};

/// Thrown when a value is written or read whose type no formatter handles.
class MissingFormatterError : public std::logic_error {
public:
    /// With the message that names the type.
    using std::logic_error::logic_error;
};

/// How values are serialised: where their formatters come from, and how deep data may nest.
class SerializerOptions {
public:
    /// Options of the resolver, with data nested at most so deep.
    SerializerOptions(std::shared_ptr<const IFormatterResolver> resolver, int maxDepth = MessagePack::DefaultMaxDepth)
        : resolver(std::move(resolver)), maxDepth(maxDepth), found(std::make_shared<std::vector<const IFormatter*>>())
    {
    }

    /// What serialisation without options of its own uses, as MessagePackConfigurator sets it up.
    static const SerializerOptions& Default();
    static void SetDefault(SerializerOptions options);

    /// Where formatters come from, and how deep data may nest.
    const IFormatterResolver& Resolver() const { return *resolver; }
    int MaxDepth() const { return maxDepth; }

    /// Throws MissingFormatterError when the resolver has none for T.
    template <class T>
    const Formatter<T>& FormatterOf() const
    {
        // A save asks for a formatter at every value: after the first answer it is one look into a table.
        const std::size_t slot = TypeSlot<T>();
        const IFormatter* formatter = slot < found->size() ? (*found)[slot] : nullptr;
        return static_cast<const Formatter<T>&>(formatter ? *formatter : Resolve(typeid(T), slot));
    }
    template <class T>
    void Write(MessagePack::Writer& writer, const T& value) const
    {
        FormatterOf<T>().Serialize(writer, value, *this);
    }
    template <class T>
    T Read(MessagePack::Reader& reader) const
    {
        return FormatterOf<T>().Deserialize(reader, *this);
    }

private:
    /// A number of its own for each type that options are asked about, counted from 0 in the order of first asking.
    template <class T>
    static std::size_t TypeSlot()
    {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }
    static std::size_t NextTypeSlot();
    /// Asks the resolver and keeps its answer at the slot; throws MissingFormatterError when it has none.
    const IFormatter& Resolve(const std::type_info& type, std::size_t slot) const;

    std::shared_ptr<const IFormatterResolver> resolver;
    int maxDepth;
    /// The resolver's answers by type slot, null where it was not asked yet; shared by copies, which ask the same one.
    std::shared_ptr<std::vector<const IFormatter*>> found;
};

/// T or nil; the T itself goes through the options' formatter for T.
template <class T>
class NullableFormatter final : public Formatter<Nullable<T>> {
public:
    /// Writes the value in its form, and reads one back; reading data of another form throws MessagePack::Error.
    void Serialize(MessagePack::Writer& writer, const Nullable<T>& value,
                   const SerializerOptions& options) const override
    {
        if (value)
            options.Write(writer, *value);
        else
            writer.WriteNil();
    }
    Nullable<T> Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) const override
    {
        if (reader.TryReadNil())
            return std::nullopt;
        return options.Read<T>(reader);
    }
};

/// A sequence as an array header and its elements; no sequence is nil.
template <class Sequence, class T>
class SequenceFormatter final : public Formatter<std::optional<Sequence>> {
public:
    /// Writes the value in its form, and reads one back; reading data of another form throws MessagePack::Error.
    void Serialize(MessagePack::Writer& writer, const std::optional<Sequence>& values,
                   const SerializerOptions& options) const override
    {
        if (!values) {
            writer.WriteNil();
            return;
        }
        const Formatter<T>& element = options.FormatterOf<T>();
        writer.WriteArrayHeader(static_cast<std::uint32_t>(values->size()));
        for (const T& value : *values)
            element.Serialize(writer, value, options);
    }
    std::optional<Sequence> Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) const override
    {
        if (reader.TryReadNil())
            return std::nullopt;
        const Formatter<T>& element = options.FormatterOf<T>();
        const MessagePack::NestingStep step(reader);
        std::optional<Sequence> values(std::in_place);
        for (std::uint32_t left = reader.ReadArrayHeader(); left > 0; --left)
            values->push_back(element.Deserialize(reader, options));
        return values;
    }
};

template <class T>
/// The sequences of a vector and of a list.
using ArrayFormatter = SequenceFormatter<std::vector<T>, T>;
template <class T>
using ListFormatter = SequenceFormatter<std::list<T>, T>;

/// A map of text keys to values, in the dictionary's order; no dictionary is nil.
template <class T>
class DictFormatter final : public Formatter<Dict<T>> {
public:
    /// Writes the value in its form, and reads one back; reading data of another form throws MessagePack::Error.
    void Serialize(MessagePack::Writer& writer, const Dict<T>& values, const SerializerOptions& options) const override
    {
        if (!values) {
            writer.WriteNil();
            return;
        }
        const Formatter<T>& element = options.FormatterOf<T>();
        writer.WriteMapHeader(static_cast<std::uint32_t>(values->size()));
        for (const auto& [key, value] : *values) {
            writer.WriteString(key);
            element.Serialize(writer, value, options);
        }
    }
    Dict<T> Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) const override
    {
        if (reader.TryReadNil())
            return std::nullopt;
        const Formatter<T>& element = options.FormatterOf<T>();
        const MessagePack::NestingStep step(reader);
        Dict<T> values(std::in_place);
        for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
            std::string key = reader.ReadString();
            values->insert_or_assign(key, element.Deserialize(reader, options));
        }
        return values;
    }
};

/// A formatter made of two plain functions, for values whose form needs no options.
template <class T, auto write, auto read>
class PlainFormatter final : public Formatter<T> {
public:
    /// Writes the value in its form, and reads one back; reading data of another form throws MessagePack::Error.
    void Serialize(MessagePack::Writer& writer, const T& value, const SerializerOptions&) const override
    {
        std::invoke(write, writer, value);
    }
    T Deserialize(MessagePack::Reader& reader, const SerializerOptions&) const override
    {
        return std::invoke(read, reader);
    }
};

} // namespace Content::Scripts::Utils
