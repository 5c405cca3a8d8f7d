#pragma once

#include "legacy/core/BaseUserData.h"

#include <array>
#include <functional>
#include <vector>

namespace Content::Scripts::DataModels::DataVariants {

/// Objects reused from save to save; each is reset by Reset when it comes back. A lease gives its object back when it
/// ends, so that none is returned twice.
// Neither pool of the layers below fits here: ArrayPool hands out arrays by a power-of-two length, just as they were
// given back, with no bound and no guard against a second return, and ObjectPool keeps scene objects. A save writes
// into the buffer that it takes as if it were new, so the reset on return is what the save relies on.
template <class T, class Reset>
class Pool {
public:
    /// One object out of the pool, for as long as the lease lives.
    class Lease {
    public:
        /// Holds the item, which goes back to the pool when the lease ends; the pool outlives it.
        Lease(Pool& pool, std::unique_ptr<T> item) : pool(pool), item(std::move(item)) {}
        /// A lease is neither copied nor moved, so that the item goes back exactly once.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        /// Resets the item and gives it back.
        ~Lease() { pool.Return(std::move(item)); }
        /// The leased object, as it was reset when it last came back, or new.
        T& operator*() const { return *item; }
        T* operator->() const { return item.get(); }

    private:
        Pool& pool;
        std::unique_ptr<T> item;
    };

    /// How many idle objects it has room for at first, and keeps at most.
    static constexpr std::size_t InitialRoom = 10;
    static constexpr std::size_t MaxIdle = 10000;

    /// An empty pool with room for InitialRoom idle objects.
    Pool() { idle.reserve(InitialRoom); }

    /// An idle object, or a new one when none is idle.
    [[nodiscard]] Lease Rent()
    {
        if (idle.empty())
            return {*this, std::make_unique<T>()};
        auto item = std::move(idle.back());
        idle.pop_back();
        return {*this, std::move(item)};
    }

private:
    void Return(std::unique_ptr<T> item)
    {
        Reset{}(*item);
        if (idle.size() < MaxIdle)
            idle.push_back(std::move(item));
    }

    std::vector<std::unique_ptr<T>> idle;
};

/// The reset of a byte buffer that comes back: emptied, its room kept.
struct ClearBuffer {
    /// Empties the buffer.
    void operator()(MessagePack::Writer& buffer) const { buffer.Clear(); }
};
/// The reset of a 16-byte array that comes back: all zeros.
struct ZeroBytes {
    /// Zeroes every byte.
    void operator()(std::array<std::uint8_t, 16>& bytes) const { bytes.fill(0); }
};
/// Growable byte buffers, cleared when they come back.
using BufferPool = Pool<MessagePack::Writer, ClearBuffer>;
/// 16-byte arrays for hashes, zeroed when they come back.
using Byte16Pool = Pool<std::array<std::uint8_t, 16>, ZeroBytes>;

template <class T = void>
class UserDataRoot;

/// The root of a user-data tree: it writes its value inside an envelope of a version, a random salt, the time of
/// writing and an MD5 hash over the data, and reads it back.
template <>
class UserDataRoot<void> : public BaseUserData {
public:
    /// Salts the hash, so that the hash alone does not tell how to forge it. A checksum's salt, not a secret.
    static constexpr std::string_view HASH_SALT = "5f1c9b3e7a2d48c6b0e4f7a19d3c5e8b2a6f0d4c8e1b7a3f9c5d2e6b0a4f8c1d";
    /// The envelope's version, written into every file.
    static constexpr std::int32_t FormatVersion = 2;

    /// The process-wide pools of the buffers and hashes that a save writes through, reset when the runtime ends.
    static BufferPool& ArrayBufferWriterPool();
    static Byte16Pool& Byte16ArrayPool();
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

    /// Writes the envelope: the version, the salt, the time, the hash and the root value's data.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override;
    /// Reads the envelope that is the whole of the reader's bytes. Throws MessagePack::Error unless it has the shape
    /// that Serialize writes and nothing follows it: a map whose "data" is a map of every area that the root value
    /// writes, each once and with all its fixed parts. A missing or wrong hash is logged, and the data read is kept.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override;
    /// The value registers with the root, which holds it itself.
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override {}

protected:
    UserDataRoot() : BaseUserData({nullptr, std::nullopt, true}) {}
    virtual BaseUserData& RootValue() const = 0;

private:
    /// Throws unless the data is a map of the areas that the root value writes, each once, and no other, and each
    /// area that is a branch holds every fixed part that it writes.
    void CheckAreas(std::span<const std::uint8_t> data) const;

    bool hashMatched = false;
};

/// The root of a tree whose value is a T.
template <class T>
class UserDataRoot final : public UserDataRoot<> {
public:
    /// Makes the root's value, with this root as its parent.
    using Factory = std::function<std::shared_ptr<T>(const UserDataArguments&)>;

    /// A root over the value that the factory makes; Create is the usual way.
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

    /// The tree's value, which lives as long as the root.
    T& Value() const { return *value; }

protected:
    BaseUserData& RootValue() const override { return *value; }

private:
    std::shared_ptr<T> value;
};

} // namespace Content::Scripts::DataModels::DataVariants
