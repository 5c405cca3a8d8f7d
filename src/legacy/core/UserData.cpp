/*
 * Keeps a branch's children in the order they were added and maps them to and from MessagePack by
 * key. AddChild maintains the saved count that Serialize puts in the map header, while Deserialize
 * looks up each incoming key among the children.
 */
#include "legacy/core/UserData.h"

#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace Content::Scripts::DataModels {

BaseUserData* UserData::TryGetChild(std::string_view key) const
{
    for (const auto& child : children)
        if (child->Key() && *child->Key() == key)
            return child.get();
    return nullptr;
}

std::vector<std::string_view> UserData::SavedKeys() const
{
    std::vector<std::string_view> keys;
    keys.reserve(savedChildren);
    for (const auto& child : children)
        if (child->ShouldBeSerialized() && child->Key())
            keys.push_back(*child->Key());
    return keys;
}

void UserData::AddChild(const Text& key, std::shared_ptr<BaseUserData> child)
{
    // Runs before any change, so a rejected child leaves the list and count untouched. Two
    // children without a key also collide.
    for (const auto& existing : children)
        if (existing->Key() == key)
            throw std::logic_error(
                fmt::format("Duplicated key '{}' in {}", key.value_or(""), Engine::FullTypeName(typeid(*this))));
    savedChildren += child->ShouldBeSerialized();
    children.push_back(std::move(child));
}

void UserData::Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const
{
    // The header must equal the number of pairs that follow: three children with one unsaved give
    // 2. A child's ShouldBeSerialized must therefore not change after AddChild.
    writer.WriteMapHeader(savedChildren);
    for (const auto& child : children)
        if (child->ShouldBeSerialized()) {
            WriteKey(writer, child->Key());
            child->Serialize(writer, options);
        }
}

void UserData::Deserialize(MessagePack::Reader& reader, const SerializerOptions& options)
{
    const MessagePack::NestingStep step(reader);
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        const std::string key = reader.ReadString();
        if (BaseUserData* child = TryGetChild(key))
            child->Deserialize(reader, options);
        else
            reader.Skip();
    }
}

} // namespace Content::Scripts::DataModels
