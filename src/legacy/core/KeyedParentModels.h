#pragma once

#include "legacy/core/ParentModel.h"

namespace Content::Scripts::DataModels {

/// Throws the std::logic_error of a child that a keyed parent lacks.
[[noreturn]] inline void ThrowMissingChild(const std::type_info& child, std::string_view by, const std::string& key)
{
    throw std::logic_error("Model of type " + Engine::ShortTypeName(child) + " with " + std::string(by) + " '" + key +
                           "' not exists");
}

/// A parent whose records are stored under their configuration key: at most one child per entry.
template <class TChild, class TEntry, class TData>
class SingleKeyedParentModel : public ParentModel<TEntry, TData, TChild> {
public:
    /// The parent it extends.
    using Base = ParentModel<TEntry, TData, TChild>;

    /// A parent over the collection, each record keyed by its entry's key.
    SingleKeyedParentModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<TEntry>> config,
                           typename Base::Records& data)
        : Base(std::move(lifetime), std::move(config), data, [](const TData& record) { return *record.Key(); })
    {
    }

    /// Whether set-up makes the missing record of every entry; off until switched on.
    bool AutoConfigureData() const { return autoConfigureData; }
    void SetAutoConfigureData(bool on) { autoConfigureData = on; }

    /// With automatic configuration, makes the missing record of every entry and lets ConfigureData fill new ones.
    void SetupInternal() override
    {
        Base::SetupInternal();
        if (!autoConfigureData)
            return;
        for (const TEntry& entry : this->GetConfig().Entries()) {
            bool created = false;
            const auto record = this->DataRecords().GetOrCreate(entry.key, created);
            ConfigureData(entry, *record, created);
        }
    }
    /// Fills a record; created tells whether it was made just now.
    virtual void ConfigureData(const TEntry& /*childEntry*/, TData& /*childData*/, bool /*created*/) {}

    /// Null when there is no child of the key; a tracked read.
    std::shared_ptr<TChild> TryGet(const std::string& key) const { return this->FindByRecordKey(key); }
    /// Throws std::logic_error when there is no child of the key.
    TChild& Get(const std::string& key) const
    {
        if (auto child = TryGet(key))
            return *child;
        ThrowMissingChild(typeid(TChild), "key", key);
    }

private:
    bool autoConfigureData = false;
};

/// A parent whose records are stored under a GUID, so that one entry can have any number of children; the subclass
/// says which field of a record holds its configuration key.
template <class TChild, class TEntry, class TData>
class MultiKeyedParentModel : public ParentModel<TEntry, TData, TChild> {
public:
    /// The parent it extends.
    using Base = ParentModel<TEntry, TData, TChild>;

    /// The children of one configuration key, found as the walk goes: a walk sees the children of that moment.
    class KeyedChildren {
    public:
        /// A walk over the children of the key, in creation order.
        class Iterator {
        public:
            /// What the standard ranges ask of an input iterator.
            using difference_type = std::ptrdiff_t;
            using value_type = std::shared_ptr<TChild>;

            /// The end, or the first child of the key from the start.
            Iterator() = default;
            Iterator(const MultiKeyedParentModel* parent, std::string key) : parent(parent), key(std::move(key))
            {
                Advance();
            }
            /// The child here, the step to the next one of the key, and whether the walk is done.
            const std::shared_ptr<TChild>& operator*() const { return parent->ChildModels()[position]; }
            Iterator& operator++()
            {
                ++position;
                Advance();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const
            {
                return !parent || position >= parent->ChildModels().size();
            }

        private:
            void Advance()
            {
                const auto& children = parent->ChildModels();
                while (position < children.size() && parent->KeySelector(children[position]->Data()) != key)
                    ++position;
            }

            const MultiKeyedParentModel* parent = nullptr;
            std::string key;
            std::size_t position = 0;
        };

        /// The children of the key; the parent outlives the view.
        KeyedChildren(const MultiKeyedParentModel& parent, std::string key) : parent(parent), key(std::move(key)) {}
        /// Each walk starts again from the first child.
        Iterator begin() const
        {
            parent.Values();
            return Iterator(&parent, key);
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        const MultiKeyedParentModel& parent;
        std::string key;
    };

    /// The parent's constructor: the subclass gives the key selector.
    using Base::Base;

    /// Null when there is no child of the guid; a tracked read.
    std::shared_ptr<TChild> TryGetByGuid(const std::string& guid) const { return this->FindByRecordKey(guid); }
    /// Throws std::logic_error when there is no child of the guid.
    TChild& GetByGuid(const std::string& guid) const
    {
        if (auto child = TryGetByGuid(guid))
            return *child;
        ThrowMissingChild(typeid(TChild), "guid", guid);
    }
    /// The children whose record's configuration key is the key, in creation order, read while walking.
    KeyedChildren EnumerateByKey(std::string key) const { return KeyedChildren(*this, std::move(key)); }
};

} // namespace Content::Scripts::DataModels
