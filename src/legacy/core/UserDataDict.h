#pragma once

#include "engine/reactive/ReactiveNode.h"
#include "foundation/core/OrderedDictionary.h"
#include "legacy/core/BaseUserData.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content::Scripts::DataModels::DataVariants {

/// What a check of a file before it is read asks of a keyed collection: which records every save of it holds, and the
/// fields that a record of it is written with.
class RecordCollection {
public:
    /// A collection is checked through this base.
    virtual ~RecordCollection() = default;

    /// The keys of the records that the game makes at every start, so that every save holds them; empty where the
    /// records are keyed by a fresh id.
    const std::vector<std::string>& FixedKeys() const { return fixedKeys; }
    void SetFixedKeys(std::vector<std::string> keys) { fixedKeys = std::move(keys); }
    /// A record as the collection makes it, held by nothing: its parts are the fields that every record is written
    /// with.
    virtual std::shared_ptr<BaseUserData> SampleRecord() const = 0;

private:
    std::vector<std::string> fixedKeys;
};

/// A keyed collection of records that a factory makes on demand. It keeps the order in which records were created or
/// read from the file, which is the order of, for example, a quest's steps.
template <class T>
class UserDataDict final : public BaseUserData, public RecordCollection {
public:
    /// What makes a record under a key, and the records in insertion order.
    using Factory = std::function<std::shared_ptr<T>(const UserDataArguments&)>;
    using Records = Vardello::OrderedDictionary<std::string, std::shared_ptr<T>>;

    /// An empty collection whose records the factory makes.
    UserDataDict(const UserDataArguments& arguments, Factory factory)
        : BaseUserData(arguments), factory(std::move(factory))
    {
    }

    // Reads track the collection: a computation that made one recomputes when a record comes or goes.
    std::size_t Count() const
    {
        Track();
        return records.size();
    }
    /// Throws std::out_of_range for a missing key.
    T& Get(const std::string& key) const
    {
        Track();
        if (const auto* record = records.find(key))
            return **record;
        throw std::out_of_range("The given key '" + key + "' was not present in the dictionary");
    }
    T& operator[](const std::string& key) const { return Get(key); }
    /// Null when missing.
    std::shared_ptr<T> TryGetValue(const std::string& key) const
    {
        Track();
        const auto* record = records.find(key);
        return record ? *record : nullptr;
    }
    bool ContainsKey(const std::string& key) const
    {
        Track();
        return records.contains(key);
    }
    bool Contains(const T& record) const { return record.Key() && ContainsKey(*record.Key()); }
    std::shared_ptr<T> GetOrCreate(const std::string& key, bool& created)
    {
        std::shared_ptr<T> record = TryGetValue(key);
        created = !record;
        return record ? record : Create(key, true);
    }
    /// Throws std::invalid_argument "item with same key already exist" for a taken key.
    std::shared_ptr<T> Create(const std::string& key, bool shouldBeSerialized)
    {
        const Engine::NoWatch noWatch;
        if (records.contains(key))
            throw std::invalid_argument("item with same key already exist");
        auto record = factory({this, key, shouldBeSerialized});
        records.insert(key, record);
        Invalidate();
        return record;
    }
    /// False, notifying nobody, when the key is missing.
    bool Remove(const std::string& key)
    {
        const Engine::NoWatch noWatch;
        if (!records.erase(key))
            return false;
        Invalidate();
        return true;
    }
    bool Remove(const T& record) { return record.Key() && Remove(*record.Key()); }

    /// The records in their order; a tracked read.
    const Records& Values() const
    {
        Track();
        return records;
    }
    auto begin() const { return Values().begin(); }
    auto end() const { return records.end(); }

    /// Writes the node's form with the options' formatters.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override
    {
        std::uint32_t count = 0;
        for (const auto& [key, record] : records)
            count += record->ShouldBeSerialized();
        writer.WriteMapHeader(count);
        for (const auto& [key, record] : records)
            if (record->ShouldBeSerialized()) {
                WriteKey(writer, record->Key());
                record->Serialize(writer, options);
            }
    }
    /// Makes a record for each new key, without notifying; a nil value leaves the record at its defaults.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override
    {
        const MessagePack::NestingStep step(reader);
        for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
            std::string key = reader.ReadString();
            std::shared_ptr<T>* record = records.find(key);
            if (!record) {
                records.insert(key, factory({this, key, true}));
                record = records.find(key);
            }
            if (!reader.TryReadNil())
                (*record)->Deserialize(reader, options);
        }
    }
    /// The collection registers its records itself.
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override {}
    std::shared_ptr<BaseUserData> SampleRecord() const override { return factory({nullptr, std::string(), false}); }

private:
    Factory factory;
    Records records;
};

} // namespace Content::Scripts::DataModels::DataVariants
