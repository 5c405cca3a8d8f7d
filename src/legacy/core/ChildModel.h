#pragma once

#include "legacy/core/Config.h"
#include "legacy/core/Model.h"

namespace Content::Scripts::DataModels {

/// A model that joins one record of the user data with the configuration entry of its kind. It has no service slot;
/// its parent makes it, initialises it, updates it and disposes of it when its record goes.
template <class TEntry, class TData>
class ChildModel : public Model {
public:
    /// The entry is shared with the configuration that holds it.
    ChildModel(Engine::Lifetime lifetime, std::shared_ptr<const TEntry> entry, std::shared_ptr<TData> data)
        : Model(std::move(lifetime)), entry(std::move(entry)), data(std::move(data))
    {
    }

    /// The configuration entry, the saved record (by reference and as held), and the entry's key.
    const TEntry& Entry() const { return *entry; }
    TData& Data() const { return *data; }
    const std::shared_ptr<TData>& DataRecord() const { return data; }
    const std::string& Key() const { return entry->key; }

    /// The model's hooks: its end runs OnDispose; a child sets up nothing and keeps no service slot.
    void OnDestroy() override
    {
        Model::OnDestroy();
        OnDispose();
    }
    void SetupInternal() override {}
    void RegisterService() override {}
    /// Runs when the child's record has left its collection.
    virtual void OnDispose() {}

private:
    std::shared_ptr<const TEntry> entry;
    std::shared_ptr<TData> data;
};

} // namespace Content::Scripts::DataModels
