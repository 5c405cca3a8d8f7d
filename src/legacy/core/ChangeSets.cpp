/*
 * Records node changes as paths with, for an update, the node's form at that moment. PathOf builds
 * each path by climbing the parents; the text journal appends a line, while the MessagePack
 * journal appends an entry to its stream and counts it, so that WriteTo can put the array header
 * in front.
 */
#include "legacy/core/ChangeSets.h"

#include <algorithm>

namespace Content::Scripts::DataModels::Base {

UserDataDataChangeSet& UserDataDataChangeSet::None()
{
    static UserDataNilDataChangeSet none;
    return none;
}

void UserDataDataChangeSet::PathOf(const BaseUserData& node, std::vector<std::string>& path)
{
    path.clear();
    // The climb runs upwards: keys b, a and two empty ones lose the last two and are reversed to
    // a, b.
    for (const BaseUserData* step = &node; step; step = step->Parent())
        path.push_back(step->Key().value_or(""));
    // The root and the root value have no key.
    path.resize(path.size() >= 2 ? path.size() - 2 : 0);
    std::ranges::reverse(path);
}

void UdDebugStringDataChangeSet::AppendPath(const BaseUserData& node)
{
    PathOf(node, tmpPath);
    for (const std::string& key : tmpPath)
        sb += key + "/";
    tmpPath.clear();
}

void UdDebugStringDataChangeSet::Update(const BaseUserData& node)
{
    sb += " + ";
    AppendPath(node);
    sb += " = " + node.ToString() + "\n";
}

void UdDebugStringDataChangeSet::Delete(const BaseUserData& node)
{
    sb += " - ";
    AppendPath(node);
    sb += "\n";
}

void UdMessagePackDataChangeSet::AppendEntry(const char* kind, const BaseUserData& node)
{
    PathOf(node, tmpPath);
    // The 2 stands for the kind and the value that the caller must write next: path a, b makes an
    // array of 4.
    stream.WriteArrayHeader(static_cast<std::uint32_t>(tmpPath.size() + 2));
    stream.WriteString(kind);
    for (const std::string& key : tmpPath)
        stream.WriteString(key);
    tmpPath.clear();
    ++entries;
}

void UdMessagePackDataChangeSet::Update(const BaseUserData& node)
{
    AppendEntry("add", node);
    node.Serialize(stream, options);
}

void UdMessagePackDataChangeSet::Delete(const BaseUserData& node)
{
    AppendEntry("del", node);
    stream.WriteNil();
}

void UdMessagePackDataChangeSet::WriteTo(MessagePack::Writer& output) const
{
    output.WriteArrayHeader(static_cast<std::uint32_t>(entries));
    output.WriteRaw(stream.Bytes());
}

} // namespace Content::Scripts::DataModels::Base
