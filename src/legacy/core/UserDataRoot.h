#pragma once

#include "legacy/core/BaseUserData.h"

#include <functional>
#include <vector>

namespace Content::Scripts::DataModels::DataVariants {

/// Growable byte buffers, reused from save to save. A lease gives its buffer back, cleared, when it ends.
class BufferPool {
public:
    class Lease {
    public:
        Lease(BufferPool& pool, std::unique_ptr<MessagePack::Writer> buffer) : pool(pool), buffer(std::move(buffer)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool.Return(std::move(buffer)); }
        MessagePack::Writer& operator*() const { return *buffer; }
        MessagePack::Writer* operator->() const { return buffer.get(); }

    private:
        BufferPool& pool;
        std::unique_ptr<MessagePack::Writer> buffer;
    };

    /// How many idle buffers it keeps at most.
    static constexpr std::size_t MaxIdle = 10000;

    [[nodiscard]] Lease Rent();

private:
    void Return(std::unique_ptr<MessagePack::Writer> buffer);

    std::vector<std::unique_ptr<MessagePack::Writer>> idle;
};

template <class T = void>
class UserDataRoot;

/// The root of a user-data tree: it writes its value inside an envelope of a version, a random salt, the time of
/// writing and an MD5 hash over the data, and reads it back.
template <>
class UserDataRoot<void> : public BaseUserData {
public:
    /// Salts the hash, so that the hash alone does not tell how to forge it. A checksum's salt, not a secret.
    static constexpr std::string_view HASH_SALT = "5f1c9b3e7a2d48c6b0e4f7a19d3c5e8b2a6f0d4c8e1b7a3f9c5d2e6b0a4f8c1d";
    static constexpr std::int32_t FormatVersion = 2;

    static BufferPool& ArrayBufferWriterPool();
    /// The serializer options of the save file: the default options.
    static const SerializerOptions& Options() { return SerializerOptions::Default(); }

    /// Writes the root node through the output.
    static void Serialize(const BaseUserData& root, MessagePack::Writer& output);
    static void Serialize(const BaseUserData& root, MessagePack::Writer& output, const SerializerOptions& options);
    /// The envelope as JSON text, a diagnostic aid.
    static std::string SerializeToJson(const BaseUserData& root, const SerializerOptions& options = Options());

    /// The save hash of the data bytes with the salt: 16 upper-case hexadecimal pairs joined by "-".
    static std::string ComputeHash(std::span<const std::uint8_t> data, std::int32_t salt);

    /// After a read: whether the stored hash was there and matched the data.
    bool HashMatched() const { return hashMatched; }

    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override;
    /// A nil leaves the defaults; a missing or wrong hash is logged, and the data read is kept.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override;
    /// The value registers with the root, which holds it itself.
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override {}

protected:
    UserDataRoot() : BaseUserData({nullptr, std::nullopt, true}) {}
    virtual BaseUserData& RootValue() const = 0;

private:
    bool hashMatched = false;
};

/// The root of a tree whose value is a T.
template <class T>
class UserDataRoot final : public UserDataRoot<> {
public:
    using Factory = std::function<std::shared_ptr<T>(const UserDataArguments&)>;

    explicit UserDataRoot(const Factory& factory) : value(factory({this, std::nullopt, true})) {}

    /// A root whose value has all its defaults.
    static std::shared_ptr<UserDataRoot> Create(const Factory& factory)
    {
        return std::make_shared<UserDataRoot>(factory);
    }
    /// Throws MessagePack::Error for bytes that are no envelope.
    static std::shared_ptr<UserDataRoot> FromMemory(const Factory& factory, std::span<const std::uint8_t> bytes,
                                                    const SerializerOptions& options = Options())
    {
        auto root = Create(factory);
        MessagePack::Reader reader(bytes, options.MaxDepth());
        root->Deserialize(reader, options);
        return root;
    }

    T& Value() const { return *value; }

protected:
    BaseUserData& RootValue() const override { return *value; }

private:
    std::shared_ptr<T> value;
};

} // namespace Content::Scripts::DataModels::DataVariants
