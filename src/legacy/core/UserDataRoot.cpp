#include "legacy/core/UserDataRoot.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/MessagePackText.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include "legacy/core/UserData.h"
#include "legacy/core/UserDataDict.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

namespace Content::Scripts::DataModels::DataVariants {

BufferPool& UserDataRoot<>::ArrayBufferWriterPool()
{
    return Engine::Global<BufferPool>();
}

Byte16Pool& UserDataRoot<>::Byte16ArrayPool()
{
    return Engine::Global<Byte16Pool>();
}

void UserDataRoot<>::Serialize(const BaseUserData& root, MessagePack::Writer& output)
{
    Serialize(root, output, Options());
}

void UserDataRoot<>::Serialize(const BaseUserData& root, MessagePack::Writer& output, const SerializerOptions& options)
{
    root.Serialize(output, options);
}

std::string UserDataRoot<>::SerializeToJson(const BaseUserData& root, const SerializerOptions& options)
{
    const auto buffer = ArrayBufferWriterPool().Rent();
    Serialize(root, *buffer, options);
    return MessagePack::Dump(buffer->Bytes());
}

std::string UserDataRoot<>::ComputeHash(std::span<const std::uint8_t> data, std::int32_t salt)
{
    MessagePack::Writer suffix;
    suffix.WriteString(HASH_SALT);
    suffix.WriteInteger(salt);
    Engine::Md5 hasher;
    hasher.Update(data);
    hasher.Update(suffix.Bytes());
    const auto digest = Byte16ArrayPool().Rent();
    *digest = hasher.Finish();
    return Engine::HexText(*digest, "-");
}

void UserDataRoot<>::Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const
{
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t salt = Engine::CosmeticRandom().Range(std::numeric_limits<std::int32_t>::min(), Max);

    writer.WriteMapHeader(5);
    writer.WriteString("version");
    writer.WriteInteger(FormatVersion, MessagePack::IntegerForm::Int32);
    writer.WriteString("salt");
    writer.WriteInteger(salt, MessagePack::IntegerForm::Int64);
    writer.WriteString("time");
    writer.WriteTimestamp(MessagePack::Timestamp::From(Engine::Time::UtcNow()));
    writer.WriteString("data");
    // The data is written in its place in the envelope and hashed there, with no buffer of its own to copy.
    const std::size_t dataStart = writer.Size();
    RootValue().Serialize(writer, options);
    const std::string hash = ComputeHash(std::span(writer.Bytes()).subspan(dataStart), salt);
    writer.WriteString("hash");
    writer.WriteString(hash);
}

namespace {

using Engine::Log::Quoted;

/// The first of the keys that the seen ones lack, or null.
template <class Keys>
const auto* FirstMissing(const Keys& keys, const std::set<std::string, std::less<>>& seen)
{
    const auto missing = std::ranges::find_if(keys, [&](std::string_view key) { return !seen.contains(key); });
    return missing == std::ranges::end(keys) ? nullptr : &*missing;
}

/// Throws when the map of a record at the reader lacks a field that the record writes and holds one that it does not
/// know: one key renamed by a damaged bit, which would leave that field at a new game's value. A field missing alone,
/// or one unknown alone, is a record of another version of the game, and reads.
void CheckFields(MessagePack::Reader& reader, const UserData& record, std::string_view area, std::string_view name)
{
    if (reader.NextType() != MessagePack::Type::Map) {
        reader.Skip();
        return;
    }
    std::set<std::string, std::less<>> seen;
    std::optional<std::string> unknown;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        const BaseUserData* field = record.TryGetChild(key);
        if (const auto* branch = dynamic_cast<const UserData*>(field))
            CheckFields(reader, *branch, area, key);
        else
            reader.Skip();
        if (!field && !unknown)
            unknown = key;
        seen.insert(std::move(key));
    }
    const std::vector<std::string_view> written = record.SavedKeys();
    if (const auto* missing = FirstMissing(written, seen); missing && unknown)
        throw MessagePack::Error(fmt::format("its {} holds a record {} with a field {} that the game does not know and "
                                             "without its {}",
                                             Quoted(area), Quoted(name), Quoted(*unknown), Quoted(*missing)));
}

/// Throws when the records at the reader lack one that the game makes at every start and hold one whose key it does
/// not know, the same damage as a renamed field; and so on down each record's fields.
void CheckRecords(MessagePack::Reader& reader, const RecordCollection& collection, std::string_view area)
{
    if (reader.NextType() != MessagePack::Type::Map) {
        reader.Skip();
        return;
    }
    const std::shared_ptr<BaseUserData> sample = collection.SampleRecord();
    const auto* fields = dynamic_cast<const UserData*>(sample.get());
    const std::vector<std::string>& fixed = collection.FixedKeys();
    std::set<std::string, std::less<>> seen;
    std::optional<std::string> unknown;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        if (fields)
            CheckFields(reader, *fields, area, key);
        else
            reader.Skip();
        if (!unknown && !fixed.empty() && std::ranges::find(fixed, key) == fixed.end())
            unknown = key;
        seen.insert(std::move(key));
    }
    if (const auto* missing = FirstMissing(fixed, seen); missing && unknown)
        throw MessagePack::Error(fmt::format("its {} holds a record {} that the game does not know and lacks its {}",
                                             Quoted(area), Quoted(*unknown), Quoted(*missing)));
}

/// Throws unless the map at the reader holds each part that the branch writes, each once, and so on down each part
/// that is a branch itself; a part that the branch does not have is skipped, as reading skips it. The records of a
/// collection are checked by CheckRecords, which lets through any records that a save of another version may hold.
void CheckParts(MessagePack::Reader& reader, const UserData& branch, std::string_view name)
{
    if (reader.NextType() != MessagePack::Type::Map)
        throw MessagePack::Error(fmt::format("its {} is no map", Quoted(name)));
    std::set<std::string, std::less<>> seen;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        const BaseUserData* child = branch.TryGetChild(key);
        if (const auto* part = dynamic_cast<const UserData*>(child))
            CheckParts(reader, *part, key);
        else if (const auto* records = dynamic_cast<const DataVariants::RecordCollection*>(child))
            CheckRecords(reader, *records, name);
        else
            reader.Skip();
        if (!seen.insert(std::move(key)).second)
            throw MessagePack::Error(fmt::format("its {} holds a part twice", Quoted(name)));
    }
    for (const std::string_view key : branch.SavedKeys())
        if (!seen.contains(key))
            throw MessagePack::Error(fmt::format("its {} lacks its {}", Quoted(name), Quoted(key)));
}

} // namespace

void UserDataRoot<>::CheckAreas(std::span<const std::uint8_t> data) const
{
    MessagePack::Reader reader(data);
    if (reader.NextType() != MessagePack::Type::Map)
        throw MessagePack::Error("its data is no map of the game's areas");
    const auto* areas = dynamic_cast<const UserData*>(&RootValue());
    std::set<std::string, std::less<>> seen;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        const BaseUserData* area = areas ? areas->TryGetChild(key) : nullptr;
        if (areas && !area)
            throw MessagePack::Error("its data holds an area that the game does not have");
        if (const auto* branch = dynamic_cast<const UserData*>(area))
            CheckParts(reader, *branch, key);
        else
            reader.Skip();
        if (!seen.insert(std::move(key)).second)
            throw MessagePack::Error("its data holds an area twice");
    }
    if (seen.empty())
        throw MessagePack::Error("its data holds none of the game's areas");
    // Every save writes every area, and every fixed part of each. One that is missing was cut off, most often by a
    // damaged count of the areas, or renamed by a damaged key, which would leave it, and in the first case the areas
    // after it, at a new game's values.
    if (!areas)
        return;
    const std::vector<std::string_view> written = areas->SavedKeys();
    if (std::ranges::any_of(written, [&](std::string_view key) { return !seen.contains(key); }))
        throw MessagePack::Error(fmt::format("its data holds {} of the game's {} areas", seen.size(), written.size()));
}

void UserDataRoot<>::Deserialize(MessagePack::Reader& reader, const SerializerOptions& options)
{
    hashMatched = false;
    // A file of another shape than the game writes holds no game, however it reads: it did not load.
    if (reader.NextType() != MessagePack::Type::Map)
        throw MessagePack::Error("the file holds no envelope");
    const MessagePack::NestingStep step(reader);
    std::optional<std::string> storedHash;
    std::optional<std::string> computedHash;
    std::int32_t salt = 0;
    std::set<std::string, std::less<>> keys;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        if (key == "hash") {
            storedHash = reader.ReadString();
        } else if (key == "salt") {
            salt = reader.ReadInt32();
        } else if (key == "data") {
            const auto raw = reader.ReadRaw();
            CheckAreas(raw);
            MessagePack::Reader dataReader(raw, options.MaxDepth());
            RootValue().Deserialize(dataReader, options);
            computedHash = ComputeHash(raw, salt);
        } else {
            reader.Skip();
        }
        if (!keys.insert(std::move(key)).second)
            throw MessagePack::Error("its envelope holds a key twice");
    }
    if (!computedHash)
        throw MessagePack::Error("its envelope holds no data");
    // Bytes after the envelope are bytes of it read as something else: a count in it was damaged.
    if (!reader.AtEnd())
        throw MessagePack::Error("the file goes on past its envelope");
    if (!storedHash)
        Engine::Log::Error("UdRoot - No hash in input stream");
    else if (storedHash != computedHash)
        Engine::Log::Error("UdRoot - Hash mismatch");
    else
        hashMatched = true;
}

} // namespace Content::Scripts::DataModels::DataVariants
