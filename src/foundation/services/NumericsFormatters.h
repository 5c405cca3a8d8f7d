#pragma once

#include "engine/core/MessagePack.h"
#include "foundation/services/BigDouble.h"
#include "foundation/services/GameTime.h"

#include <optional>

namespace Quillmore::Numerics {

/// A GameTime in MessagePack: a timestamp.
struct GameTimeFormatter {
    using Value = GameTime;

    static void Serialize(Engine::MessagePack::Writer& writer, GameTime value);
    static GameTime Deserialize(Engine::MessagePack::Reader& reader);
};

/// A BigDouble in MessagePack: a 32-bit float if one can hold it, else its text. Reading nil throws.
struct BigDoubleFormatter {
    using Value = BigDouble;

    static void Serialize(Engine::MessagePack::Writer& writer, BigDouble value);
    static BigDouble Deserialize(Engine::MessagePack::Reader& reader);
};

/// An array of another formatter's values; a missing one is nil.
template <class Element>
struct ArrayFormatter {
    using Value = std::optional<std::vector<typename Element::Value>>;

    static void Serialize(Engine::MessagePack::Writer& writer, const Value& values)
    {
        if (!values) {
            writer.WriteNil();
            return;
        }
        writer.WriteArrayHeader(static_cast<std::uint32_t>(values->size()));
        for (const auto& value : *values)
            Element::Serialize(writer, value);
    }

    static Value Deserialize(Engine::MessagePack::Reader& reader)
    {
        if (reader.TryReadNil())
            return std::nullopt;
        Value values(std::in_place);
        for (std::uint32_t left = reader.ReadArrayHeader(); left > 0; --left)
            values->push_back(Element::Deserialize(reader));
        return values;
    }
};

using GameTimeArrayFormatter = ArrayFormatter<GameTimeFormatter>;
using BigDoubleArrayFormatter = ArrayFormatter<BigDoubleFormatter>;

} // namespace Quillmore::Numerics
