#pragma once

#include "engine/reactive/Atom.h"
#include "legacy/core/Formatters.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels {

/// The serialiser's options and the text of keys, as the nodes use them.
using Utils::SerializerOptions;
using Utils::Text;
namespace MessagePack = Engine::MessagePack;

class BaseUserData;

/// What a node is made with: its holder, its key there, and whether its holder writes it.
struct UserDataArguments {
    /// Null only for the root.
    BaseUserData* Parent = nullptr;
    /// None for the root and the root's value.
    Text Key;
    bool ShouldBeSerialized = true;
};

/// A node of the observable user-data tree: it knows its holder and key, writes itself to MessagePack and reads itself
/// back, and carries a change signal that computed values and reactions follow. A node never moves; its holder keeps
/// it alive, and it keeps a plain pointer to the holder, which outlives it within the tree.
class BaseUserData {
public:
    /// A node under its holder and key; nodes are held by their holders and never copied.
    explicit BaseUserData(const UserDataArguments& arguments);
    BaseUserData(const BaseUserData&) = delete;
    BaseUserData& operator=(const BaseUserData&) = delete;
    virtual ~BaseUserData() = default;

    /// The holder (null for the root value), the key under it (both readers give it), and whether the node is written.
    BaseUserData* Parent() const { return parent; }
    const Text& Key() const { return key; }
    const Text& GetUserDataKey() const { return key; }
    bool ShouldBeSerialized() const { return shouldBeSerialized; }

    /// Inside a computed value or reaction, makes the node one of its dependencies.
    void Track() const { version.Value(); }
    /// Everything that depends on the node recomputes.
    void Invalidate() const { version.Invalidate(); }
    /// Invalidate, without the write itself becoming a dependency of a running computation.
    void Dirty() const;

    /// The node's MessagePack form, with the default options, as JSON text.
    virtual std::string ToString() const;
    virtual void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const = 0;
    /// Throws MessagePack::Error for data of the wrong form; reading never notifies.
    virtual void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) = 0;
    /// Registers a node made with this one as its parent.
    virtual void AddChild(const Text& key, std::shared_ptr<BaseUserData> child) = 0;

private:
    BaseUserData* parent;
    Text key;
    bool shouldBeSerialized;
    Engine::Atom<int> version{0};
};

/// Makes a node and registers it with its parent.
template <class T, class... Rest>
std::shared_ptr<T> MakeNode(const UserDataArguments& arguments, Rest&&... rest)
{
    auto node = std::make_shared<T>(arguments, std::forward<Rest>(rest)...);
    if (arguments.Parent)
        arguments.Parent->AddChild(arguments.Key, node);
    return node;
}

/// Writes a node's key: a string, or nil for none. Inline: a save writes one for every node.
inline void WriteKey(MessagePack::Writer& writer, const Text& key)
{
    if (key)
        writer.WriteString(*key);
    else
        writer.WriteNil();
}

} // namespace Content::Scripts::DataModels
