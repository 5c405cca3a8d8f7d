#pragma once

#include "legacy/core/BaseUserData.h"

#include <string>
#include <vector>

namespace Content::Scripts::DataModels::Base {

/// A journal of changes to nodes at or below the root value of a user-data tree: the path of each changed node from
/// the root value down, with its new form for an update.
class UserDataDataChangeSet {
public:
    /// A journal is held through this base.
    virtual ~UserDataDataChangeSet() = default;
    /// Records that the node changed to its present form, or that it was deleted.
    virtual void Update(const BaseUserData& node) = 0;
    virtual void Delete(const BaseUserData& node) = 0;

    /// The shared journal that records nothing.
    static UserDataDataChangeSet& None();

protected:
    /// The keys from the root value down to the node.
    static void PathOf(const BaseUserData& node, std::vector<std::string>& path);
};

/// Records nothing.
class UserDataNilDataChangeSet final : public UserDataDataChangeSet {
public:
    /// Records nothing.
    void Update(const BaseUserData&) override {}
    void Delete(const BaseUserData&) override {}
};

/// Readable lines, for diagnostics: " + a/b/ = <json>" and " - a/b/".
class UdDebugStringDataChangeSet final : public UserDataDataChangeSet {
public:
    /// Adds the line of the update or the deletion.
    void Update(const BaseUserData& node) override;
    void Delete(const BaseUserData& node) override;
    /// The lines so far, and a fresh start.
    const std::string& Stringify() const { return sb; }
    void Clear() { sb.clear(); }

private:
    void AppendPath(const BaseUserData& node);

    std::string sb;
    std::vector<std::string> tmpPath;
};

/// A MessagePack array of entries: "add", the path keys and the node's form; or "del", the path keys and nil.
class UdMessagePackDataChangeSet final : public UserDataDataChangeSet {
public:
    /// A journal written with the options' formatters.
    explicit UdMessagePackDataChangeSet(SerializerOptions options) : options(std::move(options)) {}

    /// Adds the entry of the update or the deletion.
    void Update(const BaseUserData& node) override;
    void Delete(const BaseUserData& node) override;
    /// The array header of every entry so far, then the entries; the journal is kept.
    void WriteTo(MessagePack::Writer& output) const;

private:
    void AppendEntry(const char* kind, const BaseUserData& node);

    MessagePack::Writer stream;
    SerializerOptions options;
    std::vector<std::string> tmpPath;
    std::int32_t entries = 0;
};

} // namespace Content::Scripts::DataModels::Base
