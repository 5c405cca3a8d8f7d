#pragma once

#include "legacy/core/BaseUserData.h"

#include <vector>

namespace Content::Scripts::DataModels {

/// A branch: a fixed set of named children, which its subclass makes in its constructor and which are written in the
/// order in which they were made.
class UserData : public BaseUserData {
public:
    /// A branch with no children yet, under the parent and key of the arguments.
    explicit UserData(const UserDataArguments& arguments) : BaseUserData(arguments) {}

    /// The arguments of a saved child of this branch.
    UserDataArguments CreateChild(std::string key) { return {this, std::move(key), true}; }
    /// Makes a child with CreateChild.
    template <class T, class... Rest>
    std::shared_ptr<T> MakeChild(std::string key, Rest&&... rest)
    {
        return MakeNode<T>(CreateChild(std::move(key)), std::forward<Rest>(rest)...);
    }
    /// The first child under the key, or null.
    BaseUserData* TryGetChild(std::string_view key) const;
    /// The keys of the children that a save writes, in their order: what every file of this branch holds.
    std::vector<std::string_view> SavedKeys() const;

    /// Throws std::logic_error "Duplicated key ..." for a key that a child has already.
    void AddChild(const Text& key, std::shared_ptr<BaseUserData> child) override;
    /// A map of the saved children.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override;
    /// Reads the children that the map names; the rest keep their values, and unknown keys are skipped.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override;

private:
    std::vector<std::shared_ptr<BaseUserData>> children;
    /// How many of the children are saved, counted as they are added: a save writes it before it walks them.
    std::uint32_t savedChildren = 0;
};

} // namespace Content::Scripts::DataModels
