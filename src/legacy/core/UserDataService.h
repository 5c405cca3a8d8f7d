#pragma once

#include "engine/core/Tracked.h"
#include "engine/platform/Platform.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/UserDataFiles.h"
#include "legacy/core/UserDataRoot.h"

namespace Content::Scripts::DataModels {

/// Saves the user data on request.
class IUserDataService {
public:
    /// A service is held through this interface.
    virtual ~IUserDataService() = default;
    /// Writes the whole tree at once. A failure is logged and never reaches the caller; the next save tries again.
    virtual void SaveUserData() = 0;

    /// Saves through the service in its slot; nothing while the slot is empty.
    static void SaveThroughSlot()
    {
        if (auto* service = Utils::Service<IUserDataService>::Get())
            service->SaveUserData();
    }
};

} // namespace Content::Scripts::DataModels

namespace Content::Scripts::Data::Scripts::UserData {

/// The save's interface and node arguments, as the service uses them.
using DataModels::IUserDataService;
using DataModels::UserDataArguments;

/// Loads the user data at start-up and saves it on request. Its saves reach the disk when the program pauses or quits.
template <class T>
class UserDataService final : public IUserDataService {
public:
    /// The root of the save's tree.
    using Root = DataModels::DataVariants::UserDataRoot<T>;

    /// A service whose root the factory makes.
    explicit UserDataService(typename Root::Factory factory) : factory(std::move(factory))
    {
        Engine::Platform::OnSuspend().Subscribe(owner, [] { DataModels::UserDataFiles::Sync(); });
    }

    /// Null until loaded.
    const std::shared_ptr<Root>& UserData() const { return userData; }

    /// The first of the main, temporary and backup files that loads, saved again at once; else fresh defaults. The
    /// backup is refreshed from it only when it loaded whole with a matching hash and descends from no file that did
    /// not: one that did is marked, and the mark goes with the first save of a later start that loads it whole.
    void LoadOrCreateUserData()
    {
        using Files = DataModels::UserDataFiles;
        Files::CreateFolder();
        const Files::Found found = Files::LoadFirst([this](std::span<const std::uint8_t> bytes) {
            userData = Root::FromMemory(factory, bytes);
            return userData->HashMatched();
        });
        if (!found.loaded) {
            userData = Root::Create(factory);
            // The new game stands in for one that was lost, not beside it.
            if (found.damaged)
                Files::MarkUnverified(true);
            return;
        }
        if (found.loaded->candidate == Files::Candidate::Temp)
            Files::PromoteTemp();
        const Files::Trust trust = Files::Judge(*found.loaded);
        clearsTheMark = trust.nextSaveClearsTheMark;
        if (Files::Save(*userData) && trust.mayBecomeTheBackup)
            Files::RefreshBackup();
    }

    /// Writes the save; a clean save in play takes the unverified mark away.
    void SaveUserData() override
    {
        if (userData && DataModels::UserDataFiles::Save(*userData) && std::exchange(clearsTheMark, false))
            DataModels::UserDataFiles::MarkUnverified(false);
    }

private:
    typename Root::Factory factory;
    std::shared_ptr<Root> userData;
    /// The next save in play is a clean one, which takes the mark of an unverified main file away.
    bool clearsTheMark = false;
    Engine::Scope owner;
};

/// The configuration asset that starts the user data: it loads or creates it and fills the service slots.
template <class T>
class UserDataProviderBase {
public:
    /// A provider is held through its base.
    virtual ~UserDataProviderBase() = default;

    /// Loads the saved data or makes fresh data, and stores the save service and the value in their legacy slots.
    void Initialize()
    {
        auto service = std::make_shared<UserDataService<T>>(
            [this](const UserDataArguments& arguments) { return CreateUserData(arguments); });
        service->LoadOrCreateUserData();
        userData = service->UserData();
        Utils::Service<IUserDataService>::Set(std::shared_ptr<IUserDataService>(service));
        Utils::Service<T>::Set(std::shared_ptr<T>(userData, &userData->Value()));
    }

    /// The root value of the loaded root; Initialize first.
    T& Data() const { return userData->Value(); }
    const std::shared_ptr<typename UserDataService<T>::Root>& Root() const { return userData; }

protected:
    virtual std::shared_ptr<T> CreateUserData(const UserDataArguments& arguments) = 0;

private:
    std::shared_ptr<typename UserDataService<T>::Root> userData;
};

} // namespace Content::Scripts::Data::Scripts::UserData
