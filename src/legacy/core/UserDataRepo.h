#pragma once

#include "legacy/core/UserData.h"
#include "legacy/core/UserDataDict.h"

namespace Content::Scripts::DataModels::DataVariants {

/// A branch that wraps one keyed collection, under the key "list".
template <class T>
class UserDataRepo : public UserData {
public:
    /// An empty collection whose records the factory makes.
    UserDataRepo(const UserDataArguments& arguments, typename UserDataDict<T>::Factory factory)
        : UserData(arguments), lookup(MakeChild<UserDataDict<T>>("list", std::move(factory)))
    {
    }
    /// Makes each record as a T of its arguments.
    explicit UserDataRepo(const UserDataArguments& arguments)
        : UserDataRepo(arguments, [](const UserDataArguments& record) { return MakeNode<T>(record); })
    {
    }

    /// The records by key.
    UserDataDict<T>& Lookup() const { return *lookup; }
    /// Throws std::out_of_range for a missing key.
    T& Get(const std::string& key) const { return lookup->Get(key); }

private:
    std::shared_ptr<UserDataDict<T>> lookup;
};

} // namespace Content::Scripts::DataModels::DataVariants
