#pragma once

#include "legacy/core/KeyedParentModels.h"

namespace Content::Scripts::DataModels {

/// A single-keyed parent that makes a record for every entry of its configuration and a plain child for each,
/// stored in the service slot of Self.
template <class TChild, class TEntry, class TData, class Self>
class AutoConfiguredParentModel : public SingleKeyedParentModel<TChild, TEntry, TData> {
public:
    AutoConfiguredParentModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<TEntry>> config,
                              DataVariants::UserDataDict<TData>& records)
        : SingleKeyedParentModel<TChild, TEntry, TData>(std::move(lifetime), std::move(config), records)
    {
        this->SetAutoConfigureData(true);
    }

    void RegisterFactory() override
    {
        this->SetChildFactory(
            [](Engine::Lifetime lifetime, std::shared_ptr<const TEntry> entry, std::shared_ptr<TData> data) {
                return std::make_shared<TChild>(std::move(lifetime), std::move(entry), std::move(data));
            });
    }
    void RegisterService() override { this->template StoreIn<Self>(); }
};

} // namespace Content::Scripts::DataModels
