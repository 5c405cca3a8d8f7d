#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/Atom.h"
#include "foundation/util/LifetimeExtensions.h"
#include "legacy/core/Callbacks.h"
#include "legacy/core/ChildModel.h"
#include "legacy/core/UserDataDict.h"

#include <map>
#include <stdexcept>

namespace Content::Scripts::DataModels {

/// The configuration assets that parent models read.
using Data::Scripts::Config;

/// A model that holds one child model per record of a collection whose configuration key names an entry of its
/// configuration. Children are made and removed by reconciling the collection with the children: after
/// initialisation, after CreateData and after a TryDelete that removed something.
template <class TEntry, class TData, class TModel>
class ParentModel : public Model {
public:
    /// The kinds it is made of: the configuration entry, the saved record, the child model, the collection, the
    /// child's factory, and what gives a record's configuration key.
    using EntryType = TEntry;
    using RecordType = TData;
    using ChildType = TModel;
    using Records = DataVariants::UserDataDict<TData>;
    using Factory =
        std::function<std::shared_ptr<TModel>(Engine::Lifetime, std::shared_ptr<const TEntry>, std::shared_ptr<TData>)>;
    using KeySelectorFunction = std::function<std::string(const TData&)>;

    /// A missing configuration is logged and read as an empty one.
    ParentModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<TEntry>> config, Records& data,
                KeySelectorFunction keySelector)
        : Model(lifetime), KeySelector(std::move(keySelector)), config(ConfigOrEmpty(std::move(config))), data(data),
          version(lifetime, 0)
    {
    }

    /// The configuration, never missing.
    const Config<TEntry>& GetConfig() const { return *config; }
    /// The factory of children, which a subclass may replace before set-up.
    const Factory& ChildFactory() const { return childFactory; }
    void SetChildFactory(Factory factory) { childFactory = std::move(factory); }
    /// The collection of records in the save.
    Records& DataRecords() const { return data; }

    /// The children in creation order; a tracked read that follows the set of children.
    const std::vector<std::shared_ptr<TModel>>& Values() const
    {
        version.Value();
        return childModels;
    }
    /// Raised once for each new child, after it is initialised and registered.
    Callbacks<const std::shared_ptr<TModel>&>& OnChildCreated() { return onChildCreated; }

    /// Makes a record and, when its configuration key names an entry, its initialised child. Throws
    /// std::invalid_argument for a taken key, making nothing.
    std::shared_ptr<TData> CreateData(const std::string& key, const std::function<void(TData&)>& fill,
                                      bool shouldBeSerialized = true)
    {
        auto record = data.Create(key, shouldBeSerialized);
        if (fill)
            fill(*record);
        Reconcile();
        return record;
    }
    /// Removes the record and its child; false, logged, when there is no record under the key.
    bool TryDelete(const std::string& key)
    {
        if (!data.Remove(key)) {
            Engine::Log::Info("Cant find data with key {}", key);
            return false;
        }
        Reconcile();
        return true;
    }
    /// The first child, in Values order, for which the predicate holds; null otherwise.
    std::shared_ptr<TModel> TryFind(const std::function<bool(const TModel&)>& predicate) const
    {
        for (const auto& child : Values())
            if (predicate(*child))
                return child;
        return nullptr;
    }
    /// The same, with a state handed to the predicate in place of a capture.
    template <class State>
    std::shared_ptr<TModel> TryFind(const State& state,
                                    const std::function<bool(const State&, const TModel&)>& predicate) const
    {
        return TryFind([&](const TModel& child) { return predicate(state, child); });
    }
    /// Calls back with every child now, and with every later one while the lifetime lasts.
    void ProcessEach(const Engine::Lifetime& lifetime, std::function<void(const std::shared_ptr<TModel>&)> callback)
    {
        for (const auto& child : std::vector(Values()))
            callback(child);
        // The id that the subscription gets is needed to undo it; the parent may be gone before the lifetime ends.
        struct Subscription {
            typename Callbacks<const std::shared_ptr<TModel>&>::Handler handler;
            typename Callbacks<const std::shared_ptr<TModel>&>::Id id = 0;
        };
        using Shared = std::shared_ptr<Subscription>;
        Vardello::LifetimeExtensions::RegisterToEvent<Shared>(
            lifetime,
            [this](const Shared& subscription) { subscription->id = onChildCreated.Add(subscription->handler); },
            [this, alive = std::weak_ptr<void>(livesWith)](const Shared& subscription) {
                if (!alive.expired())
                    onChildCreated.Remove(subscription->id);
            },
            std::make_shared<Subscription>(Subscription{std::move(callback)}));
    }
    /// ProcessEach of the children of one configuration key; nothing at all for an empty key.
    void ProcessEachWithKey(const Engine::Lifetime& lifetime, const std::string& key,
                            std::function<void(const std::shared_ptr<TModel>&)> callback)
    {
        if (key.empty())
            return;
        ProcessEach(lifetime, [this, key, callback = std::move(callback)](const std::shared_ptr<TModel>& child) {
            if (KeySelector(child->Data()) == key)
                callback(child);
        });
    }

    // The model's hooks: the factory is registered at set-up, the children reconciled at initialisation, and each
    // child advanced every frame.
    void SetupInternal() override
    {
        Model::SetupInternal();
        RegisterFactory();
    }
    void OnInitialize() override
    {
        Model::OnInitialize();
        Reconcile();
    }
    void OnUpdate(float deltaTime) override
    {
        Model::OnUpdate(deltaTime);
        for (const auto& child : std::vector(Values()))
            child->OnUpdate(deltaTime);
    }
    /// Installs the child factory.
    virtual void RegisterFactory() = 0;

    /// The configuration key of a record.
    const KeySelectorFunction KeySelector;

protected:
    /// The child under a record key, or null; a tracked read.
    std::shared_ptr<TModel> FindByRecordKey(const std::string& key) const
    {
        version.Value();
        const auto found = models.find(key);
        return found == models.end() ? nullptr : found->second.child;
    }
    /// The children in creation order, without tracking.
    const std::vector<std::shared_ptr<TModel>>& ChildModels() const { return childModels; }

private:
    struct Child {
        std::unique_ptr<Engine::LifetimeController> controller;
        std::shared_ptr<TModel> child;
    };

    static std::shared_ptr<const Config<TEntry>> ConfigOrEmpty(std::shared_ptr<const Config<TEntry>> config)
    {
        if (config)
            return config;
        Engine::Log::Error("No configuration of {} was given; it has no entries",
                           Engine::ShortTypeName(typeid(Config<TEntry>)));
        return std::make_shared<Config<TEntry>>();
    }

    void Reconcile()
    {
        const Engine::NoWatch noWatch;
        RemoveOrphans();
        CreateMissing();
    }

    void RemoveOrphans()
    {
        removals.clear();
        for (const auto& child : childModels) {
            const std::string& key = *child->Data().Key();
            const auto record = data.TryGetValue(key);
            if (record != child->DataRecord() && models.contains(key))
                removals.push_back(key);
        }
        for (const std::string& key : removals) {
            auto node = models.extract(key);
            Child& removed = node.mapped();
            removed.controller->Dispose();
            removed.child->OnDispose();
            std::erase(childModels, removed.child);
        }
        if (!removals.empty())
            version.Invalidate();
        removals.clear();
    }

    void CreateMissing()
    {
        creations.clear();
        for (const auto& [key, record] : data.Values()) {
            if (models.contains(key))
                continue;
            const TEntry* entry = config->TryGetConfigByKey(KeySelector(*record));
            if (!entry)
                continue;
            if (!childFactory)
                throw std::runtime_error("ChildFactory is null");
            auto controller = std::make_unique<Engine::LifetimeController>(Lifetime().CreateNested());
            auto child = childFactory(controller->GetLifetime(), std::shared_ptr<const TEntry>(config, entry), record);
            creations.push_back({key, Child{std::move(controller), std::move(child)}});
        }
        for (auto& [key, created] : creations) {
            created.child->OnInitialize();
            childModels.push_back(created.child);
            const auto child = created.child;
            models.emplace(key, std::move(created));
            onChildCreated.Raise(child);
        }
        if (!creations.empty())
            version.Invalidate();
        creations.clear();
    }

    std::shared_ptr<const Config<TEntry>> config;
    Records& data;
    Factory childFactory;
    Engine::Atom<int> version;
    std::vector<std::shared_ptr<TModel>> childModels;
    std::map<std::string, Child> models;
    Callbacks<const std::shared_ptr<TModel>&> onChildCreated;
    /// Working lists of a reconciliation, kept so that one that changes nothing allocates nothing.
    std::vector<std::string> removals;
    std::vector<std::pair<std::string, Child>> creations;
    /// Tells a subscription's clean-up step whether this model still exists.
    std::shared_ptr<int> livesWith = std::make_shared<int>();
};

} // namespace Content::Scripts::DataModels
