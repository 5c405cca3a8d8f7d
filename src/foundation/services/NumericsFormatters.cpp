#include "foundation/services/NumericsFormatters.h"

#include <algorithm>

namespace Quillmore::Numerics {

namespace chrono = std::chrono;
namespace MessagePack = Engine::MessagePack;

void GameTimeFormatter::Serialize(MessagePack::Writer& writer, GameTime value)
{
    writer.WriteTimestamp(MessagePack::Timestamp::From(value.ToDateTime()));
}

GameTime GameTimeFormatter::Deserialize(MessagePack::Reader& reader)
{
    // Far beyond the years of a GameTime, and far from overflowing its ticks.
    constexpr std::int64_t MaxSeconds = 500'000'000'000;
    const MessagePack::Timestamp time = reader.ReadTimestamp();
    const chrono::seconds seconds(std::clamp(time.seconds, -MaxSeconds, MaxSeconds));
    const auto fraction = chrono::floor<GameTime::DateTime::duration>(chrono::nanoseconds(time.nanoseconds));
    return GameTime(GameTime::DateTime(seconds + fraction));
}

void BigDoubleFormatter::Serialize(MessagePack::Writer& writer, BigDouble value)
{
    const BigDouble floatMaxValue = std::numeric_limits<float>::max();
    if (BigDouble::Abs(value) < floatMaxValue)
        writer.WriteFloat(value.ToFloatUnsafe());
    else
        writer.WriteString(value.ToString());
}

BigDouble BigDoubleFormatter::Deserialize(MessagePack::Reader& reader)
{
    if (reader.TryReadNil())
        throw MessagePack::Error("typecode is null, struct not supported");
    // A float 64 keeps its precision and its range: narrowing it would make a large one infinite.
    return reader.NextIsFloat() ? BigDouble::Create(reader.ReadFloat()) : BigDouble::Parse(reader.ReadString());
}

} // namespace Quillmore::Numerics
